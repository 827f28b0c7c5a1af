// help_probe TOOL: TOOL's real form, headless, in the language of the
// environment it is started in (LANGUAGE, LANG ...), as a program starts:
// writes one JSON object with the form's dump, the help window that F1
// opens (its title, text and Close button), the form's dump once Escape has closed it,
// and what the application's own translation makes of the help window's
// first heading, which must be nothing: the help's translation is the
// window's alone. For help_language_test.cpp, which starts it under each
// language.
#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <iostream>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/help_window.h"
#include "forms/surface_widget.h"

int main(int argc, char** argv) {
  using namespace toolbox;
  const ToolDefinition* tool = argc == 2 ? FindTool(argv[1]) : nullptr;
  if (tool == nullptr) {
    std::cerr << "usage: help_probe TOOL\n";
    return 2;
  }
  HeadlessApplication app(argc, argv);
  FormHost host(*tool, {.message = [](const std::string&, const std::string&) {}, .end = [] {}});
  QJsonObject answer;
  answer["before"] = QString::fromStdString(host.Dump());
  host.Key("F1");
  const detail::HelpWindow* help = detail::HelpWindowOf(*host.TheForm().SurfaceWidget()->window());
  if (help == nullptr) {
    std::cerr << "help_probe: F1 opened no help\n";
    return 1;
  }
  answer["title"] = help->windowTitle();
  answer["close"] = help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text();
  // Its blocks as lines, every character kept (the plain text would turn
  // the no-break spaces of French typography into blanks).
  answer["text"] = help->Text()->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
  answer["application"] = QCoreApplication::translate("HelpWindow", "Boxes");
  host.Key("Escape");
  answer["after"] = QString::fromStdString(host.Dump());
  std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << '\n';
  return 0;
}

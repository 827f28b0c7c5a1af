// Another program that pastes, for the benchmark: each line on its input
// has it read the clipboard's plain text, as a paste in a program of this
// suite reads another program's copy (the UTF-8 bytes where the clipboard
// offers them by that name, else its plain text), and answer with the
// number of bytes read. It says "ready" first.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  std::cout << "ready" << std::endl;
  const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
  std::string request;
  while (std::getline(std::cin, request)) {
    qsizetype bytes = 0;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
      bytes = data->data(data->hasFormat(utf8) ? utf8 : QStringLiteral("text/plain")).size();
    std::cout << bytes << std::endl;
  }
  return 0;
}

// F1 on every form: the program's help in a window of its own, which blocks
// nothing, a screen reader reads, and Escape closes with the form as it was.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/help_text.h"
#include "forms/help_window.h"
#include "forms/surface_widget.h"

namespace {

using namespace toolbox;

std::vector<std::string> BuiltPrograms() {
  std::vector<std::string> names;
  for (const CatalogueEntry& entry : Catalogue())
    if (entry.definition != nullptr) names.emplace_back(entry.name);
  return names;
}

// A tool's form with what its messages and its end would have said.
struct Fixture {
  explicit Fixture(const std::string& tool)
      : host(*FindTool(tool), {.message = [this](const std::string& text,
                                                 const std::string&) { messages.push_back(text); },
                               .end = [this] { ended = true; }}) {}

  QWidget* Window() { return host.TheForm().SurfaceWidget()->window(); }
  detail::HelpWindow* Help() { return detail::HelpWindowOf(*Window()); }

  std::vector<std::string> messages;
  bool ended = false;
  FormHost host;
};

std::string Read(QObject* object, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible == nullptr ? "(no accessible object)" : accessible->text(text).toStdString();
}

class HelpWindowOf : public ::testing::TestWithParam<std::string> {};

// F1 opens a window beside the form, not a box: no message, no modal window,
// the form unchanged. Its text is the program's help, what each entry quotes
// exactly as the form shows it, and Escape closes it and gives the form back
// the keys, its focus where it was.
TEST_P(HelpWindowOf, OpensOnF1WithTheProgramsHelpAndClosesOnEscape) {
  Fixture f(GetParam());
  const std::string before = f.host.Dump();
  f.host.Key("F1");
  detail::HelpWindow* help = f.Help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->isWindow());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), help);
  EXPECT_TRUE(f.messages.empty());
  EXPECT_FALSE(f.ended);

  const std::string text = help->Text()->toPlainText().toStdString();
  const std::span<const HelpEntry> entries = HelpOf(GetParam());
  ASSERT_FALSE(entries.empty());
  for (const HelpEntry& entry : entries) {
    if (entry.kind == HelpEntry::Kind::kCheck) {
      EXPECT_EQ(text.find(entry.text), std::string::npos) << "a check shows: " << entry.text;
      continue;
    }
    const std::string shown =
        entry.label.empty() ? std::string(entry.text)
                            : "\"" + std::string(entry.label) + "\": " + std::string(entry.text);
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
  // The memory message says what a failure gives back: the lists where the
  // form has some, else only what the answer had taken.
  const bool has_lists = before.find(R"("type":"ListBox")") != std::string::npos;
  EXPECT_EQ(text.find("NOT ENOUGH MEMORY\": an answer needed more memory than the computer had "
                      "left. The lists are emptied") != std::string::npos,
            has_lists);

  f.host.Key("Escape");
  EXPECT_FALSE(help->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), f.Window());
  EXPECT_EQ(f.host.Dump(), before);
  EXPECT_TRUE(f.messages.empty());
  EXPECT_FALSE(f.ended);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, HelpWindowOf, ::testing::ValuesIn(BuiltPrograms()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// A screen reader names the window and its text, and reads the text, which
// takes the focus and cannot be changed.
TEST(HelpWindow, IsReadByAScreenReader) {
  Fixture f("exprem");
  f.host.Key("F1");
  detail::HelpWindow* help = f.Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(Read(help, QAccessible::Name), "exprem: Help");
  EXPECT_NE(Read(help, QAccessible::Description), "");
  QTextBrowser* text = help->Text();
  EXPECT_EQ(QApplication::focusWidget(), text);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_NE(text->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Read(text, QAccessible::Name), "Help of exprem");
  EXPECT_NE(Read(text, QAccessible::Description), "");
  EXPECT_NE(Read(text, QAccessible::Value).find("\"A MUST HAVE AT MOST 1000 DIGITS\""),
            std::string::npos);
  // Typing into it changes nothing.
  f.host.Key("A");
  EXPECT_EQ(text->toPlainText().toStdString().find("exprem\n"), 0u);
}

// The help blocks nothing: with it open, the form takes input and answers
// (its messages still reported as messages); F1 again raises the same
// window, and Ctrl+W in it closes it alone.
TEST(HelpWindow, LeavesTheFormWorkingAndOpensOnce) {
  Fixture f("test");
  f.host.Key("F1");
  detail::HelpWindow* help = f.Help();
  ASSERT_NE(help, nullptr);
  f.host.Type("Text1", "91");
  f.host.Click("Command1");
  EXPECT_EQ(f.host.TheForm().Get<TextBox>("Text2").Text(), "NOT A PRIME NUMBER: DIVISIBLE BY 7");
  f.host.Type("Text1", "1");
  f.host.Click("Command1");
  EXPECT_EQ(f.messages, std::vector<std::string>{"N MUST BE AN INTEGER > = 2"});
  EXPECT_TRUE(help->isVisible());

  // The click gave the form the keys: F1 there raises the help it has.
  f.host.Key("F1");
  EXPECT_EQ(f.Help(), help);
  EXPECT_EQ(f.Window()->findChildren<QWidget*>("HelpWindow").size(), 1);
  EXPECT_EQ(QApplication::activeWindow(), help);

  f.host.Key("Ctrl+W");
  EXPECT_FALSE(help->isVisible());
  EXPECT_FALSE(f.ended);
  EXPECT_TRUE(f.Window()->isVisible());
}

// Ctrl+Q in the help ends the program, as on the form; its Close button
// closes the help alone and is no default button.
TEST(HelpWindow, CtrlQEndsTheProgramAndCloseClosesTheHelp) {
  {
    Fixture f("decompose");
    f.host.Key("F1");
    ASSERT_NE(f.Help(), nullptr);
    auto* close = f.Help()->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->isDefault());
    EXPECT_FALSE(close->autoDefault());
    close->click();
    EXPECT_FALSE(f.Help()->isVisible());
    EXPECT_FALSE(f.ended);
  }
  Fixture f("decompose");
  f.host.Key("F1");
  f.host.Key("Ctrl+Q");
  EXPECT_TRUE(f.ended);
}

// The tests' watchdog, which fails a test whose modal box stays open, takes
// the help for no such box: left open past the watchdog's limit, with the
// event loop running, it fails nothing and is still open.
TEST(HelpWindow, IsNoBoxToTheWatchdog) {
  Fixture f("test");
  f.host.Key("F1");
  ASSERT_NE(f.Help(), nullptr);
  QEventLoop loop;
  QTimer::singleShot(2600, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(f.Help()->isVisible());
}

}  // namespace

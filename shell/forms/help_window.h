#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <string>

class QTextBrowser;

namespace toolbox::detail {

// A program's help in a window of its own beside its form: what the program
// answers, what each box takes, what its answer can read, its messages, a
// worked example and the keys. It blocks nothing: the form goes on taking
// input while it is open. Escape, Ctrl+W and its Close button close it,
// Ctrl+Q ends the program. The text is read-only and takes the focus, so a
// screen reader reads it line by line.
class HelpWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(HelpWindow)

 public:
  HelpWindow(QWidget* form, const std::string& tool);

  QTextBrowser* Text() const { return text_; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Fill(const std::string& tool);

  QTextBrowser* text_;
};

// Opens the help of TOOL beside FORM (its window), or raises it when it is
// open already.
void ShowHelp(QWidget& form, const std::string& tool);

// The help window opened beside FORM, or nullptr when none was.
HelpWindow* HelpWindowOf(const QWidget& form);

}  // namespace toolbox::detail

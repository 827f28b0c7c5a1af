#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

class QTextBrowser;

namespace toolbox::detail {

// A program's help in a window of its own beside its form: what the program
// answers, what each box takes, what its answer can read, its messages, a
// worked example and the keys. It blocks nothing: the form goes on taking
// input while it is open. Escape, Ctrl+W and its Close button close it,
// Ctrl+Q ends the program. The text is read-only and takes the focus, so a
// screen reader reads it line by line. It speaks the desktop's language
// (HelpTranslator), with the texts the form shows quoted as they stand; the
// form itself keeps its own texts: the translation is the window's alone,
// never the application's.
class HelpWindow : public QWidget {
 public:
  HelpWindow(QWidget* form, const std::string& tool);

  QTextBrowser* Text() const { return text_; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Fill();
  // The window's own text SOURCE (context HelpWindow) in the help's
  // language, or as it stands. Named as Qt's, so that lupdate finds them.
  QString tr(const char* source) const;
  // A text of the program's help file (context: the program's name), the same.
  QString EntryText(std::string_view text) const;

  const std::string tool_;
  const std::unique_ptr<QTranslator> translator_;  // none: English
  QTextBrowser* text_;
};

// The help's translation into the desktop's language (DesktopTranslator),
// from the .qm files the forms layer holds, or none.
std::unique_ptr<QTranslator> HelpTranslator(const QLocale& locale = QLocale::system());

// Opens the help of TOOL beside FORM (its window), or raises it when it is
// open already.
void ShowHelp(QWidget& form, const std::string& tool);

// The help window opened beside FORM, or nullptr when none was.
HelpWindow* HelpWindowOf(const QWidget& form);

}  // namespace toolbox::detail

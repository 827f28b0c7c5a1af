#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QTextBrowser;

namespace toolbox::launcher {

// The toolbox's help and its About, in a window of its own beside the
// launcher: what the programs are, how to find and start one, the keys, and
// the suite's name, version and licence. Escape, Ctrl+W and its Close button
// close it; Ctrl+Q closes the launcher too.
class HelpWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(HelpWindow)

 public:
  explicit HelpWindow(QWidget* launcher);

  QTextBrowser* Text() const { return text_; }

  // The help as the window shows it, in HTML.
  static QString Html();

 private:
  QTextBrowser* text_;
};

}  // namespace toolbox::launcher

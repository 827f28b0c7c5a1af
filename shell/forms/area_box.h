#pragma once

#include <QTextEdit>

namespace toolbox::detail {

// A multi-line text box. What the user types, pastes or drops stops at
// kAreaBoxLength characters, a line break counting as one; the program's own
// text is shown whole. The bound keeps a paste and every keystroke after it
// within a tenth of a second: Qt lays out a wrapped line of digits, which has
// no place to break, in a time that grows with the square of its length
// (16384 digits: about 35 ms a keystroke in the narrowest box; 32767: 135 ms),
// and each further line costs about 10 microseconds.
class AreaBox : public QTextEdit {
 public:
  static constexpr int kAreaBoxLength = 16384;

  explicit AreaBox(QWidget* parent) : QTextEdit(parent) {}

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // How many characters the box can still take in place of its selection.
  qsizetype Room() const;
};

}  // namespace toolbox::detail

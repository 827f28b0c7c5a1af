#pragma once

#include <QClipboard>

#include "forms/line_view.h"

namespace toolbox::detail {

// A one-line text box. It holds at most kLineBoxLength characters, typed,
// pasted or dropped: the classic limit of a one-line edit control. A paste
// or a drop takes the text up to its first line break, read no further than
// the box can take, so that a copy of millions of lines pastes as fast as a
// short one.
class LineBox : public LineView {
 public:
  static constexpr int kLineBoxLength = 32767;

  explicit LineBox(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // How many characters the box can still take; a paste takes the place of
  // the selection, a drop does not.
  qsizetype Room(bool replacesSelection) const;
  void Paste(QClipboard::Mode mode);
  void NudgeCaret();  // away and back: what follows starts a new undo step
};

}  // namespace toolbox::detail

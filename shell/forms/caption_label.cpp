/*
 * Draws a label's text raised by a set number of pixels, leaving unraised text to QLabel.
 */
#include "forms/caption_label.h"

#include <QPainter>
#include <QStyle>

namespace toolbox::detail {

void CaptionLabel::SetLift(int pixels) {
  lift_ = pixels;
  update();
}

// Only the top edge moves: a lift of 2 turns top 0, height 20 into top -2, height 22.
QRect CaptionLabel::CaptionArea() const { return contentsRect().adjusted(0, -lift_, 0, 0); }

void CaptionLabel::paintEvent(QPaintEvent* event) {
  if (lift_ == 0) {
    QLabel::paintEvent(event);
    return;
  }
  // Plain text, as QLabel draws it, in the raised area.
  QPainter painter(this);
  const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                    (wordWrap() ? Qt::TextWordWrap : 0);
  style()->drawItemText(&painter, CaptionArea(), flags, palette(), isEnabled(), text(),
                        foregroundRole());
}

}  // namespace toolbox::detail

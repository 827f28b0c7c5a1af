#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QLineEdit>
#include <QMargins>
#include <QSize>

namespace toolbox::detail {

// A one-line edit whose long text costs no more to show than a short one
// once it stands still. Qt's one-line edit lays out and draws its whole text
// on every paint, and the caret's blink asks for one twice a second: at
// 32767 digits that is about 6 ms each time. Past kLongText characters the
// box keeps a picture of itself as Qt drew it, without the caret, and draws
// its own caret over it; a paint that finds nothing changed since the picture
// was taken (the caret's blink, a window uncovered) copies the picture.
// Anything that may change the box's look (its text, caret, selection,
// focus, size, font, colours, state) makes Qt draw it afresh, and a new
// picture is taken once that paint is done. A shorter text is drawn by Qt
// alone, as any one-line edit.
class LineView : public QLineEdit {
 public:
  explicit LineView(QWidget* parent);

  // Past this many characters the box draws its own caret over a picture.
  static constexpr qsizetype kLongText = 4096;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // What the picture was taken of, beyond the changes counted in `changes`.
  struct Look {
    quint64 changes = 0;
    QSize size;
    qreal pixelRatio = 0;
    Qt::Alignment alignment;
    QMargins margins;
    bool frame = false;
    bool operator==(const Look&) const = default;
  };

  void Changed();  // the look may have changed: the picture is out of date
  void FollowLength();
  Look CurrentLook() const;
  bool PictureIsCurrent() const { return !picture_.isNull() && pictureLook_ == CurrentLook(); }
  void TakePictureSoon();
  void TakePicture();
  bool CaretShown() const;
  QRect CaretRect() const;
  void DrawCaret();
  void RestartBlink();

  bool ownCaret_ = false;
  quint64 changes_ = 0;
  QImage picture_;
  Look pictureLook_;
  bool taking_ = false;      // the picture is being drawn
  bool pictureDue_ = false;  // a picture is to be taken once the paint is done
  bool focused_ = false;
  bool caretOn_ = true;
  bool dropCaret_ = false;  // text dragged over the box shows where it would land
  QBasicTimer blink_;
};

}  // namespace toolbox::detail

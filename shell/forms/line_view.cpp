#include "forms/line_view.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOptionFrame>

namespace toolbox::detail {
namespace {

// The application's style with a caret of no width: Qt's edit then draws
// none, and the box draws its own where Qt would have.
class CaretlessStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* Caretless() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    // A style of the application's own kind, which the proxy may own.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    style = new CaretlessStyle(base);
    style->setParent(qApp);
  }
  return style.data();
}

// Events after which the box looks as it did: nothing to draw afresh.
bool LeavesLook(const QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::HoverMove:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethodQuery:
    case QEvent::ToolTip:
    case QEvent::StatusTip:
    case QEvent::WhatsThis:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater: return true;
    case QEvent::MouseMove:
      return static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton;
    default: return false;
  }
}

}  // namespace

LineView::LineView(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    FollowLength();
    Changed();
  });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { Changed(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { Changed(); });
}

void LineView::FollowLength() {
  const bool own = text().size() > kLongText;
  if (own == ownCaret_) return;
  ownCaret_ = own;
  setStyle(own ? Caretless() : nullptr);
  picture_ = QImage();
  if (own && focused_) {
    RestartBlink();
  } else {
    blink_.stop();
  }
}

void LineView::Changed() {
  ++changes_;
  // As Qt's own caret does, the caret shows at once after a change.
  if (ownCaret_ && focused_) RestartBlink();
}

LineView::Look LineView::CurrentLook() const {
  return {changes_, size(), devicePixelRatioF(), alignment(), textMargins(), hasFrame()};
}

bool LineView::event(QEvent* event) {
  if (ownCaret_ && !LeavesLook(event)) ++changes_;
  // As Qt's own caret does, the caret shows at once when a key is let go.
  if (ownCaret_ && focused_ && event->type() == QEvent::KeyRelease) RestartBlink();
  return QLineEdit::event(event);
}

void LineView::paintEvent(QPaintEvent* event) {
  if (!ownCaret_ || taking_) {
    QLineEdit::paintEvent(event);
    return;
  }
  if (PictureIsCurrent()) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), picture_);
  } else {
    QLineEdit::paintEvent(event);
    TakePictureSoon();
  }
  DrawCaret();
}

void LineView::TakePictureSoon() {
  if (pictureDue_) return;
  pictureDue_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        pictureDue_ = false;
        TakePicture();
      },
      Qt::QueuedConnection);
}

void LineView::TakePicture() {
  if (!ownCaret_ || PictureIsCurrent()) return;
  const qreal ratio = devicePixelRatioF();
  QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  // Qt draws the box as it would on screen: the same offset of the text in
  // view, no caret. The box's own background only: what lies behind it
  // shows through its corners as on screen.
  taking_ = true;
  render(&picture, QPoint(), QRegion(), {});
  taking_ = false;
  picture_ = std::move(picture);
  pictureLook_ = CurrentLook();
}

bool LineView::CaretShown() const {
  if (isReadOnly()) return false;
  if (dropCaret_) return true;
  if (!focused_ || !caretOn_) return false;
  if (!hasSelectedText()) return true;
  QStyleOptionFrame option;
  initStyleOption(&option);
  return QApplication::style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this);
}

QRect LineView::CaretRect() const {
  // Qt's rectangle around the caret starts 5 pixels to its left and is a
  // pixel taller than the line.
  const QRect around = cursorRect();
  QStyleOptionFrame option;
  initStyleOption(&option);
  const int width = QApplication::style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
  return {around.left() + 5, around.top(), width, around.height() - 1};
}

void LineView::DrawCaret() {
  if (!CaretShown()) return;
  // As Qt draws its caret: the pixels beneath it inverted where the device
  // can, else in the text's colour.
  QPainter painter(this);
  if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.fillRect(CaretRect(), palette().brush(QPalette::Text));
}

void LineView::RestartBlink() {
  const bool wasShown = CaretShown();
  caretOn_ = true;
  const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
  if (flashTime >= 2) {
    blink_.start(flashTime / 2, this);
  } else {
    blink_.stop();
  }
  if (!wasShown) update(CaretRect());
}

void LineView::focusInEvent(QFocusEvent* event) {
  focused_ = true;
  QLineEdit::focusInEvent(event);
  if (ownCaret_) RestartBlink();
}

void LineView::focusOutEvent(QFocusEvent* event) {
  focused_ = false;
  blink_.stop();
  QLineEdit::focusOutEvent(event);
}

void LineView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) {
    QLineEdit::timerEvent(event);
    return;
  }
  caretOn_ = !caretOn_;
  update(CaretRect());
}

void LineView::dragMoveEvent(QDragMoveEvent* event) {
  QLineEdit::dragMoveEvent(event);
  // Where Qt's edit would show its caret at the drop point.
  dropCaret_ = !isReadOnly() && event->mimeData()->hasFormat(QStringLiteral("text/plain"));
}

void LineView::dragLeaveEvent(QDragLeaveEvent* event) {
  dropCaret_ = false;
  QLineEdit::dragLeaveEvent(event);
}

void LineView::dropEvent(QDropEvent* event) {
  dropCaret_ = false;
  QLineEdit::dropEvent(event);
}

}  // namespace toolbox::detail

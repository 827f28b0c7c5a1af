#include "launcher/screen_room.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace toolbox::launcher {

namespace {

QMargins FrameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle != nullptr && window.isVisible()) {
    const QMargins frame = handle->frameMargins();
    if (!frame.isNull()) return frame;
  }
  // Not framed yet (or never, as offscreen): window managers draw their
  // title bars and borders in proportion to the desktop's font.
  const int line = window.fontMetrics().height();
  return {line / 2, 2 * line, line / 2, line / 2};
}

// Where a span of LENGTH from START begins once pushed within the room's
// span; at the room's start when it is longer than the room.
int Inside(int start, int length, int room_start, int room_length) {
  return std::max(room_start, std::min(start, room_start + room_length - length));
}

}  // namespace

QSize RoomFor(const QWidget& window, const QScreen& screen) {
  const QSize room = screen.availableGeometry().size().shrunkBy(FrameOf(window));
  return room.expandedTo(window.minimumSizeHint());
}

QScreen* ScreenToOpenOn(const QWidget& window) {
  QScreen* under_pointer = QGuiApplication::screenAt(QCursor::pos());
  return under_pointer != nullptr ? under_pointer : window.screen();
}

bool KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return false;
  const QSize size = window.size().boundedTo(RoomFor(window, *screen));
  if (size == window.size()) return false;
  // Where the frame lies once the window has that size, pushed inside the
  // screen where it reached past an edge.
  const QRect room = screen->availableGeometry();
  QRect framed(window.frameGeometry().topLeft(), size.grownBy(FrameOf(window)));
  framed.moveLeft(Inside(framed.left(), framed.width(), room.left(), room.width()));
  framed.moveTop(Inside(framed.top(), framed.height(), room.top(), room.height()));
  window.resize(size);
  window.move(framed.topLeft());
  return true;
}

}  // namespace toolbox::launcher

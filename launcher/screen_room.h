#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace toolbox::launcher {

// The largest size that WINDOW (a top-level widget) can take on SCREEN with
// its frame still inside the screen's available geometry (the screen less
// the desktop's panels). The frame is the one the window manager gave the
// window; before the window is framed, a title bar and borders in
// proportion to the font are assumed.
QSize RoomFor(const QWidget& window, const QScreen& screen);

// The screen a window about to open will open on, as far as can be told
// before it does: the one under the pointer, where window managers place a
// new window, or else the window's own.
QScreen* ScreenToOpenOn(const QWidget& window);

// Shrinks WINDOW, once framed, to the room it has on the screen it is on,
// when it has not room enough there, and moves it so that its frame lies on
// that screen; true when it had to. A window that fits is left where the
// window manager put it.
bool KeepOnScreen(QWidget& window);

}  // namespace toolbox::launcher

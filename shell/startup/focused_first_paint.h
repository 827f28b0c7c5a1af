#pragma once

class QWidget;

namespace toolbox {

// On X11 with a window manager, holds the first paint of WINDOW, just shown,
// until the window manager gives it the focus, at most 10 ms: the first image then shows the focus
// where it stays (the field's frame, its cursor, the active colours), and no second paint follows a
// moment later to add it. The image is handed to the X server as soon as it is drawn. Elsewhere, or
// without a window manager, it does nothing.
void PaintFirstWithFocus(QWidget& window);

// On X11, asks the X server ahead whether a window manager runs, so that
// PaintFirstWithFocus finds the answer there: asked as the window is shown,
// it waited for the server, busy framing the window, for up to a
// millisecond. Elsewhere it does nothing.
void AskWhetherAWindowManagerRuns();

}  // namespace toolbox

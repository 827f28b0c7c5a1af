#pragma once

namespace toolbox {

// On X11, before the program makes its first window: makes sure that no
// window of the program takes an id that the window manager believes it
// manages already. A window manager can keep, as one it manages, a window
// whose program was closed while the window was being framed (openbox
// does); the X server then gives the same ids to the next program that
// connects, and the window manager ignored that program's window, which never
// showed. Elsewhere it does nothing.
void ShunWindowIdsTheWindowManagerHolds();

}  // namespace toolbox

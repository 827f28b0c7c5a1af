#pragma once

#include <thread>

class QWidget;

namespace toolbox {

// Loads the system's font configuration on a thread of its own while Qt
// connects to the display, which on X11 is mostly waiting for the server.
// The first text a window lays out would otherwise wait for it: every
// configuration file and font cache is read, about as long as Qt's own
// start. On a platform with no display server to wait for (offscreen,
// minimal) Qt starts at once and the thread would only compete with it, so
// nothing is done there.
class StartAhead {
 public:
  StartAhead();  // before the application is made
  ~StartAhead();
  StartAhead(const StartAhead&) = delete;
  StartAhead& operator=(const StartAhead&) = delete;

  // Once the application is made, before its first font is used, so that
  // Qt finds the configuration loaded instead of loading it again itself;
  // and before its first window is made, whose id it keeps clear of those
  // the window manager holds (ShunWindowIdsTheWindowManagerHolds).
  void Ready();

 private:
  std::thread fonts_;
  bool windowIdsChecked_ = false;
};

// The processor the calling thread runs on, for a thread it starts to keep
// off (KeepOffProcessor).
int CurrentProcessor();

// Keeps the calling thread off processor CPU, where another is allowed. A
// new thread starts on its parent's processor, and the two share it until
// the scheduler moves one: a thread that works through a program's start
// moves away at once, so that the start does not wait for it.
void KeepOffProcessor(int cpu);

// Whether a window manager (X11) or compositor (Wayland) frames a window
// before its first paint: time a start can spend on its own work. Called
// once the application is made.
bool WindowsAreFramedFirst();

// Starts the threads of Qt's painting pool, for a window whose first paint
// has wide fills (a list header's lines): Qt's raster engine splits such a
// fill across the pool and waits, and would otherwise wait for the threads
// to start: as many as a fill uses, or as the pool's largest count allows.
// Called once the application is made.
void StartPaintingThreads();

// On X11, makes the surface of WINDOW, just shown, and fills it with the
// window's background: memory shared with the X server, which the first
// paint would otherwise make and write for the first time. Done while the
// window manager frames the window; the first paint draws over all of it.
// That paint then waits for the focus that the window manager gives
// (PaintFirstWithFocus), so that it is the window's final image. Meanwhile
// the fonts of the window's widgets are opened, which that paint would
// otherwise open for a caption nothing measured. Elsewhere it does nothing.
void PrepareSurface(QWidget& window);

}  // namespace toolbox

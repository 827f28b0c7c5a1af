#pragma once

#include <thread>

namespace toolbox {

// What a program's start can do on other threads while Qt connects to the
// display, which on X11 is mostly waiting for the server:
// - the system's font configuration loads: the first text a window lays out
//   would otherwise wait for it (every configuration file and font cache is
//   read, about as long as Qt's own start);
// - Qt's painting pool starts its threads: Qt's raster engine splits a wide
//   fill (a list header's lines, a scroll bar's groove) across them and
//   waits, and would otherwise wait for them to start in the first paint.
class StartAhead {
 public:
  StartAhead();  // before the application is made
  ~StartAhead();
  StartAhead(const StartAhead&) = delete;
  StartAhead& operator=(const StartAhead&) = delete;

  // Once the application is made, before its first font is used, so that
  // Qt finds the configuration loaded instead of loading it again itself.
  void Ready();

 private:
  std::thread fonts_;
  bool ready_ = false;
};

}  // namespace toolbox

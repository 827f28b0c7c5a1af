#pragma once

#include <thread>

namespace toolbox {

// Where a window manager or compositor frames the windows (X11, Wayland),
// connects to the session bus on a thread of its own, from the moment the
// application is made: Qt's accessibility bridge connects to it when the
// first widget is made, and waits for it; without a bus that means trying to
// start dbus-launch, milliseconds before the window could be built. The
// bridge then finds the connection made, or its attempt under way. Made once
// the application is, and ended before it is (the connection is Qt's).
class SessionBusAhead {
 public:
  SessionBusAhead();
  ~SessionBusAhead();
  SessionBusAhead(const SessionBusAhead&) = delete;
  SessionBusAhead& operator=(const SessionBusAhead&) = delete;

 private:
  std::thread bus_;
};

}  // namespace toolbox

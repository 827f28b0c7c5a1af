// Loaded into a program by starts_show_test.sh (LD_PRELOAD), never linked:
// TOOLBOX_CLOSE_US microseconds after the program asks the X server to map
// its first window, the program's connection is cut and the program ends,
// as if it were closed at that moment. The window manager is then framing
// the window, the moment at which a close is hardest on it; a signal from
// outside lands there only by chance.
#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using MapWindow = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t);

void CloseLater(int connection, long microseconds) {
  std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
  shutdown(connection, SHUT_RDWR);
  _exit(0);
}

}  // namespace

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t* connection, xcb_window_t window) {
  static const auto real = reinterpret_cast<MapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
  const xcb_void_cookie_t cookie = real(connection, window);
  static std::atomic<bool> armed{false};
  const char* after = std::getenv("TOOLBOX_CLOSE_US");
  if (after != nullptr && !armed.exchange(true)) {
    // Sent now, so that the delay counts from the request's arrival.
    xcb_flush(connection);
    std::thread(CloseLater, xcb_get_file_descriptor(connection), std::atol(after)).detach();
  }
  return cookie;
}

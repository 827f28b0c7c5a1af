#pragma once

// The pixels of a window as the X server shows them, read from outside the
// program that draws it: its inner area, which the program draws, and the
// same with the window manager's frame around it (title bar, icon, borders).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct WindowImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row after row

  bool operator==(const WindowImage&) const = default;
};

struct WindowShot {
  WindowImage inner, framed;
};

class WindowPixels {
 public:
  // The X server of DISPLAY, or null where there is none, or where it
  // cannot share memory with this process (MIT-SHM) to hand over an image
  // in a fraction of a millisecond.
  static std::unique_ptr<WindowPixels> Open();
  // Whether this build reads pixels at all (it needs Xlib's MIT-SHM).
  static bool Built();
  virtual ~WindowPixels() = default;

  // Reads what the screen shows of WINDOW into SHOT; false, SHOT untouched,
  // while the window is not mapped, or is gone. The frame is the one the
  // window manager says it drew (_NET_FRAME_EXTENTS), none before it does.
  virtual bool Read(unsigned long window, WindowShot& shot) = 0;
};

// Writes IMAGE as a binary PPM file; false when it cannot.
bool WritePpm(const WindowImage& image, const std::string& path);

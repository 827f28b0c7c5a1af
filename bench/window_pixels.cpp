/*
 * Takes a window's picture from the screen through the X server and can save one as a PPM file.
 * Open connects to the server, installs an error handler and attaches a memory segment shared with
 * the server; the XShmPixels it returns owns both until it is destroyed. Each Read finds the
 * window on the root window, widens that area by the frame, clips it to the screen and copies both
 * pictures out of one grab. X errors reach the code through the flag `failed`, which is cleared
 * before a group of requests and tested after them.
 */
#include "window_pixels.h"

#include <cstdio>

#ifdef STARTUP_READS_PIXELS
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

namespace {

// A window that is gone is no fault here: the read says so and is tried
// again.
bool failed = false;
// Xlib calls this for protocol errors such as a bad window, in place of its default handler, which
// would end the process. The return value is ignored, so the flag is the sole trace of the error.
int NoteError(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

// The right and bottom edges are exclusive: x = 10 with width = 5 covers columns 10 to 14.
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The pixels of RECT of IMAGE, whose top left corner is at (LEFT, TOP).
void Copy(const XImage& image, int left, int top, Rect rect, WindowImage& into) {
  // RECT is in root coordinates, like LEFT and TOP, and must lie within the image, since nothing
  // here checks it. With the image at (100, 50) and RECT at (104, 80), the copy starts at row 30,
  // byte 16 of that row.
  into.width = rect.width;
  into.height = rect.height;
  into.pixels.resize(static_cast<std::size_t>(rect.width) * rect.height);
  std::uint32_t* to = into.pixels.data();
  for (int y = 0; y < rect.height; ++y) {
    // Rows are stepped by bytes_per_line rather than by width times four, because an image's rows
    // may be padded.
    const char* row =
        image.data + static_cast<std::size_t>(rect.y - top + y) * image.bytes_per_line;
    for (int x = 0; x < rect.width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row + (rect.x - left + x) * 4, 4);
      *to++ = pixel & 0xFFFFFF;  // the byte beyond the colour is whatever the server left there
    }
  }
}

// Cuts RECT to a screen of WIDTH by HEIGHT. The far edges are taken before x and y move, or the
// part cut off at the left would be added at the right: x = -10 with width 100 gives right = 90,
// then x = 0 and width 90. A rectangle wholly outside ends with a width or height of 0.
Rect Clip(Rect rect, int width, int height) {
  const int right = std::min(rect.x + rect.width, width);
  const int bottom = std::min(rect.y + rect.height, height);
  rect.x = std::max(rect.x, 0);
  rect.y = std::max(rect.y, 0);
  rect.width = std::max(right - rect.x, 0);
  rect.height = std::max(bottom - rect.y, 0);
  return rect;
}

class XShmPixels : public WindowPixels {
 public:
  // Takes over the display connection and the attached segment; the caller must not release either
  // afterwards.
  XShmPixels(Display* display, XShmSegmentInfo segment)
      : display_(display),
        segment_(segment),
        extents_(XInternAtom(display, "_NET_FRAME_EXTENTS", False)) {}

  ~XShmPixels() override {
    // The server is told to let go first, and XSync waits until it has done so, before this
    // process unmaps its side and closes the connection that the requests need.
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    XCloseDisplay(display_);
  }

  bool Read(unsigned long window, WindowShot& shot) override {
    failed = false;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0 || failed) return false;
    // IsViewable also requires the window's ancestors to be mapped.
    if (attributes.map_state != IsViewable) return false;
    Screen* screen = attributes.screen;
    Window root = RootWindowOfScreen(screen), child;
    Rect inner{0, 0, attributes.width, attributes.height};
    // Turns the window's own origin into root coordinates, as the grab below is made from the root
    // window, where the frame can be seen too.
    if (!XTranslateCoordinates(display_, window, root, 0, 0, &inner.x, &inner.y, &child)) {
      return false;
    }
    const Frame frame = FrameOf(window);
    const Rect framed =
        Clip({inner.x - frame.left, inner.y - frame.top, inner.width + frame.left + frame.right,
              inner.height + frame.top + frame.bottom},
             WidthOfScreen(screen), HeightOfScreen(screen));
    inner = Clip(inner, WidthOfScreen(screen), HeightOfScreen(screen));
    if (framed.width == 0 || framed.height == 0 || inner.width == 0 || inner.height == 0) {
      return false;
    }
    XImage* image =
        XShmCreateImage(display_, DefaultVisualOfScreen(screen), DefaultDepthOfScreen(screen),
                        ZPixmap, segment_.shmaddr, &segment_, framed.width, framed.height);
    if (image == nullptr) return false;
    // The segment holds the whole screen, so any part of it fits.
    const bool read = image->bits_per_pixel == 32 &&
                      XShmGetImage(display_, root, image, framed.x, framed.y, AllPlanes) && !failed;
    // Both pictures come from the same grab, so they show the same moment.
    if (read) {
      Copy(*image, framed.x, framed.y, framed, shot.framed);
      Copy(*image, framed.x, framed.y, inner, shot.inner);
    }
    image->data = nullptr;  // the segment is ours, not the image's
    XDestroyImage(image);
    return read;
  }

 private:
  struct Frame {
    int left = 0, right = 0, top = 0, bottom = 0;
  };

  Frame FrameOf(Window window) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Frame frame;
    // Asks for four 32-bit items. A window without the property yields format 0, so the frame
    // keeps its zeros.
    if (XGetWindowProperty(display_, window, extents_, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        format == 32 && count == 4) {
      // Format 32 arrives as an array of long, which takes eight bytes an item on 64-bit Unix
      // systems, so reading it as int would give wrong values.
      const auto* values = reinterpret_cast<const long*>(data);  // Xlib's 32-bit format
      frame = {static_cast<int>(values[0]), static_cast<int>(values[1]),
               static_cast<int>(values[2]), static_cast<int>(values[3])};
    }
    if (data != nullptr) XFree(data);
    return frame;
  }

  Display* display_;
  XShmSegmentInfo segment_;
  Atom extents_;
};

}  // namespace

std::unique_ptr<WindowPixels> WindowPixels::Open() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  if (!XShmQueryExtension(display)) {
    XCloseDisplay(display);
    return nullptr;
  }
  // The handler holds for the whole process, not just for this display, and stays installed after
  // Open returns.
  XSetErrorHandler(NoteError);
  // Room for the whole screen, four bytes a pixel.
  const Screen* screen = DefaultScreenOfDisplay(display);
  const std::size_t size = static_cast<std::size_t>(screen->width) * screen->height * 4;
  XShmSegmentInfo segment{};
  segment.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
  if (segment.shmid < 0) {
    XCloseDisplay(display);
    return nullptr;
  }
  segment.shmaddr = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  failed = false;
  // shmat reports failure as -1, not null. XShmAttach merely sends the request; a refusal arrives
  // as an error during the XSync below, so its own result is not enough.
  bool attached = segment.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment);
  if (attached) {
    XSync(display, False);
    attached = !failed;  // a server on another machine shares no memory
  }
  // Marked for removal at once: it goes when both sides detach, or end.
  shmctl(segment.shmid, IPC_RMID, nullptr);
  if (!attached) {
    // The server's side needs no detach here, as closing the connection ends it.
    if (segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment.shmaddr);
    XCloseDisplay(display);
    return nullptr;
  }
  return std::make_unique<XShmPixels>(display, segment);
}

bool WindowPixels::Built() { return true; }
#else
// Built without Xlib's shared memory: no pixels are read.
std::unique_ptr<WindowPixels> WindowPixels::Open() { return nullptr; }
bool WindowPixels::Built() { return false; }
#endif

bool WritePpm(const WindowImage& image, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height);
  std::vector<unsigned char> row(static_cast<std::size_t>(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Pixels lie row after row: column 3 of row 2 in an image 10 wide is index 23. A pixel
      // 0x102030 becomes the bytes 0x10, 0x20, 0x30, the red, green, blue order of PPM.
      const std::uint32_t pixel = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      row[x * 3] = (pixel >> 16) & 0xFF;
      row[x * 3 + 1] = (pixel >> 8) & 0xFF;
      row[x * 3 + 2] = pixel & 0xFF;
    }
    std::fwrite(row.data(), 1, row.size(), file);
  }
  return std::fclose(file) == 0;
}

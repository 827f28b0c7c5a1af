#include "startup/focused_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "startup/xcb_replies.h"

namespace toolbox {

namespace {

// Far beyond the time a window manager takes to give a window it has just
// framed the focus (under openbox 0.1 ms, at most 0.5 ms on a loaded machine); a window that
// has not got it by then is painted without it.
constexpr int kFocusWaitMs = 10;

// The question whether a window manager runs, once asked.
struct WindowManagerCheck {
  bool asked = false;
  bool atom = false;  // the window manager's atom exists: the reply is due
  xcb_get_property_cookie_t cookie{};
};

WindowManagerCheck& Check() {
  static WindowManagerCheck check;
  return check;
}

// Asks whether a window manager runs on the display: it names itself on the
// root window (_NET_SUPPORTING_WM_CHECK). The answer comes later.
void Ask(xcb_connection_t* connection) {
  WindowManagerCheck& check = Check();
  if (check.asked) return;
  check.asked = true;
  const xcb_atom_t atom = WindowManagerAtomsOf(connection).supportingWmCheck;
  if (atom == XCB_ATOM_NONE) return;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  check.cookie = xcb_get_property(connection, 0, root, atom, XCB_ATOM_WINDOW, 0, 1);
  check.atom = true;
}

// Whether a window manager runs: without one, nothing gives the focus.
bool AWindowManagerRuns(xcb_connection_t* connection) {
  Ask(connection);
  if (!Check().atom) return false;
  const auto check = Owned(xcb_get_property_reply(connection, Check().cookie, nullptr));
  return check && xcb_get_property_value_length(check.get()) == 4;
}

xcb_connection_t* X11Connection() {
  if (qGuiApp == nullptr || QGuiApplication::platformName() != "xcb") return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Keeps the exposures of the window's surface from the window until it has
// the focus, then exposes it whole at once: one paint, with the focus.
class FocusedFirstPaint : public QObject {
 public:
  FocusedFirstPaint(QWidget& window, QWindow& surface, xcb_connection_t* connection)
      : QObject(&window), window_(window), surface_(surface), connection_(connection) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &FocusedFirstPaint::Paint);
    surface_.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Expose:
      case QEvent::Paint:
        if (!surface_.isExposed()) return false;
        if (window_.isActiveWindow()) {
          Paint();
        } else if (!deadline_.isActive()) {
          deadline_.start(kFocusWaitMs);
        }
        return true;
      case QEvent::FocusIn:
        // The window manager gave the focus: the window's widgets take it
        // while this event is delivered, and the paint follows.
        QMetaObject::invokeMethod(this, &FocusedFirstPaint::Paint, Qt::QueuedConnection);
        return false;
      default: return false;
    }
  }

 private:
  void Paint() {
    if (painted_) return;
    painted_ = true;
    deadline_.stop();
    surface_.removeEventFilter(this);
    if (surface_.isExposed()) {
      QExposeEvent whole(QRegion(window_.rect()));
      QCoreApplication::sendEvent(&surface_, &whole);
    }
    // Qt writes to the server once the program next waits for events: now,
    // so that whatever the program does first after its paint (a look-up, a
    // list filled) does not keep the image from the screen.
    xcb_flush(connection_);
    deleteLater();
  }

  QWidget& window_;
  QWindow& surface_;
  xcb_connection_t* connection_;
  QTimer deadline_;
  bool painted_ = false;
};

}  // namespace

void AskWhetherAWindowManagerRuns() {
  if (xcb_connection_t* connection = X11Connection()) Ask(connection);
}

void PaintFirstWithFocus(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  QWindow* surface = window.windowHandle();
  if (connection == nullptr || surface == nullptr) return;
  if (surface->isExposed() || window.isActiveWindow()) return;
  // Looked up once: a window manager that runs as the first window shows
  // runs for the program's other windows.
  static const bool managed = AWindowManagerRuns(connection);
  if (!managed) return;
  new FocusedFirstPaint(window, *surface, connection);
}

}  // namespace toolbox

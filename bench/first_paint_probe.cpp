// Loaded into a program by the startup benchmark (LD_PRELOAD), never linked:
// once the program's first paint is done, it prints the monotonic clock and
// the processor time the program took, in nanoseconds ("first-paint NS
// CPU"), and ends the program. With FIRST_PAINT_PROBE_STAYS set, on X11, it
// first prints the id of the program's window as it is shown ("window ID"),
// and the program goes on after its first paint, so that the benchmark can
// read the window's pixels until they stay. A program without it carries
// nothing of it.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long Clock(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Waits for the first paint event of any widget; the report is queued, so it
// runs once the whole paint pass (every widget of the window, and the flush
// to the screen) is over.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && !windowShown_) {
      auto* widget = qobject_cast<QWidget*>(object);
      if (widget != nullptr && widget->isWindow() && widget->internalWinId() != 0) {
        windowShown_ = true;
        stays_ = std::getenv("FIRST_PAINT_PROBE_STAYS") != nullptr &&
                 QGuiApplication::platformName() == "xcb";
        if (stays_) {
          std::printf("window %llu\n", static_cast<unsigned long long>(widget->internalWinId()));
          std::fflush(stdout);
        }
      }
    }
    // A widget's paint: the paint events that Qt sends the window's surface
    // itself draw nothing.
    if (event->type() == QEvent::Paint && !painted_ && object->isWidgetType()) {
      painted_ = true;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [this] { Report(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Report() const {
    std::printf("first-paint %lld %lld\n", Clock(CLOCK_MONOTONIC), Clock(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);
    if (!stays_) _exit(0);
  }

  bool windowShown_ = false, stays_ = false, painted_ = false;
};

void Install() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)

// Loaded into a program by the startup benchmark (LD_PRELOAD), never linked:
// once the program's first paint is done, it prints the monotonic clock in
// nanoseconds ("first-paint NS") and ends the program. A program without it
// carries nothing of it.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdio>
#include <ctime>

namespace {

void ReportAndEnd() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first-paint %lld\n",
              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  _exit(0);
}

// Waits for the first paint event of any widget; the report is queued, so it
// runs once the whole paint pass (every widget of the window, and the flush
// to the screen) is over.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(QCoreApplication::instance(), ReportAndEnd, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void Install() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)

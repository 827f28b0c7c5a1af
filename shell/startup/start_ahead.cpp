#include "startup/start_ahead.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

#include <QBackingStore>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <system_error>

#include "startup/focused_first_paint.h"
#include "startup/window_ids.h"

namespace toolbox {

namespace {

// Whether Qt's start connects to a display server: any platform but the
// ones that draw into memory. Qt's own default is a display (X11 or Wayland).
bool ConnectsToADisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr) return true;
  const std::string_view name = platform;
  return !name.starts_with("offscreen") && !name.starts_with("minimal");
}

// As many threads as one fill uses at most: it splits a batch of 256 spans
// in segments of 64.
constexpr int kPaintingThreads = 4;

}  // namespace

StartAhead::StartAhead() {
  if (!ConnectsToADisplay()) return;
  try {
    // Off the processor that makes the application: beside it, the thread
    // made Qt's start 4 ms longer.
    fonts_ = std::thread([here = CurrentProcessor()] {
      KeepOffProcessor(here);
      FcInit();
    });
  } catch (const std::system_error&) {
    // No thread to spare: Qt loads the configuration when it needs it.
  }
}

StartAhead::~StartAhead() {
  if (fonts_.joinable()) fonts_.join();
}

void StartAhead::Ready() {
  if (fonts_.joinable()) fonts_.join();
  if (!windowIdsChecked_) {
    windowIdsChecked_ = true;
    ShunWindowIdsTheWindowManagerHolds();
    AskWhetherAWindowManagerRuns();
  }
}

int CurrentProcessor() { return sched_getcpu(); }

void KeepOffProcessor(int cpu) {
  cpu_set_t allowed;
  if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  if (!CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return;
  CPU_CLR(cpu, &allowed);
  sched_setaffinity(0, sizeof allowed, &allowed);
}

bool WindowsAreFramedFirst() {
  const QString platform = QGuiApplication::platformName();
  return platform == "xcb" || platform.startsWith("wayland");
}

void StartPaintingThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int threads = std::min(kPaintingThreads, pool->maxThreadCount());
  // Each task holds its thread until all are started, so that the pool
  // starts a thread for each rather than reusing the first; then they all
  // go idle, and stay for as long as the pool keeps idle threads (30 s by
  // default; a program's pool keeps its one thread for good).
  const auto started = std::make_shared<QSemaphore>();
  for (int i = 0; i < threads; ++i) pool->start([started] { started->acquire(); });
  started->release(threads);
}

namespace {

// Opens the fonts of WINDOW's widgets: a font that nothing has measured yet
// (a button's caption in a face of its own) would otherwise be looked up and
// opened by the first paint, after the focus has come.
void OpenFontsOf(const QWidget& window) {
  QFontMetrics(window.font()).height();
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isHidden()) QFontMetrics(widget->font()).height();
  }
}

}  // namespace

void PrepareSurface(QWidget& window) {
  if (QGuiApplication::platformName() != "xcb") return;
  PaintFirstWithFocus(window);
  QBackingStore* store = window.backingStore();
  if (store == nullptr) return;
  const QRect all = window.rect();
  store->resize(all.size());
  store->beginPaint(all);
  QPainter painter(store->paintDevice());
  painter.fillRect(all, window.palette().window());
  painter.end();
  store->endPaint();
  OpenFontsOf(window);
}

}  // namespace toolbox

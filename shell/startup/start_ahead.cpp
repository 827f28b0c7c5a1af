#include "startup/start_ahead.h"

#include <fontconfig/fontconfig.h>

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <system_error>

namespace toolbox {

namespace {

// As many threads as one fill uses at most: it splits a batch of 256 spans
// in segments of 64.
constexpr int kPaintingThreads = 4;

void StartPaintingThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int threads = std::min(kPaintingThreads, pool->maxThreadCount());
  // Each task holds its thread until all are started, so that the pool
  // starts a thread for each rather than reusing the first; then they all
  // go idle, and stay for the pool's expiry time (30 s).
  const auto started = std::make_shared<QSemaphore>();
  for (int i = 0; i < threads; ++i) pool->start([started] { started->acquire(); });
  started->release(threads);
}

}  // namespace

StartAhead::StartAhead() {
  try {
    fonts_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt loads the configuration when it needs it.
  }
}

StartAhead::~StartAhead() {
  if (fonts_.joinable()) fonts_.join();
}

void StartAhead::Ready() {
  if (ready_) return;
  ready_ = true;
  if (fonts_.joinable()) fonts_.join();
  StartPaintingThreads();
}

}  // namespace toolbox

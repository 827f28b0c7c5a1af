/*
 * Runs numbered jobs on the calling thread and helper threads, which share one atomic counter for
 * the next index and one flag that stops the handing out after a failure.
 */
#include "forms/in_parallel.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace toolbox::detail {

unsigned ParallelThreads() {
  constexpr int kMostThreads = 8;
  return static_cast<unsigned>(std::clamp(QThread::idealThreadCount(), 1, kMostThreads));
}

void InParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto run = [&] {
    for (std::size_t i; !failed.load(std::memory_order_relaxed) && (i = next++) < count;) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
        failed = true;
      }
    }
  };
  std::vector<std::thread> helpers;
  try {
    // The caller counts as one thread: 3 jobs on 8 threads start 2 helpers.
    const std::size_t wanted = std::min<std::size_t>(threads, count);
    helpers.reserve(wanted > 0 ? wanted - 1 : 0);
    while (helpers.size() + 1 < wanted) helpers.emplace_back(run);
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  run();
  // The helpers use this function's locals by reference, so all must end before it returns or
  // throws; after that, failure can be read without the lock.
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace toolbox::detail

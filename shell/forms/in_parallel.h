#pragma once

#include <cstddef>
#include <functional>

namespace toolbox::detail {

// The threads a long job may be split across here: the processors this
// program may run on, and at most 8, which make a copy of ten million lines
// four times as fast as one thread, and leave a larger machine's other
// processors to other programs.
unsigned ParallelThreads();

// Calls work(i) for every i below `count`, on up to `threads` threads, this
// one among them, each thread taking the next i as soon as it is free, and
// returns once every call has returned. `work` must be safe to call from
// several threads at once. A thread that cannot be started (memory is short)
// leaves its share to the others. The first exception that a call throws
// keeps the calls not yet begun from beginning, and is thrown here.
void InParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

}  // namespace toolbox::detail

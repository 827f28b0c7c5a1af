#pragma once

// The solutions of Ax + By = C in positive integers. Plain arithmetic, no
// controls.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tools::zeph {

// The positive solutions form one arithmetic run of x: from `first`, every
// `step`, up to `last`. `count` is 0 when there is none.
struct Solutions {
  std::int64_t first = 0, step = 1, last = 0, count = 0;
};

// a, b, c from 1 to 2^31.
Solutions PositiveSolutions(std::int64_t a, std::int64_t b, std::int64_t c);

// The list line of one solution, " x =  3     y =  2": the labels with the
// blank that a number text puts before each value. Builds into a buffer that
// it keeps, so that millions of lines cost no allocation each.
class SolutionLine {
 public:
  std::string_view Of(std::int64_t x, std::int64_t y);
  // The length of the longest line for x and y up to these.
  static std::size_t LongestFor(std::int64_t x, std::int64_t y);

 private:
  std::string line_;
};

}  // namespace tools::zeph

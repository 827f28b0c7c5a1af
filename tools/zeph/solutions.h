#pragma once

// The solutions of Ax + By = C in positive integers. Plain arithmetic, no
// controls.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tools::zeph {

// The positive solutions form one arithmetic run of x: from `first`, every
// `step`, up to `last`. `count` is 0 when there is none.
struct Solutions {
  std::int64_t first = 0, step = 1, last = 0, count = 0;

  // The x of the solution at `row` (0 for the first), below count.
  std::int64_t X(std::size_t row) const { return first + static_cast<std::int64_t>(row) * step; }
};

// a, b, c from 1 to 2^31.
Solutions PositiveSolutions(std::int64_t a, std::int64_t b, std::int64_t c);

// The list line of one solution, " x =  3     y =  2": the labels with the
// blank that a number text puts before each value, written into `line`.
void SolutionLine(std::int64_t x, std::int64_t y, std::string& line);

}  // namespace tools::zeph

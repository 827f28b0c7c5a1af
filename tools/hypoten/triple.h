#pragma once

// The Pythagorean triple of Euclid's formula, in exact whole numbers. Plain
// arithmetic, no controls.
#include <string>

namespace tools::hypoten {

// A = M^2 + N^2, B = M^2 - N^2, C = 2MN as decimal digits, for whole
// numbers 1 <= N < M of any size a number value holds: each is taken at its
// exact value, so no term overflows or rounds.
struct Triple {
  std::string a, b, c;
};
Triple EuclidTriple(double m, double n);

}  // namespace tools::hypoten

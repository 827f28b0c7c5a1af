#pragma once

// The Pythagorean triple of Euclid's formula, in exact whole numbers. Plain
// arithmetic, no controls.
#include <string>

namespace tools::hypoten {

// A = M^2 + N^2, B = M^2 - N^2, C = 2MN as decimal digits, for whole
// numbers 1 <= N < M given as their decimal digits: exact, so no term
// overflows or rounds.
struct Triple {
  std::string a, b, c;
};
Triple EuclidTriple(const std::string& m, const std::string& n);

}  // namespace tools::hypoten

#pragma once

// A whole number as the tools show it: a blank, then the digits; a negative
// number has its "-" in place of the blank. The tests' own copy, for the
// checks and the sweep alike, so that no expectation is made with the tools'
// own formatting.
#include <string>

namespace toolbox::testing {

inline std::string Shown(long long n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

}  // namespace toolbox::testing

#pragma once

// A property that fails stops the fuzzer with the input that broke it, shown
// exactly (Show) and in decimal.
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition, what)                                                               \
  do {                                                                                            \
    if (!(condition)) {                                                                           \
      std::fprintf(stderr, "property failed: %s\n  %s\n", #condition, std::string(what).c_str()); \
      std::abort();                                                                               \
    }                                                                                             \
  } while (0)

// A value exactly (hexadecimal) and in 17 decimal digits.
inline std::string Show(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a (%.17g)", x, x);
  return buffer;
}

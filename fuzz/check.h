#pragma once

// A property that fails stops the fuzzer with the input that broke it.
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

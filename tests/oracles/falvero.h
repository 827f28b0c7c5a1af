#pragma once

// Independent answers for the sequence 1, 1, 2, 3, 5, ...: term n by fast
// doubling, F(2m) = F(m) (2 F(m + 1) - F(m)) and F(2m + 1) = F(m)^2 +
// F(m + 1)^2, from the bits of n, never by adding up the terms before it.
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace toolbox::testing::falvero {

// Term n (term 1 and term 2 are 1), for 1 <= n <= 93, the last that fits in
// 64 bits.
inline std::uint64_t Term(int n) {
  if (n < 1 || n > 93) throw std::out_of_range("term outside 1 to 93");
  // (F(m), F(m + 1)) with F(0) = 0, for m the leading bits of n read so far.
  // Intermediate values reach F(94) at most; unsigned arithmetic wraps
  // harmlessly there, as only F(n) itself is returned.
  std::uint64_t a = 0, b = 1;
  for (int bit = 7; bit >= 0; --bit) {
    const std::uint64_t doubled = a * (2 * b - a);
    const std::uint64_t next = a * a + b * b;
    a = doubled, b = next;
    if ((n >> bit) & 1) a = std::exchange(b, a + b);
  }
  return a;
}

}  // namespace toolbox::testing::falvero

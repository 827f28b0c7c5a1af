#pragma once

// Independent answers for the sequence 1, 1, 2, 3, 5, ...: term n by fast
// doubling, F(2m) = F(m) (2 F(m + 1) - F(m)) and F(2m + 1) = F(m)^2 +
// F(m + 1)^2, from the bits of n, never by adding up the terms before it.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// Line n as the list shows it: "  n)" and the term in plain digits, eight
// blanks after the parenthesis up to n = 9 and six from n = 10 on.
inline std::string Line(int n) {
  return "  " + std::to_string(n) + ")" + std::string(n <= 9 ? 8 : 6, ' ') +
         std::to_string(Term(n));
}

// The 73 lines that one RUN appends.
inline std::vector<std::string> Block() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 73; ++n) lines.push_back(Line(n));
  return lines;
}

}  // namespace toolbox::testing::falvero

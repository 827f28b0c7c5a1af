#pragma once

// Orders modulo a prime by walking the powers one multiplication at a time.
// Independent of the tools' own arithmetic.
#include <cstdint>
#include <string>

namespace toolbox::testing::order {

// The smallest r >= 1 with a^r = 1 (mod p), for a prime p and 1 <= a < p:
// a, a^2, a^3, ... until the power comes back to 1.
inline std::int64_t Order(std::int64_t a, std::int64_t p) {
  std::int64_t r = 1;
  for (std::int64_t v = a % p; v != 1; v = v * a % p) ++r;
  return r;
}

// Text4 after RUN: whether an order r modulo p makes A a primitive root.
inline std::string Verdict(std::int64_t r, std::int64_t p) {
  return r == p - 1 ? "PRIMITIVE ROOT !" : "A IS NOT A\r\nPRIMITIVE ROOT";
}

}  // namespace toolbox::testing::order

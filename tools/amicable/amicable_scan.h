#pragma once

// Amicable numbers over a stretch, from a sieve of divisor sums. Plain
// arithmetic, no controls.
#include <cstdint>
#include <vector>

namespace tools::amicable {

struct Amicable {
  std::uint32_t number;   // A
  std::uint32_t partner;  // B, the divisor sum of A, whose divisor sum is A
};

// The divisor sum of every m from 0 to limit, as the scans define it: the sum
// of the proper divisors of m for m > 1, and 1 for m = 1 (0 for m = 0).
std::vector<std::uint32_t> DivisorSums(std::uint32_t limit);

// Every A from first to last (1 <= first, last below 2^20) whose divisor sum
// B differs from A and has A as its own divisor sum, in increasing order.
std::vector<Amicable> AmicableNumbers(std::uint32_t first, std::uint32_t last);

}  // namespace tools::amicable

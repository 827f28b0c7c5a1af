#include "numbers/primes.h"

#include <algorithm>
#include <vector>

namespace toolbox {

namespace {

constexpr std::uint32_t kTableLimit = std::uint32_t{1} << 20;

// Built on first use by a sieve over the odd numbers only, a byte each: a
// millisecond or so, paid by the first click that needs it.
const std::vector<std::uint32_t>& SmallPrimes() {
  static const std::vector<std::uint32_t> primes = [] {
    std::vector<unsigned char> composite(kTableLimit / 2, 0);  // entry i stands for 2i + 1
    std::vector<std::uint32_t> found{2};
    found.reserve(82025);
    for (std::uint32_t i = 1; i < kTableLimit / 2; ++i) {
      if (composite[i]) continue;
      const std::uint32_t p = 2 * i + 1;
      found.push_back(p);
      for (std::uint64_t q = (std::uint64_t{p} * p) / 2; q < kTableLimit / 2; q += p)
        composite[q] = 1;
    }
    return found;
  }();
  return primes;
}

// The first table prime that divides n, or 0 when none up to its root does.
// 32-bit division where n allows it, as it is several times faster.
template <typename Word>
std::uint64_t FirstDivisor(Word n) {
  for (const std::uint32_t p : SmallPrimes()) {
    if (std::uint64_t{p} * p > n) return 0;
    if (n % p == 0) return p;
  }
  return 0;
}

}  // namespace

std::uint64_t SmallestPrimeFactor(std::uint64_t n) {
  const std::uint64_t divisor =
      n <= UINT32_MAX ? FirstDivisor(static_cast<std::uint32_t>(n)) : FirstDivisor(n);
  return divisor == 0 ? n : divisor;
}

bool IsPrime(std::uint64_t n) { return n >= 2 && SmallestPrimeFactor(n) == n; }

std::span<const std::uint32_t> PrimesBetween(std::uint32_t first, std::uint32_t last) {
  const std::vector<std::uint32_t>& primes = SmallPrimes();
  const auto from = std::lower_bound(primes.begin(), primes.end(), first);
  const auto to = std::upper_bound(from, primes.end(), last);
  return {from, to};
}

}  // namespace toolbox

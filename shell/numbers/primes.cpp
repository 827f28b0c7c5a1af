#include "numbers/primes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolbox {

namespace {

constexpr std::uint32_t kTableLimit = std::uint32_t{1} << 20;

// The primes below a limit that grows as the calls need: a check of n needs
// the primes up to the root of n only. The table starts with the primes below
// 2^12 (enough for every n below 2^24, a few microseconds to sieve) and
// doubles its limit when a call needs more, sieving only the new stretch with
// the primes it has; so a first click pays for what it needs, and all the
// growth together costs one sieve of the largest limit. Room for the whole
// table is taken at once, so that the primes never move and a span of them
// stays valid.
class PrimeTable {
 public:
  PrimeTable() {
    primes_.reserve(82025);  // the primes below 2^20
    primes_.push_back(2);
    Sieve(kFirstLimit);
  }

  // The table, holding at least every prime up to `last` (below 2^20).
  const std::vector<std::uint32_t>& UpTo(std::uint32_t last) {
    while (last >= limit_) Sieve(2 * limit_);
    return primes_;
  }

 private:
  static constexpr std::uint32_t kFirstLimit = std::uint32_t{1} << 12;

  // Appends the primes from limit_ up to `limit` (at most limit_ squared),
  // from a sieve of the odd numbers between, a byte each.
  void Sieve(std::uint32_t limit) {
    const std::uint32_t base = limit_ | 1;  // entry i stands for base + 2i
    std::vector<unsigned char> composite((limit - base + 1) / 2, 0);
    const auto mark = [&](std::uint32_t p) {
      std::uint64_t q = std::max<std::uint64_t>(std::uint64_t{p} * p, (base + p - 1) / p * p);
      if (q % 2 == 0) q += p;
      for (; q < limit; q += 2 * p) composite[(q - base) / 2] = 1;
    };
    // Odd primes already known, then those the sieve finds below the root.
    for (std::size_t k = 1; k < primes_.size() && std::uint64_t{primes_[k]} * primes_[k] < limit;
         ++k)
      mark(primes_[k]);
    for (std::uint32_t i = 0; i < composite.size(); ++i) {
      if (composite[i]) continue;
      const std::uint32_t p = base + 2 * i;
      if (p == 1) continue;
      primes_.push_back(p);
      if (std::uint64_t{p} * p < limit) mark(p);
    }
    limit_ = limit;
  }

  std::vector<std::uint32_t> primes_;
  std::uint32_t limit_ = 1;  // every prime below it is in primes_
};

const std::vector<std::uint32_t>& PrimesUpTo(std::uint32_t last) {
  static PrimeTable table;
  return table.UpTo(std::min(last, kTableLimit - 1));
}

// The whole square root of n.
std::uint64_t Root(std::uint64_t n) {
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// The first table prime that divides n, or 0 when none up to its root does.
// 32-bit division where n allows it, as it is several times faster.
template <typename Word>
std::uint64_t FirstDivisor(Word n) {
  const std::uint64_t root = Root(n);
  for (const std::uint32_t p :
       PrimesUpTo(static_cast<std::uint32_t>(std::min<std::uint64_t>(root, kTableLimit - 1)))) {
    if (p > root) return 0;
    if (n % p == 0) return p;
  }
  return 0;
}

__extension__ using Wide = unsigned __int128;

std::uint64_t MultiplyModulo(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  return static_cast<std::uint64_t>(Wide{a} * b % m);
}

// Whether odd n > 37 passes the strong probable-prime test to base a.
bool StrongProbablePrime(std::uint64_t n, std::uint64_t a) {
  std::uint64_t d = n - 1;
  int s = 0;
  for (; d % 2 == 0; d /= 2) ++s;
  std::uint64_t x = 1, base = a % n;
  for (std::uint64_t e = d; e > 0; e >>= 1) {
    if (e & 1) x = MultiplyModulo(x, base, n);
    base = MultiplyModulo(base, base, n);
  }
  if (x == 1 || x == n - 1) return true;
  for (int r = 1; r < s; ++r) {
    x = MultiplyModulo(x, x, n);
    if (x == n - 1) return true;
  }
  return false;
}

}  // namespace

std::uint64_t SmallestPrimeFactor(std::uint64_t n) {
  const std::uint64_t divisor =
      n <= UINT32_MAX ? FirstDivisor(static_cast<std::uint32_t>(n)) : FirstDivisor(n);
  return divisor == 0 ? n : divisor;
}

bool IsPrime(std::uint64_t n) {
  if (n <= UINT32_MAX) return n >= 2 && SmallestPrimeFactor(n) == n;
  // Beyond 2^32 trial division would need primes up to 2^20 and more, a
  // sieve of milliseconds on a first click. The strong test to the first
  // twelve prime bases gives the same verdicts for every n below 2^64
  // (no strong pseudoprime to all of them lies below 3.3 * 10^24).
  constexpr std::uint64_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  for (const std::uint64_t p : kBases) {
    if (n % p == 0) return false;
  }
  for (const std::uint64_t a : kBases) {
    if (!StrongProbablePrime(n, a)) return false;
  }
  return true;
}

std::span<const std::uint32_t> PrimesBetween(std::uint32_t first, std::uint32_t last) {
  const std::vector<std::uint32_t>& primes = PrimesUpTo(last);
  const auto from = std::lower_bound(primes.begin(), primes.end(), first);
  const auto to = std::upper_bound(from, primes.end(), last);
  return {from, to};
}

}  // namespace toolbox

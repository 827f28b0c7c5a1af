#include "tools/circlemeter/machin.h"

namespace tools::circlemeter {
namespace {

constexpr std::uint32_t kBase = 10000;

// Division by an odd divisor that stays the same for a whole pass over the
// limbs, by multiplying with its reciprocal: q = floor(y * m / 2^64) with
// m = ceil(2^64 / d) is exactly y div d for every y and d below 2^32. The
// long divisions chain one limb's remainder into the next, so the latency
// of each division is what a pass costs.
__extension__ using Wide = unsigned __int128;

class Divisor {
 public:
  explicit Divisor(std::uint32_t d) : d_(d), m_(~std::uint64_t{0} / d + 1) {}
  std::uint32_t Quotient(std::uint32_t y) const {
    return static_cast<std::uint32_t>((static_cast<Wide>(y) * m_) >> 64);
  }
  std::uint32_t d() const { return d_; }

 private:
  std::uint32_t d_;
  std::uint64_t m_;
};

}  // namespace

MachinSum::MachinSum(std::int32_t requestedDigits)
    : GuardedDigits(requestedDigits + 8),
      LimbCount(GuardedDigits / 4 + 1),
      SummedLimbs(LimbCount + kGuardLimbs),
      PiSum(SummedLimbs + 2, 0),
      Term(SummedLimbs + 2, 0) {}

// The two terms in one pass over the limbs: the term is divided by 25 twice,
// and each quotient by its own odd denominator, in four chains of long
// division that run side by side. The second chain starts where the first
// does: the limbs it would skip (before the first non-zero limb that the
// first division leaves) are zero, and zeros add nothing.
void MachinSum::StepArctanFifth() {
  const std::int32_t M = SummedLimbs;
  const std::int32_t F = FirstLimb;
  const std::int32_t L = LastLimb;
  // The first division by 25 ends at limb L + 1; the second at limb L + 2
  // when the first makes limb L + 1 non-zero, since the last limb grows then.
  const Divisor minus(static_cast<std::uint32_t>(OddDivisor));
  const Divisor plus(static_cast<std::uint32_t>(OddDivisor + 2));
  std::uint32_t r1 = 0, t1 = 0, r2 = 0, t2 = 0;
  std::int32_t* sum = PiSum.data();
  std::int32_t* term = Term.data();

  std::int32_t second = L;  // the last limb of the second division, less one
  std::int32_t j = F;
  for (; j <= L + 1; ++j) {
    const std::uint32_t x1 = r1 * kBase + static_cast<std::uint32_t>(term[j]);
    const std::uint32_t q1 = x1 / 25;
    r1 = x1 - 25 * q1;
    const std::uint32_t y1 = t1 * kBase + q1;
    const std::uint32_t s1 = minus.Quotient(y1);
    t1 = y1 - s1 * minus.d();

    const std::uint32_t x2 = r2 * kBase + q1;
    const std::uint32_t q2 = x2 / 25;
    r2 = x2 - 25 * q2;
    const std::uint32_t y2 = t2 * kBase + q2;
    const std::uint32_t s2 = plus.Quotient(y2);
    t2 = y2 - s2 * plus.d();

    sum[j] += static_cast<std::int32_t>(s2) - static_cast<std::int32_t>(s1);
    term[j] = static_cast<std::int32_t>(q2);
    if (j == L + 1 && q1 > 0 && L < M) second = L + 1;
  }
  // Limb L + 2 of the second division: the first left it at zero.
  if (second > L && j <= M) {
    const std::uint32_t q2 = (r2 * kBase) / 25;
    r2 = r2 * kBase - 25 * q2;
    const std::uint32_t y1 = t1 * kBase;
    const std::uint32_t s1 = minus.Quotient(y1);
    t1 = y1 - s1 * minus.d();
    const std::uint32_t y2 = t2 * kBase + q2;
    const std::uint32_t s2 = plus.Quotient(y2);
    t2 = y2 - s2 * plus.d();
    sum[j] += static_cast<std::int32_t>(s2) - static_cast<std::int32_t>(s1);
    term[j] = static_cast<std::int32_t>(q2);
    ++j;
  }
  // Beyond it the term is zero: only the divisions by the denominators go on.
  for (; j <= M; ++j) {
    const std::uint32_t y1 = t1 * kBase;
    const std::uint32_t s1 = minus.Quotient(y1);
    t1 = y1 - s1 * minus.d();
    const std::uint32_t y2 = t2 * kBase;
    const std::uint32_t s2 = plus.Quotient(y2);
    t2 = y2 - s2 * plus.d();
    sum[j] += static_cast<std::int32_t>(s2) - static_cast<std::int32_t>(s1);
  }

  // Each half-step moves the first limb past the zeros and the last limb on
  // when the division made the limb after it non-zero.
  std::int32_t f = F;
  while (f <= M && term[f] == 0) ++f;
  FirstLimb = f;
  LastLimb = second;
  if (term[LastLimb + 1] > 0 && LastLimb < M) ++LastLimb;
  OddDivisor += 4;
}

void MachinSum::StepArctan239() {
  const std::int32_t M = SummedLimbs;
  const Divisor plus(static_cast<std::uint32_t>(OddDivisor));
  const Divisor minus(static_cast<std::uint32_t>(OddDivisor + 2));
  std::int32_t* sum = PiSum.data();
  std::int32_t* term = Term.data();

  // The quotient at the first limb is 0 (every limb is below 57121): that
  // limb is the first remainder.
  std::uint32_t a = static_cast<std::uint32_t>(term[FirstLimb]);
  ++FirstLimb;
  std::uint32_t c = 0, d = 0, e = 0;
  for (std::int32_t j = FirstLimb; j <= M; ++j) {
    const std::uint32_t x = a * kBase + static_cast<std::uint32_t>(term[j]);
    const std::uint32_t q1 = x / 57121;
    a = x - 57121 * q1;
    const std::uint32_t y = c * kBase + q1;
    const std::uint32_t s1 = plus.Quotient(y);
    c = y - s1 * plus.d();
    const std::uint32_t z = d * kBase + q1;
    const std::uint32_t q2 = z / 57121;
    d = z - 57121 * q2;
    const std::uint32_t w = e * kBase + q2;
    const std::uint32_t s2 = minus.Quotient(w);
    e = w - s2 * minus.d();
    sum[j] += static_cast<std::int32_t>(s1) - static_cast<std::int32_t>(s2);
    term[j] = static_cast<std::int32_t>(q2);
  }
  while (FirstLimb <= M && term[FirstLimb] == 0) ++FirstLimb;
  OddDivisor += 4;
}

void MachinSum::SumSeries() {
  SumArctanFifth();
  SumArctan239();
  Normalise();
}

void MachinSum::SumArctanFifth() {
  FirstLimb = 1, LastLimb = 2;
  Term[1] = 3, Term[2] = 2000;
  PiSum[1] += Term[1], PiSum[2] += Term[2];
  OddDivisor = 3;
  while (FirstLimb < SummedLimbs) StepArctanFifth();
}

void MachinSum::SumArctan239() {
  const std::int32_t M = SummedLimbs;
  std::int32_t h = 4;
  for (std::int32_t j = 2; j <= M; ++j) {
    const std::int32_t x = h * 10000;
    Term[j] = x / 239;
    h = x - 239 * Term[j];
    PiSum[j] -= Term[j];
  }
  FirstLimb = 2, LastLimb = M, OddDivisor = 3;
  while (FirstLimb < M) StepArctan239();
}

void MachinSum::Normalise() {
  for (std::int32_t j = SummedLimbs; j >= 1; --j) {
    if (PiSum[j] < 0) {
      const std::int32_t borrow = (-PiSum[j] + 9999) / 10000;
      PiSum[j] += 10000 * borrow;
      PiSum[j - 1] -= borrow;
    } else if (PiSum[j] > 9999) {
      const std::int32_t carry = PiSum[j] / 10000;
      PiSum[j] -= 10000 * carry;
      PiSum[j - 1] += carry;
    }
  }
}

DigitLayout LayoutFor(std::int32_t limbCount) {
  const std::int32_t G = limbCount / 3;
  return {G, 3 * G - 1};
}

void RoundLastPrintedLimb(std::vector<std::int32_t>& PiSum, std::int32_t lastLimb) {
  if (PiSum[lastLimb + 1] < 5000) return;
  std::int32_t j = lastLimb;
  ++PiSum[j];
  while (PiSum[j] == 10000) {
    PiSum[j] = 0;
    ++PiSum[--j];
  }
}

}  // namespace tools::circlemeter

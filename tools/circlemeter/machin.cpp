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

// The digit loop of both series: the next two terms of arctan(1/x), in one
// pass over the limbs. The term is divided by x^2 (kSquare) twice, and each
// quotient by its own odd denominator (D, then D + 2), in four chains of long
// division that run side by side, each carrying its remainder to the next
// limb.
template <std::uint32_t kSquare>
class TwoTerms {
 public:
  // `carried` is the remainder that the term's division by x^2 brings to the
  // first limb.
  explicit TwoTerms(std::int32_t D, std::uint32_t carried = 0)
      : first_(static_cast<std::uint32_t>(D)),
        second_(static_cast<std::uint32_t>(D + 2)),
        r1_(carried) {}

  // Takes the next limb of the term and leaves there the term divided by x^4;
  // returns the limb of the first new term less that of the second.
  std::int32_t Limb(std::int32_t& term) {
    const std::uint32_t x1 = r1_ * kBase + static_cast<std::uint32_t>(term);
    once_ = x1 / kSquare;
    r1_ = x1 - kSquare * once_;
    const std::uint32_t x2 = r2_ * kBase + once_;
    const std::uint32_t twice = x2 / kSquare;
    r2_ = x2 - kSquare * twice;
    term = static_cast<std::int32_t>(twice);
    return Terms(once_, twice);
  }
  // The same for a limb past the term's end: only the divisions by the
  // denominators go on.
  std::int32_t ZeroLimb() { return Terms(0, 0); }

  // The limb of the term divided once by x^2 that Limb last left.
  std::uint32_t Once() const { return once_; }

 private:
  std::int32_t Terms(std::uint32_t once, std::uint32_t twice) {
    const std::uint32_t y1 = t1_ * kBase + once;
    const std::uint32_t s1 = first_.Quotient(y1);
    t1_ = y1 - s1 * first_.d();
    const std::uint32_t y2 = t2_ * kBase + twice;
    const std::uint32_t s2 = second_.Quotient(y2);
    t2_ = y2 - s2 * second_.d();
    return static_cast<std::int32_t>(s1) - static_cast<std::int32_t>(s2);
  }

  Divisor first_, second_;
  std::uint32_t r1_, r2_ = 0;      // the remainders of the divisions by x^2
  std::uint32_t t1_ = 0, t2_ = 0;  // those of the divisions by D and D + 2
  std::uint32_t once_ = 0;
};

// Moves F past the zero limbs of the term, to M + 1 at the latest.
std::int32_t FirstNonZero(const std::vector<std::int32_t>& Term, std::int32_t F, std::int32_t M) {
  while (F <= M && Term[F] == 0) ++F;
  return F;
}

}  // namespace

MachinSum::MachinSum(std::int32_t requestedDigits)
    : GuardedDigits(requestedDigits + 8),
      LimbCount(GuardedDigits / 4 + 1),
      SummedLimbs(LimbCount + kGuardLimbs),
      PiSum(SummedLimbs + 2, 0),
      Term(SummedLimbs + 2, 0) {}

// The first term is subtracted, the second added. The division by 25 ends at
// limb L + 1, and the second one at limb L + 2 when the first makes limb
// L + 1 non-zero, since the last limb grows then; the second starts where the
// first does: the limbs it would skip (before the first non-zero limb that
// the first division leaves) are zero, and zeros add nothing.
void MachinSum::StepArctanFifth() {
  const std::int32_t M = SummedLimbs;
  const std::int32_t L = LastLimb;
  TwoTerms<25> terms(OddDivisor);
  std::int32_t* sum = PiSum.data();
  std::int32_t* term = Term.data();

  std::int32_t j = FirstLimb;
  for (; j <= L + 1; ++j) sum[j] -= terms.Limb(term[j]);
  // The last limb of the second division, less one.
  const std::int32_t second = terms.Once() > 0 && L < M ? L + 1 : L;
  if (second > L && j <= M) {
    sum[j] -= terms.Limb(term[j]);
    ++j;
  }
  // Beyond it the term is zero.
  for (; j <= M; ++j) sum[j] -= terms.ZeroLimb();

  // Each half-step moves the first limb past the zeros and the last limb on
  // when the division made the limb after it non-zero.
  FirstLimb = FirstNonZero(Term, FirstLimb, M);
  LastLimb = second;
  if (term[LastLimb + 1] > 0 && LastLimb < M) ++LastLimb;
  OddDivisor += 4;
}

// The first term is added, the second subtracted.
void MachinSum::StepArctan239() {
  const std::int32_t M = SummedLimbs;
  std::int32_t* sum = PiSum.data();
  std::int32_t* term = Term.data();

  // The quotient at the first limb is 0 (every limb is below 57121): that
  // limb is the first remainder.
  TwoTerms<57121> terms(OddDivisor, static_cast<std::uint32_t>(term[FirstLimb]));
  ++FirstLimb;
  for (std::int32_t j = FirstLimb; j <= M; ++j) sum[j] += terms.Limb(term[j]);
  FirstLimb = FirstNonZero(Term, FirstLimb, M);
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

#pragma once

// The digits of pi by Machin's formula, pi = 16 arctan(1/5) - 4 arctan(1/239),
// summed term by term in fixed point on limbs of four decimal digits each
// (base 10000). Plain arithmetic, no controls.
#include <cstdint>
#include <vector>

namespace tools::circlemeter {

// Limbs summed beyond the last one the layout counts (M). Each term the
// series add is cut off after the last summed limb, by less than two units;
// over the 9274 terms of N = 10000 the cuts may add up to 18548 units of that
// limb, though up and down they mostly cancel (under 100 are left for any N).
// With three more limbs that bound is below 2 * 10^-8 of a unit of limb M, and
// for no N up to 10000 do pi's digits after limb M come that close to a whole
// unit (they would need eight 0s or 9s in a row): every limb up to M, the
// rounding limb among them, is pi's own, whatever the cuts do. Fewer lean on
// the cuts cancelling. With none, N = 3648 to 3651 and 7572 to 7575 print a
// wrong last digit; with one, no printed digit is wrong, but limb M is off by
// one for N = 8496 to 8499; with two, the bound alone would not do for M = 192
// and 738, where pi's limb after M is 9998.
inline constexpr std::int32_t kGuardLimbs = 3;

// The working storage of one computation. Limb 1 holds the integer part;
// limb j (j >= 2) the decimal digits 4j - 7 to 4j - 4 after the point.
struct MachinSum {
  // Sets the storage up for N requested digits (1 to 10000), every limb 0.
  explicit MachinSum(std::int32_t requestedDigits);

  // Sums both series into PiSum and normalises it: afterwards limbs 2 to
  // LimbCount hold 0 to 9999 and limb 1 holds 3.
  void SumSeries();

  // The steps of SumSeries, in its order.
  // Adds 16 arctan(1/5) to PiSum: 16/5, then the terms two by two.
  void SumArctanFifth();
  // Adds -4 arctan(1/239) to PiSum: 4/239 by long division, subtracted at
  // once, then the terms two by two.
  void SumArctan239();
  // Borrows and carries from the last limb up, into limb 0 at the end: limbs
  // 1 to SummedLimbs then hold 0 to 9999 each.
  void Normalise();

  // The next two terms of 16 arctan(1/5): one subtracted, one added, in one
  // pass over the limbs.
  void StepArctanFifth();
  // The next two terms of -4 arctan(1/239): one added, one subtracted.
  void StepArctan239();

  std::int32_t GuardedDigits;       // K = N + 8: the requested digits and 8 guard digits
  std::int32_t LimbCount;           // M = floor(K / 4) + 1: the limbs printing reads from
  std::int32_t SummedLimbs;         // M and the guard limbs: the limbs the series cover
  std::vector<std::int32_t> PiSum;  // the running sum, indices 0 to SummedLimbs + 1
  std::vector<std::int32_t> Term;   // the current power of the series, same layout
  std::int32_t FirstLimb = 1;       // F: the first non-zero limb of Term
  std::int32_t LastLimb = 2;        // L: the last limb the next division by 25 processes
  std::int32_t OddDivisor = 3;      // D: the odd denominator of the next term
};

// How the digits are laid out for printing: limbs 2 to P = 3G - 1, with
// G = floor(M / 3); limb P + 1 decides the rounding.
struct DigitLayout {
  std::int32_t groups;    // G
  std::int32_t lastLimb;  // P
};
DigitLayout LayoutFor(std::int32_t limbCount);

// Rounds the last printed limb on the limb after it (5000 or more rounds up),
// carrying into the limbs before it.
void RoundLastPrintedLimb(std::vector<std::int32_t>& PiSum, std::int32_t lastLimb);

}  // namespace tools::circlemeter

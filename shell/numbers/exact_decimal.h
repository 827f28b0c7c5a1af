#pragma once

// A number read from a text exactly as it was typed, for the tools whose
// inputs pass what a double holds exactly. Plain arithmetic, no controls.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace toolbox {

// A decimal number held exactly: its sign, its significant digits and the
// place of the point, so that 12345678901234567.5 and 1E309 stay as typed.
class ExactDecimal {
 public:
  // Places of the point beyond this saturate: such a value is larger (or
  // closer to 0) than any a tool accepts, and compares as the saturated one.
  static constexpr std::int64_t kMaxPlaces = 1'000'000'000'000'000;

  ExactDecimal() = default;  // 0
  // A whole number, so that a value compares with a bound such as 1.
  ExactDecimal(int whole);  // NOLINT: implicit on purpose

  // No digit but 0 after the point.
  bool IsInteger() const { return digits_.empty() || point_ >= Significant(); }
  // How many digits the value has before the point: 0 for values below 1.
  std::int64_t IntegerDigits() const { return digits_.empty() || point_ < 0 ? 0 : point_; }
  // The decimal digits of a whole value, after a '-' when it is negative; "0"
  // for 0. Only for an integer whose IntegerDigits the caller has bounded.
  std::string WholeDigits() const;

  friend std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b);
  friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) = default;

 private:
  friend ExactDecimal ExactValueOfText(std::string_view text);
  std::int64_t Significant() const { return static_cast<std::int64_t>(digits_.size()); }

  bool negative_ = false;   // never for 0
  std::string digits_;      // first and last are not '0'; empty for 0
  std::int64_t point_ = 0;  // the value is 0.digits_ x 10^point_
};

// The number at the start of a text, as ValueOfText reads it, but exact:
// leading blanks (space, tab, carriage return, line feed), a sign, digits with
// at most one point and at least one digit, and an exponent (E or e, a sign,
// at least one digit) that counts only when a digit follows the letter. 0
// when the text does not begin with a number; "12abc" is 12, "1D5" is 1 and
// "&H10" is 0, as there.
ExactDecimal ExactValueOfText(std::string_view text);

}  // namespace toolbox

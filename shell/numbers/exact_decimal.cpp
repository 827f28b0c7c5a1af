/*
 * Turns text or an int into a sign, a digit string stripped of outer zeros and a place of the
 * point, and orders such values without rounding. Each value has a single form, zero being empty
 * digits with no sign, so member-wise equality agrees with the ordering.
 */
#include "numbers/exact_decimal.h"

#include <algorithm>

namespace toolbox {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::int64_t Saturated(std::int64_t places) {
  return std::clamp(places, -ExactDecimal::kMaxPlaces, ExactDecimal::kMaxPlaces);
}

// -1, 0 or 1 as |a| is below, equal to or above |b|, for non-zero values:
// the place of the point first, then the digits, which end in no zero.
int CompareMagnitude(std::int64_t pointA, std::string_view a, std::int64_t pointB,
                     std::string_view b) {
  if (pointA != pointB) return pointA < pointB ? -1 : 1;
  // Both strings are fractions after the same point, so text order is number order: "12" is below
  // "123" as 0.12 is below 0.123.
  const int order = a.compare(b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

ExactDecimal::ExactDecimal(int whole) {
  if (whole == 0) return;
  negative_ = whole < 0;
  std::string digits = std::to_string(whole);
  // The sign is cut from the text because negating the smallest int would overflow.
  if (negative_) digits.erase(0, 1);
  // Counted before the trailing zeros go: 1200 becomes "12" with the point at 4, and WholeDigits
  // puts the two zeros back.
  point_ = static_cast<std::int64_t>(digits.size());
  digits.erase(digits.find_last_not_of('0') + 1);
  digits_ = std::move(digits);
}

std::string ExactDecimal::WholeDigits() const {
  if (digits_.empty()) return "0";
  std::string whole = negative_ ? "-" : "";
  whole += digits_;
  whole.append(static_cast<std::size_t>(point_ - Significant()), '0');
  return whole;
}

std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b) {
  const int signA = a.digits_.empty() ? 0 : a.negative_ ? -1 : 1;
  const int signB = b.digits_.empty() ? 0 : b.negative_ ? -1 : 1;
  if (signA != signB || signA == 0) return signA <=> signB;
  const int magnitude = CompareMagnitude(a.point_, a.digits_, b.point_, b.digits_);
  // Of two negative values, the one with the larger magnitude is the smaller.
  return (signA > 0 ? magnitude : -magnitude) <=> 0;
}

ExactDecimal ExactValueOfText(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  // The digits before and after the point, as one string of digits; the
  // point stands after `whole` of them.
  std::string digits;
  std::int64_t whole = 0;
  while (pos < text.size() && IsDigit(text[pos])) digits += text[pos++], ++whole;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) digits += text[pos++];
  }
  if (digits.empty()) return {};

  std::int64_t exponent = 0;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    std::size_t p = pos + 1;
    bool down = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) down = text[p++] == '-';
    while (p < text.size() && IsDigit(text[p])) {
      // Capping at every digit keeps the product within 64 bits, however long the exponent is.
      exponent = std::min(exponent * 10 + (text[p++] - '0'), ExactDecimal::kMaxPlaces);
    }
    if (down) exponent = -exponent;
  }

  ExactDecimal value;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return value;  // 0, whatever its sign
  const std::size_t last = digits.find_last_not_of('0');
  value.negative_ = negative;
  value.digits_ = digits.substr(first, last + 1 - first);
  // Each leading zero dropped moves the point one place left: "0.0012E3" has whole 1, first 3 and
  // exponent 3, so point 1 and digits "12", which is 1.2.
  value.point_ = Saturated(whole - static_cast<std::int64_t>(first) + exponent);
  return value;
}

}  // namespace toolbox

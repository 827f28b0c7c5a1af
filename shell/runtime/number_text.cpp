#include "runtime/number_text.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

#include "runtime/errors.h"

namespace toolbox {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Roughly where the first significant digit of a scanned number stands:
// above 0 for values of at least 1, 0 or below for values under 1. Only used
// to tell a huge value from a tiny one when a double cannot hold either.
long DecimalMagnitude(std::string_view number) {
  long magnitude = 0;
  std::size_t i = 0;
  while (i < number.size() && number[i] == '0') ++i;
  if (i < number.size() && IsDigit(number[i])) {
    while (i < number.size() && IsDigit(number[i])) ++i, ++magnitude;
  } else if (i < number.size() && number[i] == '.') {
    ++i;
    while (i < number.size() && number[i] == '0') ++i, --magnitude;
  }
  const std::size_t e = number.find_first_of("eE");
  if (e != std::string_view::npos) {
    bool negative = number[e + 1] == '-';
    long exponent = 0;
    for (std::size_t k = e + 1; k < number.size(); ++k) {
      if (IsDigit(number[k]) && exponent < 100000000) exponent = exponent * 10 + (number[k] - '0');
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

// Scans a number at text[pos]: sign, digits, point, exponent. Returns the
// length of the number and its value, or 0 when no digit was found.
struct Scan {
  std::size_t length = 0;
  double value = 0;
};

Scan ScanNumber(std::string_view text, std::size_t pos) {
  const std::size_t begin = pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t mantissa = pos;
  std::size_t digits = 0;
  bool nonZero = false;
  while (pos < text.size() && IsDigit(text[pos])) {
    nonZero |= text[pos] != '0';
    ++pos, ++digits;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      nonZero |= text[pos] != '0';
      ++pos, ++digits;
    }
  }
  if (digits == 0) return {};
  // An exponent counts only when at least one digit follows the letter.
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    std::size_t p = pos + 1;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    if (p < text.size() && IsDigit(text[p])) {
      while (p < text.size() && IsDigit(text[p])) ++p;
      pos = p;
    }
  }
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data() + mantissa, text.data() + pos, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    value = nonZero && DecimalMagnitude(text.substr(mantissa, pos - mantissa)) > 0 ? DBL_MAX : 0;
  }
  if (!std::isfinite(value)) value = DBL_MAX;
  (void)end;
  return {pos - begin, negative ? -value : value};
}

template <typename Real>
std::string GeneralText(Real value, int significant) {
  if (value == 0) value = 0;            // no "-0"
  if (std::isnan(value)) return "NAN";  // a NaN's sign means nothing
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant);
  std::string text(buffer, result.ptr);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string WithSignBlank(std::string text) { return text.starts_with('-') ? text : " " + text; }

}  // namespace

double ValueOfText(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return ScanNumber(text, pos).value;
}

double NumberOfText(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const Scan scan = ScanNumber(text, pos);
  if (scan.length == 0) throw TypeMismatch();
  pos += scan.length;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos != text.size()) throw TypeMismatch();
  return scan.value;
}

std::string PlainNumberText(double value) { return GeneralText(value, 15); }
std::string NumberText(double value) { return WithSignBlank(PlainNumberText(value)); }
std::string WholeNumberText(std::uint64_t value) { return " " + std::to_string(value); }
std::string PlainSingleNumberText(float value) { return GeneralText(value, 7); }
std::string SingleNumberText(float value) { return WithSignBlank(PlainSingleNumberText(value)); }

}  // namespace toolbox

#include "runtime/format_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace toolbox {
namespace {

struct Token {
  enum Kind { kZero, kHash, kPoint, kLiteral } kind;
  char literal = 0;
};

std::vector<Token> Parse(std::string_view pattern) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\\' && i + 1 < pattern.size()) {
      tokens.push_back({Token::kLiteral, pattern[++i]});
    } else if (c == '0') {
      tokens.push_back({Token::kZero});
    } else if (c == '#') {
      tokens.push_back({Token::kHash});
    } else if (c == '.') {
      tokens.push_back({Token::kPoint});
    } else {
      tokens.push_back({Token::kLiteral, c});
    }
  }
  return tokens;
}

// The digits of |value| rounded half away from zero to `places` fraction
// digits: the integer digits ("" for none) and exactly `places` fraction
// digits. A double is a binary fraction, so its decimal expansion ends within
// 1074 fraction digits; the rounding works on that exact expansion, never on
// a product that a double cannot hold.
struct Digits {
  std::string integer, fraction;
};

Digits RoundedDigits(double value, std::size_t places) {
  constexpr int kExactPlaces = 1074;
  char buffer[1500];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::fixed, kExactPlaces);
  const std::string_view exact(buffer, result.ptr);
  const std::size_t point = exact.find('.');
  std::string integer(exact.substr(0, point));
  std::string_view allFraction = exact.substr(point + 1);
  std::string fraction(allFraction.substr(0, std::min(places, allFraction.size())));
  fraction.resize(places, '0');
  if (places < allFraction.size() && allFraction[places] >= '5') {
    std::string all = integer + fraction;
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      all.insert(0, 1, '1');
    } else {
      ++all[i - 1];
    }
    integer = all.substr(0, all.size() - places);
    fraction = all.substr(all.size() - places);
  }
  if (integer.find_first_not_of('0') == std::string::npos) integer.clear();
  return {integer, fraction};
}

}  // namespace

std::string FormatText(double value, std::string_view pattern) {
  const std::vector<Token> tokens = Parse(pattern);
  int integerPlaces = 0, fractionPlaces = 0;
  bool afterPoint = false;
  for (const Token& t : tokens) {
    if (t.kind == Token::kPoint) afterPoint = true;
    if (t.kind == Token::kZero || t.kind == Token::kHash)
      ++(afterPoint ? fractionPlaces : integerPlaces);
  }

  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  Digits digits = RoundedDigits(value, static_cast<std::size_t>(fractionPlaces));
  const std::string& integer = digits.integer;
  const std::string& fraction = digits.fraction;
  const bool negative = std::signbit(value) &&
                        (!integer.empty() || fraction.find_first_not_of('0') != std::string::npos);

  std::string out = negative ? "-" : "";
  // Integer digits fill the integer places from the right; the surplus goes
  // before the first place.
  int place = 0;
  const int surplus = static_cast<int>(integer.size()) - integerPlaces;
  std::size_t fractionIndex = 0;
  afterPoint = false;
  for (const Token& t : tokens) {
    switch (t.kind) {
      case Token::kLiteral: out += t.literal; break;
      case Token::kPoint:
        // A pattern without integer places still shows the integer digits.
        if (!afterPoint && integerPlaces == 0) out += integer;
        out += '.';
        afterPoint = true;
        break;
      case Token::kZero:
      case Token::kHash:
        if (afterPoint) {
          out += fraction[fractionIndex++];
          break;
        }
        if (place == 0 && surplus > 0) out += integer.substr(0, surplus);
        {
          const int digitIndex = place + surplus;  // index into integer
          if (digitIndex >= 0) {
            out += integer[digitIndex];
          } else if (t.kind == Token::kZero) {
            out += '0';
          }
        }
        ++place;
        break;
    }
  }
  return out;
}

}  // namespace toolbox

#include "runtime/format_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// Decimal digits of a non-negative whole number held in a double.
std::string WholeDigits(double whole) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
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

  // Round half away from zero at the last fraction place.
  const double scale = std::pow(10.0, fractionPlaces);
  const double scaled = std::round(std::fabs(value) * scale);
  const std::string all = WholeDigits(scaled);
  std::string integer = all.size() > static_cast<std::size_t>(fractionPlaces)
                            ? all.substr(0, all.size() - fractionPlaces)
                            : "";
  std::string fraction = all.substr(all.size() - std::min<std::size_t>(all.size(), fractionPlaces));
  fraction.insert(0, fractionPlaces - fraction.size(), '0');
  if (integer == "0") integer.clear();
  const bool negative = value < 0 && scaled != 0;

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

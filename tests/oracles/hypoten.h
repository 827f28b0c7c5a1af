#pragma once

// Euclid's triple in schoolbook decimal arithmetic on digit strings, with no
// machine integer wider than the digits of its inputs: A = M^2 + N^2,
// B = M^2 - N^2, C = 2MN, each as plain digits.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "oracles/typed_number.h"

namespace toolbox::testing::hypoten {

// Decimal digits, least significant first, without leading zeros.
using Digits = std::vector<int>;

inline Digits FromText(const std::string& text) {
  Digits d;
  for (auto it = text.rbegin(); it != text.rend(); ++it) d.push_back(*it - '0');
  while (d.size() > 1 && d.back() == 0) d.pop_back();
  return d;
}

inline std::string ToText(const Digits& d) {
  std::string text;
  for (auto it = d.rbegin(); it != d.rend(); ++it) text.push_back(static_cast<char>('0' + *it));
  return text;
}

inline Digits Add(const Digits& x, const Digits& y) {
  Digits sum;
  int carry = 0;
  for (std::size_t i = 0; i < std::max(x.size(), y.size()) || carry; ++i) {
    const int digit = (i < x.size() ? x[i] : 0) + (i < y.size() ? y[i] : 0) + carry;
    sum.push_back(digit % 10);
    carry = digit / 10;
  }
  return sum;
}

// x - y for x >= y.
inline Digits Subtract(const Digits& x, const Digits& y) {
  Digits difference;
  int borrow = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    int digit = x[i] - (i < y.size() ? y[i] : 0) - borrow;
    borrow = digit < 0;
    difference.push_back(digit + 10 * borrow);
  }
  while (difference.size() > 1 && difference.back() == 0) difference.pop_back();
  return difference;
}

inline Digits Multiply(const Digits& x, const Digits& y) {
  std::vector<std::int64_t> wide(x.size() + y.size(), 0);
  for (std::size_t i = 0; i < x.size(); ++i) {
    for (std::size_t j = 0; j < y.size(); ++j) wide[i + j] += x[i] * y[j];
  }
  Digits product;
  std::int64_t carry = 0;
  for (const std::int64_t w : wide) {
    carry += w;
    product.push_back(static_cast<int>(carry % 10));
    carry /= 10;
  }
  while (product.size() > 1 && product.back() == 0) product.pop_back();
  return product;
}

struct Triple {
  std::string a, b, c;
};

// The triple of m > n >= 1, given as decimal texts.
inline Triple EuclidTriple(const std::string& m, const std::string& n) {
  const Digits dm = FromText(m), dn = FromText(n);
  const Digits mm = Multiply(dm, dm), nn = Multiply(dn, dn);
  return {ToText(Add(mm, nn)), ToText(Subtract(mm, nn)), ToText(Multiply(Add(dm, dm), dn))};
}

// The list's one line for the triple: A^2 = B^2 + C^2, each term after the
// blank that stands before a number.
inline std::string Line(const Triple& t) {
  return "    " + t.a + "^2   =    " + t.b + "^2   + " + t.c + "^2";
}

// Whether a^2 = b^2 + c^2 holds for the decimal texts.
inline bool IsPythagorean(const Triple& t) {
  const Digits a = FromText(t.a), b = FromText(t.b), c = FromText(t.c);
  return Multiply(a, a) == Add(Multiply(b, b), Multiply(c, c));
}

// What RUN shows for the texts typed as M and N: the message of the first
// rule that fails (and an empty list), or the list's one line. Each text is
// read as the exact number it begins with; an M of more than 1000 digits is
// refused.
struct Outcome {
  std::string message;
  std::vector<std::string> items;
};
inline Outcome TypedRun(const std::string& m, const std::string& n) {
  const TypedNumber M(m);
  if (!M.IsWholeFromOne()) return {"M MUST BE INTEGER > 0", {}};
  const std::string mDigits = M.Digits();
  if (mDigits.size() > 1000) return {"M MUST HAVE AT MOST 1000 DIGITS", {}};
  const TypedNumber N(n);
  if (N >= M) return {"N MUST BE < M", {}};
  if (!N.IsWholeFromOne()) return {"N MUST BE INTEGER > 0", {}};
  return {"", {Line(EuclidTriple(mDigits, N.Digits()))}};
}

}  // namespace toolbox::testing::hypoten

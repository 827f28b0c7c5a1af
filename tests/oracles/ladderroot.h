#pragma once

// Independent answers for the checks of ladderroot: whether S is squarefree,
// by dividing out its prime factors, and the continued fraction of the
// square root of S over one period, by the Euclidean algorithm on two
// decimal bounds of the root taken with GMP integers. Only the quotients
// that both bounds share are kept, so every one of them is the root's own.
#include <gmp.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "shown.h"

namespace toolbox::testing::ladderroot {

// Whether no prime divides s (s >= 1) twice.
inline bool IsSquarefree(std::int64_t s) {
  for (std::int64_t p = 2; p * p <= s; ++p) {
    if (s % p != 0) continue;
    s /= p;
    if (s % p == 0) return false;
  }
  return true;
}

// The partial quotients a0, a1, ... of the square root of s (s >= 2, not a
// square) up to and including the first one after a0 that equals 2 a0.
inline std::vector<std::int64_t> RootQuotients(std::int64_t s) {
  mpz_t scale, root, p[2], q[2], a[2], r;
  for (mpz_t* z : {&scale, &root, &p[0], &p[1], &q[0], &q[1], &a[0], &a[1], &r}) mpz_init(*z);
  std::vector<std::int64_t> quotients;
  for (unsigned long digits = 32; digits <= 1000000; digits *= 2) {
    // root = floor(sqrt(s) * 10^digits): the root lies strictly between
    // root / 10^digits and (root + 1) / 10^digits, as it is irrational.
    mpz_ui_pow_ui(scale, 10, digits);
    mpz_mul(root, scale, scale);
    mpz_mul_ui(root, root, static_cast<unsigned long>(s));
    mpz_sqrt(root, root);
    mpz_set(p[0], root);
    mpz_add_ui(p[1], root, 1);
    mpz_set(q[0], scale);
    mpz_set(q[1], scale);
    quotients.clear();
    bool done = false;
    while (true) {
      if (mpz_sgn(q[0]) == 0 || mpz_sgn(q[1]) == 0) break;
      // One step of Euclid on each bound: a = p div q, (p, q) = (q, p mod q).
      for (int k = 0; k < 2; ++k) {
        mpz_fdiv_qr(a[k], r, p[k], q[k]);
        mpz_swap(p[k], q[k]);
        mpz_swap(q[k], r);
      }
      if (mpz_cmp(a[0], a[1]) != 0) break;
      quotients.push_back(mpz_get_si(a[0]));
      if (quotients.size() > 1 && quotients.back() == 2 * quotients.front()) {
        done = true;
        break;
      }
    }
    if (done) break;
  }
  for (mpz_t* z : {&scale, &root, &p[0], &p[1], &q[0], &q[1], &a[0], &a[1], &r}) mpz_clear(*z);
  if (quotients.size() < 2 || quotients.back() != 2 * quotients.front())
    throw std::logic_error("ladderroot oracle: period not found");
  return quotients;
}

// The list for s: a line each quotient, " a", the index, the gap (eight
// blanks up to index 9, six from 10 on), "=", five blanks and the quotient.
inline std::vector<std::string> Lines(std::int64_t s) {
  std::vector<std::string> lines;
  long long n = 0;
  for (const std::int64_t a : RootQuotients(s)) {
    const std::string gap(n > 9 ? 6 : 8, ' ');
    lines.push_back(" a" + Shown(n++) + gap + "=     " + std::to_string(a));
  }
  return lines;
}

}  // namespace toolbox::testing::ladderroot

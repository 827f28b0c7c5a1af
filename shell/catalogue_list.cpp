// The list of the suite. Each row keeps its name and summary together on its
// first line: the install rules read the desktop entries' comments from here.
#include "catalogue_list.h"

#include "forms/credit.h"

namespace toolbox {

namespace {

// Each subject's text is written once here, and the rows of Programs() and the list in Subjects()
// share it as a pointer. Rewording a constant changes both together, so a row can still be matched
// to its subject.
constexpr const char* kPrimes = "primes and factors";
constexpr const char* kModular = "modular arithmetic";
constexpr const char* kDivisors = "divisors and aliquot sequences";
constexpr const char* kEquations = "equations in integers";
constexpr const char* kSequences = "sequences and expansions";

// The title of the programs that carry no name of their own.
constexpr const char* kToolbox = kToolboxName.data();

}  // namespace

// Built on the first call and shared by later ones. Rows of one subject stand together: nine on
// primes, five modular, three on divisors, four equations and six sequences, 27 in all. A new row
// belongs inside its group, or that subject would appear in two places. The title is no key to a
// row: decompose and circlemeter both carry kToolbox, while the other rows repeat their name.
const std::vector<ProgramInfo>& Programs() {
  // clang-format off
  static const std::vector<ProgramInfo> programs = {
      {"test", "whether N is prime, and if not its smallest divisor", kPrimes, "test"},
      {"upstep", "the smallest prime above N", kPrimes, "upstep"},
      {"decompose", "the prime factors of N", kPrimes, kToolbox},
      {"pairscan", "the first twenty twin-prime pairs from N on", kPrimes, "pairscan"},
      {"zelphine", "the primes p of a range for which 2p + 1 is prime too", kPrimes, "zelphine"},
      {"desert", "the widest gap between consecutive primes in a range", kPrimes, "desert"},
      {"sweeper", "all primes of a range and their count", kPrimes, "sweeper"},
      {"fortyone", "which values of x^2 - x + 41 are prime over a range of x", kPrimes, "fortyone"},
      {"brenholt", "every way of writing an even N as a sum of two primes", kPrimes, "brenholt"},
      {"exprem", "A^B mod C", kModular, "exprem"},
      {"order", "the order of A modulo a prime P", kModular, "order"},
      {"sqremain", "the quadratic residues and non-residues of a prime", kModular, "sqremain"},
      {"least", "the least quadratic non-residue and least primitive root of a prime", kModular, "least"},
      {"sqrootmod", "the solutions of X^2 = A (mod P)", kModular, "sqrootmod"},
      {"divisors", "the proper divisors of N, their count and sum", kDivisors, "divisors"},
      {"amicable", "the amicable numbers below 100000", kDivisors, "amicable"},
      {"aliquot", "the aliquot sequence of N and how it ends", kDivisors, "aliquot"},
      {"twosquares", "the ways of writing N as X^2 + Y^2", kEquations, "twosquares"},
      {"zeph", "the positive solutions of Ax + By = C", kEquations, "zeph"},
      {"elliptic", "the solutions of K = A^2 - B^3 up to a limit", kEquations, "elliptic"},
      {"hypoten", "the Pythagorean triple built from M and N", kEquations, "hypoten"},
      {"falvero", "the first 73 terms of the sum-of-two-predecessors sequence", kSequences, "falvero"},
      {"marwick", "the 3n+1 sequence of N", kSequences, "marwick"},
      {"binomrow", "row N of the binomial triangle", kSequences, "binomrow"},
      {"ladderroot", "the continued fraction of the square root of S", kSequences, "ladderroot"},
      {"rootratio", "the first 30 fractions converging to the square root of 2", kSequences, "rootratio"},
      {"circlemeter", "up to 10000 digits of pi", kSequences, kToolbox},
  };
  // clang-format on
  return programs;
}

// The order is that in which the subjects first appear in Programs(), kPrimes first and kSequences
// last. Neither list is derived from the other: a new subject needs a constant, its rows and an
// entry here, or its rows would name a subject this list lacks.
const std::vector<const char*>& Subjects() {
  // The elements are the same pointers the rows hold, not copies of the text.
  static const std::vector<const char*> subjects = {kPrimes, kModular, kDivisors, kEquations,
                                                    kSequences};
  return subjects;
}

}  // namespace toolbox

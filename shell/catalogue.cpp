/*
 * Pairs the name and summary of each tool with its definition and finds a definition by name.
 * Catalogue() builds the table on its first call, and FindTool() searches that same table. The
 * definitions are attached while the table is being built, so no caller sees it half filled.
 */
#include "catalogue.h"

#include "catalogue_built.h"

namespace toolbox {

const std::vector<CatalogueEntry>& Catalogue() {
  // The lambda runs once, even if several threads make the first call together, and lets the table
  // be const once it is filled.
  static const std::vector<CatalogueEntry> entries = [] {
    std::vector<CatalogueEntry> list = {
        {"test", "whether N is prime, and if not its smallest divisor", nullptr},
        {"upstep", "the smallest prime above N", nullptr},
        {"decompose", "the prime factors of N", nullptr},
        {"pairscan", "the first twenty twin-prime pairs from N on", nullptr},
        {"zelphine", "the primes p of a range for which 2p + 1 is prime too", nullptr},
        {"desert", "the widest gap between consecutive primes in a range", nullptr},
        {"sweeper", "all primes of a range and their count", nullptr},
        {"fortyone", "which values of x^2 - x + 41 are prime over a range of x", nullptr},
        {"brenholt", "every way of writing an even N as a sum of two primes", nullptr},
        {"exprem", "A^B mod C", nullptr},
        {"order", "the order of A modulo a prime P", nullptr},
        {"sqremain", "the quadratic residues and non-residues of a prime", nullptr},
        {"least", "the least quadratic non-residue and least primitive root of a prime", nullptr},
        {"sqrootmod", "the solutions of X^2 = A (mod P)", nullptr},
        {"divisors", "the proper divisors of N, their count and sum", nullptr},
        {"amicable", "the amicable numbers below 100000", nullptr},
        {"aliquot", "the aliquot sequence of N and how it ends", nullptr},
        {"twosquares", "the ways of writing N as X^2 + Y^2", nullptr},
        {"zeph", "the positive solutions of Ax + By = C", nullptr},
        {"elliptic", "the solutions of K = A^2 - B^3 up to a limit", nullptr},
        {"hypoten", "the Pythagorean triple built from M and N", nullptr},
        {"falvero", "the first 73 terms of the sum-of-two-predecessors sequence", nullptr},
        {"marwick", "the 3n+1 sequence of N", nullptr},
        {"binomrow", "row N of the binomial triangle", nullptr},
        {"ladderroot", "the continued fraction of the square root of S", nullptr},
        {"rootratio", "the first 30 fractions converging to the square root of 2", nullptr},
        {"circlemeter", "up to 10000 digits of pi", nullptr},
    };
    // The loop variable must be a reference: with a copy, the definitions would be lost and every
    // row would keep its nullptr.
    for (CatalogueEntry& entry : list) entry.definition = detail::BuiltTool(entry.name);
    return list;
  }();
  return entries;
}

// A linear search for the exact, case-sensitive name. A nullptr result has two meanings: no row
// has that name, or the row's own definition is null.
const ToolDefinition* FindTool(std::string_view name) {
  for (const CatalogueEntry& entry : Catalogue()) {
    // A string_view comparison looks at the characters, not at the pointers.
    if (entry.name == name) return entry.definition;
  }
  return nullptr;
}

}  // namespace toolbox

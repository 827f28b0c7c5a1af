#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_list.h"

namespace toolbox::launcher {

// The words of a text: its runs of letters and digits, in lower case
// ("X^2 = A (mod P)" gives x, 2, a, mod, p). Characters beyond ASCII count
// as letters, kept as they are ("nächste" stays one word).
std::vector<std::string> WordsOf(std::string_view text);

// Whether a program answers the filter's query. Every word of the query must
// be found: inside the program's file name ("root" finds sqrootmod), or at
// the start of a word of its menu name, its summary, its subject or its
// search words ("pi" finds the digits of pi but not the primes, "mod" finds
// modulo and the modular programs, "prime" every program that works with
// primes, "collatz" marwick, "deserts" desert). Case does not matter; an
// empty query matches every program. The application title takes no part:
// it is the name again, or the suite's own name. Where SHOWN is given, the
// menu name, summary, subject and search words also match as SHOWN gives them (as the
// launcher shows them in the user's language, in lower case).
bool MatchesQuery(const ProgramInfo& program, std::string_view query,
                  const std::function<std::string(const char* text)>& shown = {});

}  // namespace toolbox::launcher

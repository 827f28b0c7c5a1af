#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_list.h"

namespace toolbox::launcher {

// The words of a text: its runs of letters and digits, in lower case
// ("X^2 = A (mod P)" gives x, 2, a, mod, p).
std::vector<std::string> WordsOf(std::string_view text);

// Whether a program answers the filter's query, among PROGRAMS (the whole
// list). Every word of the query must be found: inside the program's name
// ("root" finds sqrootmod), or at the start of a word of its summary or
// subject ("pi" finds the digits of pi but not the primes, "mod" finds modulo
// and the modular programs). A word that no program's entry says is looked
// for at the start of a word of the desktop search words ("collatz" finds
// marwick), so that those add programs only for words the list never shows.
// Case does not matter; an empty query matches every program. The
// application title takes no part: it is the name again, or the suite's own
// name.
bool MatchesQuery(const ProgramInfo& program, std::string_view query,
                  const std::vector<ProgramInfo>& programs);

}  // namespace toolbox::launcher

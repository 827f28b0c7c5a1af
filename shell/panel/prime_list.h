#pragma once

// The prime list panel: a button whose click fills a list box with the odd
// primes of a fixed range, so that the user can look one up and type it.
#include <string_view>

namespace toolbox {

class ListBox;

// Empties the list, then appends prefix + NumberText(n) for every prime n
// among the odd candidates first, first + 2, ... up to end, in increasing
// order. first is odd and at least 3, so 2 is never a candidate; end is below
// 2^20.
void FillPrimeList(ListBox& list, double first, double end, std::string_view prefix);

}  // namespace toolbox

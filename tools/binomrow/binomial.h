#pragma once

#include <string>

namespace tools::binomrow {

// The digits of n! / ((n - i)! * i!), each factorial built as the row's
// procedure builds it (k from its top down to 2) but on exact integers, so
// every coefficient of every row comes out whole.
std::string CoefficientText(int n, int nMinusI, int i);

}  // namespace tools::binomrow

#pragma once

// A^B mod C on exact integers. Plain arithmetic, no controls.
#include <string>

namespace tools::exprem {

// The remainder of A^B divided by C, as plain decimal digits, for A, B and C
// given as the decimal digits of whole numbers of at least 1. The answer is
// exact, and the same as that of B multiplications by A, each reduced modulo
// C.
std::string ModularPower(const std::string& A, const std::string& B, const std::string& C);

}  // namespace tools::exprem

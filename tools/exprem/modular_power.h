#pragma once

// A^B mod C on exact integers. Plain arithmetic, no controls.
#include <string>

namespace tools::exprem {

// The remainder of A^B divided by C, as plain decimal digits. A, B and C are
// whole numbers of at least 1 held in doubles, of any size a double holds;
// each is taken at its exact value, so the answer is exact for every one of
// them and is the same as that of B multiplications by A, each reduced
// modulo C.
std::string ModularPower(double A, double B, double C);

}  // namespace tools::exprem

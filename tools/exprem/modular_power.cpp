#include "tools/exprem/modular_power.h"

#include "numbers/exact_integer.h"

namespace tools::exprem {

std::string ModularPower(const std::string& A, const std::string& B, const std::string& C) {
  using toolbox::ExactInteger;
  // Square and multiply: as many steps as B has bits, where B multiplications
  // would take B steps.
  return PowerModulo(ExactInteger(A), ExactInteger(B), ExactInteger(C)).Digits();
}

}  // namespace tools::exprem

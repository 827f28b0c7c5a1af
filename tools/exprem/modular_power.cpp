#include "tools/exprem/modular_power.h"

#include "numbers/exact_integer.h"

namespace tools::exprem {

std::string ModularPower(const std::string& A, const std::string& B, const std::string& C) {
  toolbox::ExactInteger a(A), b(B), c(C), r;
  // Square and multiply: as many steps as B has bits, where B multiplications
  // would take B steps.
  mpz_powm(r.get(), a.get(), b.get(), c.get());
  return r.Digits();
}

}  // namespace tools::exprem

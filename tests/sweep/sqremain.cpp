// The quadratic residues and non-residues of a prime P up to 10000 and the
// least non-residue: from the squares of 1 .. P - 1. RUN appends to the two
// lists, so after each accepted RUN a list must hold exactly what it held
// before the click, then the lines of this RUN. The prime list (3 to 9973,
// four blanks before the digits) is empty or complete.
#include "oracles/sqremain.h"
#include "oracles/prime_list.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
using namespace toolbox::testing;

using Lines = std::vector<std::string>;

// The lines the list held before the click, then the added ones.
Lines Appended(Lines before, const Lines& added) {
  before.insert(before.end(), added.begin(), added.end());
  return before;
}

const bool registered = Register({
    .tool = "sqremain",
    .inputs = {{.box = "Text1", .lo = 2, .hi = 10000}},
    .run = "Command2",
    .others = {"Command3", "Command1"},
    .exit = "Command4",
    .messages = {"NUMBER TOO LARGE !", "INPUT A PRIME NUMBER !", "IT IS NOT A PRIME NUMBER !"},
    .rule = [](const Values& v) -> std::string {
      const double p = v[0];
      if (p > 10000) return "NUMBER TOO LARGE !";
      if (p < 2 || !IsWhole(p)) return "INPUT A PRIME NUMBER !";
      if (!IsPrime(p)) return "IT IS NOT A PRIME NUMBER !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          static const Lines primes = PrimeListItems(3, 10000, "   ");
          const sqremain::Added added = sqremain::RunLines(static_cast<std::int64_t>(v[0]));
          const Form& before = *form.before;
          // P = 2 has no non-residue: the box is left empty.
          std::string wrong = Compare("Text2", form.Text("Text2"), added.least);
          if (wrong.empty()) {
            wrong = Compare("List2.items", form.Items("List2"),
                            Appended(before.Items("List2"), added.residues));
          }
          if (wrong.empty()) {
            wrong = Compare("List3.items", form.Items("List3"),
                            Appended(before.Items("List3"), added.nonResidues));
          }
          if (wrong.empty() && !form.Items("List1").empty())
            wrong = Compare("List1.items", form.Items("List1"), primes);
          return wrong;
        },
});

}  // namespace

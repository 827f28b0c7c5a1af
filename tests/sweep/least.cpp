// The least quadratic non-residue and the least primitive root of an odd
// prime P up to 50000: from a table of the squares modulo P and from the
// powers of each candidate walked one by one. The prime list (3 to 49999,
// five blanks before the digits) is empty or complete.
#include "oracles/least.h"
#include "oracles/prime_list.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
using namespace toolbox::testing;

const bool registered = Register({
    .tool = "least",
    .inputs = {{.box = "Text1", .lo = 3, .hi = 50000}},
    .run = "Command2",
    .others = {"Command4", "Command1"},
    .exit = "Command3",
    .messages = {"NUMBER TOO LARGE", "P MUST BE A PRIME NUMBER"},
    .rule = [](const Values& v) -> std::string {
      const double p = v[0];
      if (p > 50000) return "NUMBER TOO LARGE";
      // Too small, even (0 and 2 included), fractional or composite: one
      // message, whichever test turns it away.
      if (!IsWhole(p) || p < 3 || !IsPrime(p)) return "P MUST BE A PRIME NUMBER";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          static const std::vector<std::string> primes = PrimeListItems(3, 50000, "    ");
          const auto p = static_cast<std::int64_t>(v[0]);
          std::string wrong =
              Compare("Text2", form.Text("Text2"), Shown(least::LeastNonResidue(p)));
          if (wrong.empty())
            wrong = Compare("Text3", form.Text("Text3"), Shown(least::LeastPrimitiveRoot(p)));
          if (wrong.empty() && !form.Items("List1").empty())
            wrong = Compare("List1.items", form.Items("List1"), primes);
          return wrong;
        },
});

}  // namespace

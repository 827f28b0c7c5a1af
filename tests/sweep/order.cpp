// The order of A modulo a prime P, 2 <= A < P <= 1000000, and the
// primitive-root verdict: from the powers of A walked one by one. The prime
// list (3 to 99991, two blanks before the digits) is empty or complete.
#include "oracles/order.h"
#include "oracles/prime_list.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
using namespace toolbox::testing;

const bool registered = Register({
    .tool = "order",
    .inputs = {{.box = "Text1", .lo = 2, .hi = 999999},
               {.box = "Text2",
                .lo = 3,
                .hi = 1000000,
                .after = "Text1",
                .spans = {1, 2, 30, 1000, 1000000}}},
    .run = "Command1",
    .others = {"Command2", "Command4"},
    .exit = "Command3",
    .messages = {"P TOO LARGE", "A MUST BE < P", "A MUST BE AN INTEGER > 1",
                 "P MUST BE A PRIME NUMBER !"},
    .rule = [](const Values& v) -> std::string {
      const double a = v[0], p = v[1];
      if (p > 1000000) return "P TOO LARGE";
      if (a >= p) return "A MUST BE < P";
      if (a < 2 || !IsWhole(a)) return "A MUST BE AN INTEGER > 1";
      if (p < 0 || !IsWhole(p) || !IsPrime(p)) return "P MUST BE A PRIME NUMBER !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          static const std::vector<std::string> primes = PrimeListItems(3, 100000, " ");
          const auto a = static_cast<std::int64_t>(v[0]), p = static_cast<std::int64_t>(v[1]);
          const std::int64_t r = order::Order(a, p);
          std::string wrong = Compare("Text3", form.Text("Text3"), std::to_string(r));
          if (wrong.empty()) wrong = Compare("Text4", form.Text("Text4"), order::Verdict(r, p));
          if (wrong.empty() && !form.Items("List1").empty())
            wrong = Compare("List1.items", form.Items("List1"), primes);
          return wrong;
        },
});

}  // namespace

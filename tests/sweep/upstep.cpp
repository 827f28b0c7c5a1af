// The next prime above N, N in [1, 999999999999]: from a sieve of the numbers
// that follow N.
#include "oracle.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

// Walks half-open blocks of 2000 numbers, starting at n + 1 so that a prime n is not its own
// answer. Element k stands for from + k: n = 7 starts at 8 and stops at k = 3, giving 11. The loop
// needs no bound because primes never run out.
std::int64_t NextPrime(std::int64_t n) {
  for (std::int64_t from = n + 1;; from += 2000) {
    const std::vector<bool> prime = toolbox::testing::Primality(from, from + 2000);
    for (std::int64_t k = 0; k < 2000; ++k)
      if (prime[k]) return from + k;
  }
}

const bool registered = Register({
    .tool = "upstep",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 999999999999}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"N MUST BE AN INTEGER > 0", "NUMBER TOO LARGE"},
    .rule = [](const Values& v) -> std::string {
      // Wholeness comes first here: 1000000000000.5 gets this message, not the size one.
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE AN INTEGER > 0";
      if (v[0] > 999999999999) return "NUMBER TOO LARGE";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("Text2", form.Text("Text2"),
                         Shown(NextPrime(static_cast<std::int64_t>(v[0]))));
        },
});

}  // namespace

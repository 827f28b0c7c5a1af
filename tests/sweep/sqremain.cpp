// The quadratic residues and non-residues of a prime P up to 10000 and the
// least non-residue: from the squares of 1 .. P - 1. RUN appends to the two
// lists, so each accepted RUN must have added its own lines after what the
// lists held before: what the last checked RUN left, or nothing after a
// CLEAR or in a new session. The prime list (3 to 9973, four blanks before
// the digits) is empty or complete.
#include "oracles/sqremain.h"
#include "oracles/order.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
using namespace toolbox::testing;

using Lines = std::vector<std::string>;

// The list is before + added, where before is what the last checked RUN left
// or nothing; a list that did not keep or did not add lines differs.
std::string Appended(const std::string& what, const Lines& got, const Lines& last,
                     const Lines& added) {
  if (got.size() < added.size()) return Compare(what, got, added);
  const Lines before(got.begin(), got.end() - static_cast<std::ptrdiff_t>(added.size()));
  const Lines tail(got.end() - static_cast<std::ptrdiff_t>(added.size()), got.end());
  std::string wrong = Compare(what + " (the lines this RUN added)", tail, added);
  if (wrong.empty() && !before.empty() && before != last) {
    wrong = what + ": the " + std::to_string(before.size()) +
            " lines before this RUN's are not those the last RUN left (" +
            std::to_string(last.size()) + " lines)";
  }
  return wrong;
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
          static const Lines primes = order::PrimeListItems(3, 10000, "   ");
          static Lines lastResidues, lastNonResidues;
          const auto lists = sqremain::ResidueLists(static_cast<std::int64_t>(v[0]));
          Lines residues, nonResidues;
          for (const std::int64_t r : lists.residues) residues.push_back(std::to_string(r));
          for (const std::int64_t n : lists.nonResidues) nonResidues.push_back(Shown(n));
          // P = 2 has no non-residue: the box is left empty.
          std::string wrong =
              Compare("Text2", form.Text("Text2"), nonResidues.empty() ? "" : nonResidues.front());
          if (wrong.empty())
            wrong = Appended("List2.items", form.Items("List2"), lastResidues, residues);
          if (wrong.empty())
            wrong = Appended("List3.items", form.Items("List3"), lastNonResidues, nonResidues);
          if (wrong.empty() && !form.Items("List1").empty())
            wrong = Compare("List1.items", form.Items("List1"), primes);
          lastResidues = form.Items("List2");
          lastNonResidues = form.Items("List3");
          return wrong;
        },
});

}  // namespace

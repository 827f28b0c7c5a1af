// The aliquot sequence of N in [1, 100000], one term a line, and its verdict:
// from a table of divisor sums built from factorisations, with the tool's
// stops (a term above 630000, the 100th sum, 1, a return to N). The sequence
// of 1 is 1 alone and reaches 1 in one term.
#include "oracles/aliquot.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
namespace aliquot = toolbox::testing::aliquot;

const bool registered = Register({
    .tool = "aliquot",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 100000}},
    .run = "Command3",
    .others = {"Command1"},
    .exit = "Command2",
    .messages = {"NUMBER TOO LARGE", "N MUST BE AN INTEGER > 0"},
    .rule = [](const Values& v) -> std::string {
      if (v[0] > 100000) return "NUMBER TOO LARGE";
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE AN INTEGER > 0";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          static const std::vector<std::int64_t> sums = aliquot::SumTable();
          const aliquot::Sequence seq = aliquot::Follow(static_cast<std::int64_t>(v[0]), sums);
          const std::string wrong =
              Compare("List1.items", form.Items("List1"), aliquot::Items(seq));
          if (!wrong.empty()) return wrong;
          return Compare("Text2", form.Text("Text2"), seq.verdict);
        },
});

}  // namespace

// The first 73 terms of 1, 1, 2, 3, 5, ..., numbered, appended to List1 at
// every RUN: each term by fast doubling, laid out as "  n)" and the term in
// plain digits after eight blanks up to n = 9 and six from n = 10. The list
// is only ever whole blocks of those 73 lines, and a RUN adds one block to
// what the list held, or starts it afresh after CLEAR.
#include "oracles/falvero.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const std::vector<std::string>& Block() {
  static const std::vector<std::string> block = toolbox::testing::falvero::Block();
  return block;
}

const bool registered = Register({
    .tool = "falvero",
    .inputs = {},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {},
    .rule = [](const Values&) -> std::string { return ""; },
    .check = [](const Values&, const Form& form) -> std::string {
      const std::vector<std::string>& items = form.Items("List1");
      const std::size_t was = form.before->Items("List1").size();
      if (items.size() != was + 73) {
        return "List1 has " + std::to_string(items.size()) + " lines after " + std::to_string(was) +
               " and a RUN";
      }
      for (std::size_t start = 0; start < items.size(); start += 73) {
        const std::vector<std::string> block(items.begin() + start, items.begin() + start + 73);
        const std::string wrong =
            Compare("List1.items from " + std::to_string(start), block, Block());
        if (!wrong.empty()) return wrong;
      }
      return "";
    },
    .checkOther =
        [](const std::string&, const Form& form) {
          return Compare("List1.items after CLEAR", form.Items("List1"), {});
        },
});

}  // namespace

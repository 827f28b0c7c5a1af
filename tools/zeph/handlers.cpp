#include "tools/zeph/handlers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/form.h"
#include "runtime/runtime.h"
#include "tools/zeph/solutions.h"

namespace tools::zeph {

using namespace toolbox;

namespace {

// Every rejection empties all three input boxes, whichever value failed.
void Reject(Form& Form1, std::string_view message) {
  Refuse(Form1, message, {"Text1", "Text2", "Text3"});
}

}  // namespace

void RunClick(Form& Form1) {
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  double found = 0;
  const double A = ValueOfText(Form1.Get<TextBox>("Text1").Text());
  if (Floor(A) != A || A < 1) return Reject(Form1, "A MUST BE INTEGER > 0");
  if (A > 1000000) return Reject(Form1, "NUMBERS TOO LARGE");
  const double B = ValueOfText(Form1.Get<TextBox>("Text2").Text());
  if (B > 1000000) return Reject(Form1, "NUMBERS TOO LARGE");
  if (Floor(B) != B || B < 1) return Reject(Form1, "B MUST BE INTEGER > 0");
  const double C = ValueOfText(Form1.Get<TextBox>("Text3").Text());
  if (C > 10000000) return Reject(Form1, "NUMBERS TOO LARGE");
  if (Floor(C) != C || C < 1) return Reject(Form1, "C MUST BE INTEGER > 0");

  // The x for which y = (C - A*x) / B is a positive whole number, found by
  // congruence instead of trying every x; the lines are the same, in the
  // same order. Up to ten million of them: the list makes each line from
  // its solution when it shows it.
  const auto a = static_cast<std::int64_t>(A), b = static_cast<std::int64_t>(B),
             c = static_cast<std::int64_t>(C);
  const Solutions solutions = PositiveSolutions(a, b, c);
  if (solutions.count > 0) {
    found = 1;
    List1.AddItems(static_cast<std::size_t>(solutions.count),
                   [solutions, a, b, c](std::size_t row, std::string& line) {
                     const std::int64_t x = solutions.X(row);
                     SolutionLine(x, (c - a * x) / b, line);
                   });
  }
  if (found == 0) List1.AddItem(" NO POSITIVE SOLUTION");
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "Text3", "List1"}); }

}  // namespace tools::zeph

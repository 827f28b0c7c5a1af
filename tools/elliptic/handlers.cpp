#include "tools/elliptic/handlers.h"

#include <string_view>

#include "forms/form.h"
#include "runtime/runtime.h"
#include "tools/elliptic/mordell.h"

namespace tools::elliptic {

using namespace toolbox;

namespace {

// Every rejection empties both input boxes, whichever value failed.
void Reject(Form& Form1, std::string_view message) { Refuse(Form1, message, {"Text1", "Text2"}); }

}  // namespace

void RunClick(Form& Form1) {
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  double found = 0;
  const double K = ValueOfText(Form1.Get<TextBox>("Text1").Text());
  if (Floor(K) != K || K < 1) return Reject(Form1, "K MUST BE AN INTEGER > 0");
  if (K > 100000) return Reject(Form1, "K TOO LARGE");
  const double L = ValueOfText(Form1.Get<TextBox>("Text2").Text());
  if (L > 1000000) return Reject(Form1, "L MAX. = 1000000");
  if (Floor(L) != L || L < 1) return Reject(Form1, "L MUST BE AN INTEGER > 0");

  // For each A with A*A > K, the B whose cube is A*A - K, if there is one;
  // found by whole-number steps rather than a rounded cube root each time.
  for (const auto& [A, B] : Solutions(static_cast<std::int64_t>(K), static_cast<std::int64_t>(L))) {
    found = 1;
    List1.AddItem(NumberText(K) + "    =    " + NumberText(static_cast<double>(A)) + "^2" +
                  "    -    " + NumberText(static_cast<double>(B)) + "^3");
  }
  if (found == 0) List1.AddItem(" NO SOLUTION UP TO A =" + NumberText(L));
  List1.AddItem(" ");
  List1.AddItem(" DONE !");
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "List1"}); }

}  // namespace tools::elliptic

#include "tools/hypoten/handlers.h"

#include <string_view>

#include "forms/form.h"
#include "runtime/runtime.h"
#include "tools/hypoten/triple.h"

namespace tools::hypoten {

using namespace toolbox;

namespace {

// Every rejection empties both input boxes, whichever value failed.
void Reject(Form& Form1, std::string_view message) { Refuse(Form1, message, {"Text1", "Text2"}); }

}  // namespace

void RunClick(Form& Form1) {
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  const double M = ValueOfText(Form1.Get<TextBox>("Text1").Text());
  if (Floor(M) != M || M < 1) return Reject(Form1, "M MUST BE INTEGER > 0");
  const double N = ValueOfText(Form1.Get<TextBox>("Text2").Text());
  if (N >= M) return Reject(Form1, "N MUST BE < M");
  if (Floor(N) != N || N < 1) return Reject(Form1, "N MUST BE INTEGER > 0");

  // M has no upper bound: the terms are exact whole numbers of any size, shown
  // as plain digits, so none overflows to an infinity or rounds from 2^53 on.
  const Triple triple = EuclidTriple(M, N);
  List1.AddItem("    " + triple.a + "^2   =    " + triple.b + "^2   + " + triple.c + "^2");
}

void ClearClick(Form& Form1) {
  Form1.Get<TextBox>("Text1").SetText("");
  Form1.Get<TextBox>("Text2").SetText("");
  Form1.Get<ListBox>("List1").Clear();
}

void ExitClick(Form&) { EndProgram(); }

}  // namespace tools::hypoten

#include "tools/binomrow/handlers.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "forms/credit.h"
#include "forms/form.h"
#include "runtime/runtime.h"
#include "suite/suite.h"
#include "tools/binomrow/binomial.h"

namespace tools::binomrow {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& txtRow = Form1.Get<TextBox>("txtRow");
  auto& txtDisp = Form1.Get<TextBox>("txtDisp");

  txtDisp.SetText("");
  // A value that rounds outside the 16-bit range is held at its edge, which
  // fails the rule its sign points to (40000 is too large, -40000 below 1),
  // where ToInt16 alone would overflow. Inside the range nothing changes.
  const std::int16_t N = ToInt16(std::clamp(ValueOfText(txtRow.Text()), -32768.0, 32767.0));
  if (N < 1) return Refuse(Form1, "N MUST BE INTEGER > 0", {"txtRow"});
  if (N > 50) return Refuse(Form1, "NUMBER TOO LARGE !", {"txtRow"});
  txtDisp.SetAlignment(N <= 10 ? 2 : 0);
  // The row is built aside and shown once: the box lays its text out anew on
  // every change.
  std::string row;
  for (double i : CountedLoop(0, N)) {
    if (i == 0) {
      row += "  " + std::string("1");
      continue;
    }
    const std::int16_t NMinusI = ToInt16(N - i);
    // The factorials are exact integers: with doubles, rows from 23 on miss
    // some coefficients (95548244.9999999 in row 41).
    row += "  " + CoefficientText(N, NMinusI, static_cast<int>(i));
  }
  txtDisp.SetText(row);
}

void ClearClick(Form& Form1) { Empty(Form1, {"txtRow", "txtDisp"}); }

// The credit: the suite's name, three blanks, then its version and licence.
void AboutClick(Form&) {
  ShowMessage(std::string(kToolboxName) + "   version " + std::string(kToolboxVersion) + ", " +
              std::string(kToolboxLicence) + " licence");
}

}  // namespace tools::binomrow

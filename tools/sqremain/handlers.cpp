#include "tools/sqremain/handlers.h"

#include <cstdint>

#include "forms/form.h"
#include "numbers/primes.h"
#include "panel/prime_list.h"
#include "runtime/runtime.h"
#include "tools/sqremain/residues.h"

namespace tools::sqremain {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& List2 = Form1.Get<ListBox>("List2");
  auto& List3 = Form1.Get<ListBox>("List3");

  const double P = ValueOfText(Text1.Text());
  if (P > 10000) return Refuse(Form1, "NUMBER TOO LARGE !", {"Text1"});
  if (P < 2 || Floor(P) != P) return Refuse(Form1, "INPUT A PRIME NUMBER !", {"Text1"});
  // Trial division by every k from 2 to the root rejects exactly the
  // composites, which the shared table finds as well.
  if (!IsPrimeValue(P)) return Refuse(Form1, "IT IS NOT A PRIME NUMBER !", {"Text1"});

  // The residues in increasing order, then every other number below P; the
  // lists keep what earlier runs appended.
  const Residues found = ResiduesOf(static_cast<std::uint32_t>(P));
  for (const std::uint32_t r : found.residues) List2.AddItem(PlainNumberText(r));
  for (const std::uint32_t n : found.nonResidues) List3.AddItem(NumberText(n));
  // P = 2 has no non-residue: the box is emptied rather than left showing
  // the answer for an earlier prime.
  Text2.SetText(found.nonResidues.empty() ? "" : NumberText(found.nonResidues.front()));
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "List1", "List2", "List3", "Text2"}); }

void PrimeListClick(Form& Form1) { FillPrimeList(Form1.Get<ListBox>("List1"), 3, 10000, "   "); }

}  // namespace tools::sqremain

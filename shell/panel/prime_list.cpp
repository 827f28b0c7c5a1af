#include "panel/prime_list.h"

#include <cstddef>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "runtime/runtime.h"

namespace toolbox {

namespace {

// composite[n / 2] for every odd n up to last: whether some odd number from 3
// to the root of n divides it, the test the panel's trial division makes.
std::vector<bool> OddComposites(std::size_t last) {
  std::vector<bool> composite(last / 2 + 1, false);
  for (std::size_t i = 3; i * i <= last; i += 2) {
    if (composite[i / 2]) continue;
    for (std::size_t m = i * i; m <= last; m += 2 * i) composite[m / 2] = true;
  }
  return composite;
}

}  // namespace

void FillPrimeList(ListBox& list, double first, double end, std::string_view prefix) {
  list.Clear();
  const std::vector<bool> composite = OddComposites(static_cast<std::size_t>(Floor(end)));
  std::string item(prefix);
  for (double n : CountedLoop(first, end, 2)) {
    if (composite[static_cast<std::size_t>(n) / 2]) continue;
    item.resize(prefix.size());
    item += NumberText(n);
    list.AddItem(item);
  }
}

}  // namespace toolbox

#include "panel/prime_list.h"

#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace toolbox {

void FillPrimeList(ListBox& list, double first, double end, std::string_view prefix) {
  list.Clear();
  // Trying the odd numbers from 3 to the root of each candidate rejects
  // exactly the odd composites, which the shared table leaves out as well.
  std::string item(prefix);
  for (const std::uint32_t n :
       PrimesBetween(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(Floor(end)))) {
    item.resize(prefix.size());
    item += NumberText(n);
    list.AddItem(item);
  }
}

}  // namespace toolbox

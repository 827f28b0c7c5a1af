#include "panel/prime_list.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "forms/controls.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace toolbox {

void FillPrimeList(ListBox& list, double first, double end, std::string_view prefix) {
  list.Clear();
  // Trying the odd numbers from 3 to the root of each candidate rejects
  // exactly the odd composites, which the shared table leaves out as well.
  // One line for each prime, made from the table when the list shows it.
  const std::span<const std::uint32_t> primes =
      PrimesBetween(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(Floor(end)));
  list.AddItems(primes.size(),
                [primes, prefix = std::string(prefix)](std::size_t row, std::string& item) {
                  item = prefix + NumberText(primes[row]);
                });
}

}  // namespace toolbox

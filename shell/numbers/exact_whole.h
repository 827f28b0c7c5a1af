#pragma once

// A whole number of at least 1 read exactly as typed, with the bound on its
// digits and the messages that refuse it, for the tools whose inputs pass
// what a double holds. Plain arithmetic, no controls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/exact_decimal.h"

namespace toolbox {

// The most digits such an input may have: with a thousand, the tools answer
// at once.
inline constexpr std::int64_t kMaxWholeDigits = 1000;

struct ExactWhole {
  ExactDecimal value;                  // the number typed (ExactValueOfText)
  std::optional<std::string> refusal;  // why it is refused, when it is
};

// The number at the start of `text`, refused, in this order, when it is not
// a whole number of at least 1 ("A MUST BE INTEGER > 0" for the name "A") or
// has more than kMaxWholeDigits digits ("A MUST HAVE AT MOST 1000 DIGITS").
ExactWhole ReadExactWhole(std::string_view text, std::string_view name);

}  // namespace toolbox

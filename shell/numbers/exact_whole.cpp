/*
 * Turns typed text into an exact number, with a message when a check refuses it.
 */
#include "numbers/exact_whole.h"

namespace toolbox {

static_assert(kMaxWholeDigits == 1000, "the message below names the bound");

ExactWhole ReadExactWhole(std::string_view text, std::string_view name) {
  ExactWhole whole{.value = ExactValueOfText(text)};
  // 0 or 2.5 stops here, so IntegerDigits sees only positive integers.
  if (!whole.value.IsInteger() || whole.value < 1) {
    whole.refusal = std::string(name) + " MUST BE INTEGER > 0";
  } else if (whole.value.IntegerDigits() > kMaxWholeDigits) {
    whole.refusal = std::string(name) + " MUST HAVE AT MOST 1000 DIGITS";
  }
  // value stays filled even when refusal is set.
  return whole;
}

}  // namespace toolbox

// Any text read as a number. ValueOfText never fails and never gives NaN;
// NumberOfText either refuses the text with TypeMismatch or gives the value
// ValueOfText gives; and an accepted text means what the C library's strtod
// makes of it, with values past the largest double held at the largest.
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "check.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = toolbox::ValueOfText(text);
  FUZZ_CHECK(!std::isnan(value), "ValueOfText(\"" + text + "\")");

  double whole = 0;
  try {
    whole = toolbox::NumberOfText(text);
  } catch (const toolbox::TypeMismatch&) {
    return 0;
  }
  FUZZ_CHECK(whole == value, "NumberOfText and ValueOfText differ on \"" + text + "\"");

  // The text is a decimal number: strtod reads it the same way, apart from
  // the overflow rule. A text with a NUL inside cannot be a number.
  FUZZ_CHECK(text.find('\0') == std::string::npos, "NUL accepted");
  double expected = std::strtod(text.c_str(), nullptr);
  if (std::isinf(expected)) expected = std::copysign(DBL_MAX, expected);
  FUZZ_CHECK(whole == expected, "strtod reads \"" + text + "\" otherwise");
  return 0;
}

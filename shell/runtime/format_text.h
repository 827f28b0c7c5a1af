#pragma once

#include <string>
#include <string_view>

namespace toolbox {

// A number as text by a pattern: "0" is a digit that always shows (leading
// zeros included), "#" a digit that shows only when significant, "." the
// decimal point, "\x" the literal x; any other character stands for itself.
// Digits beyond the pattern's integer places go before its first place.
std::string FormatText(double value, std::string_view pattern);

}  // namespace toolbox

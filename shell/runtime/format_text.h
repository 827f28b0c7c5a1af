#pragma once

#include <string>
#include <string_view>

namespace toolbox {

// A number as text by a pattern: "0" is a digit that always shows (leading
// zeros included), "#" a digit that shows only when significant, "." the
// decimal point, "\x" the literal x; any other character stands for itself.
// Digits beyond the pattern's integer places go before its first place.
// The value is rounded half away from zero at the last fraction place, on its
// exact decimal expansion (0.125 with "0.00" is "0.13", -0.5 with "0" is "-1",
// 1E22 with "0.0" is "10000000000000000000000.0"). A value that is not a number
// is "NAN", an infinity "INF" or "-INF", whatever the pattern.
std::string FormatText(double value, std::string_view pattern);

}  // namespace toolbox

#pragma once

#include <string>

namespace tools::hypoten {

// The picture of Picture1: a bust of a bearded man of antiquity in black and
// white, drawn as vectors: 214 x 260 pixels, of which the box shows its top
// left 213 x 237.
const std::string& PortraitSvg();

}  // namespace tools::hypoten

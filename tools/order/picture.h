#pragma once

#include <string>

namespace tools::order {

// The fixed picture of Picture1: what the order of A modulo P is, why it
// divides P - 1, and what a primitive root is. Black text on white, drawn to
// the box's inner area.
const std::string& ExplanationPicture();

}  // namespace tools::order

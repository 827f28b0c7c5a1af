#pragma once

#include <string>

namespace tools::sqrootmod {

// The fixed pictures of the form, black text on white, each drawn to its
// box's inner area: what the tool does (Picture1), and the heading above the
// two solutions (Picture2).
const std::string& ExplanationPicture();
const std::string& SolutionsHeadingPicture();

}  // namespace tools::sqrootmod

#pragma once

namespace tools::binomrow {

// The form's icon: icon.svg beside this file, built into the program.
extern const char* const kIconSvg;

}  // namespace tools::binomrow

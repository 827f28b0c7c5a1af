#pragma once

#include <string>
#include <string_view>

#include "suite/suite.h"

namespace toolbox {

// The credit line: the suite's name, the tool's own separator, and its date.
inline std::string Credit(std::string_view separator, std::string_view date) {
  return std::string(kToolboxName) + std::string(separator) + std::string(date);
}

}  // namespace toolbox

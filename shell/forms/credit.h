#pragma once

#include <string>
#include <string_view>

namespace toolbox {

// The toolbox's own name: it signs the credit line of every form, and is the
// application title of the tools that carry no name of their own.
inline constexpr std::string_view kToolboxName = "Number Theory Toolbox";

// The credit line: the name, the tool's own separator, and its date.
inline std::string Credit(std::string_view separator, std::string_view date) {
  return std::string(kToolboxName) + std::string(separator) + std::string(date);
}

}  // namespace toolbox

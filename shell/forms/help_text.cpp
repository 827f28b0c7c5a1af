#include "forms/help_text.h"

#include <map>

namespace toolbox {
namespace {

// Filled before main by the programs' help sources, read afterwards.
std::map<std::string_view, std::span<const HelpEntry>>& Registry() {
  static std::map<std::string_view, std::span<const HelpEntry>> registry;
  return registry;
}

}  // namespace

std::span<const HelpEntry> HelpOf(std::string_view tool) {
  const auto found = Registry().find(tool);
  return found == Registry().end() ? std::span<const HelpEntry>() : found->second;
}

namespace detail {

HelpRegistration::HelpRegistration(std::string_view tool, std::span<const HelpEntry> entries) {
  Registry()[tool] = entries;
}

}  // namespace detail

}  // namespace toolbox

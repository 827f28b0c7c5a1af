#pragma once

#include <string_view>
#include <vector>

#include "catalogue/catalogue_list.h"
#include "forms/description.h"

namespace toolbox {

// One deliverable as the list gives it, with its definition when it is
// built (nullptr until then).
struct CatalogueEntry : ProgramInfo {
  const ToolDefinition* definition;
};

// Every deliverable, in the order of the suite. For the driver, the tests,
// the benchmark and ./run's listing; no program includes it.
const std::vector<CatalogueEntry>& Catalogue();

// The definition of a built tool, or nullptr.
const ToolDefinition* FindTool(std::string_view name);

}  // namespace toolbox

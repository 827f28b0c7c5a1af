#pragma once

#include <string_view>
#include <vector>

#include "catalogue_list.h"
#include "forms/description.h"

namespace toolbox {

// One of the 27 deliverables: its name, what it answers, and its definition
// when it is built (nullptr until then); its subject and application title
// as the list gives them.
struct CatalogueEntry {
  const char* name;
  const char* summary;
  const ToolDefinition* definition;
  const char* subject;
  const char* title;
};

// Every deliverable, in the order of the suite. For the driver, the tests,
// the benchmark and ./run's listing; no program includes it.
const std::vector<CatalogueEntry>& Catalogue();

// The definition of a built tool, or nullptr.
const ToolDefinition* FindTool(std::string_view name);

}  // namespace toolbox

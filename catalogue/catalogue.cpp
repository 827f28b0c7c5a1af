// The catalogue with the definitions of the tools this build holds: for the
// driver, the tests and the benchmark.
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_built.h"

namespace toolbox {

const std::vector<CatalogueEntry>& Catalogue() {
  static const std::vector<CatalogueEntry> entries = [] {
    std::vector<CatalogueEntry> list;
    for (const ProgramInfo& program : Programs()) {
      list.push_back({program, detail::BuiltTool(program.name)});
    }
    return list;
  }();
  return entries;
}

const ToolDefinition* FindTool(std::string_view name) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.name == name) return entry.definition;
  }
  return nullptr;
}

}  // namespace toolbox

#pragma once

#include <string>
#include <vector>

namespace toolbox::testing {

// A Qt Linguist file as the tests read it: its contexts in the file's order,
// each with its messages.
struct TsMessage {
  std::string source;
  std::string translation;
  bool finished;  // neither unfinished, obsolete nor vanished, and not empty
};

struct TsContext {
  std::string name;
  std::vector<TsMessage> messages;
};

struct TsFile {
  std::vector<TsContext> contexts;
  std::string error;  // why the file could not be read; "" when it was

  // The context of that name, or nullptr.
  const TsContext* Find(const std::string& name) const;
  // The finished translation of SOURCE in CONTEXT, or "".
  std::string Translation(const std::string& context, const std::string& source) const;
};

TsFile ReadTsText(const std::string& xml);
TsFile ReadTsFile(const std::string& path);

}  // namespace toolbox::testing

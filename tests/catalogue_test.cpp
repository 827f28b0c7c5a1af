// The catalogue's list (generated from catalogue/programs.txt) against the
// tools it names: the launcher shows its captions and titles without
// linking a tool, so they must be the forms' own.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(Catalogue, CaptionsAndTitlesAreTheFormsOwn) {
  for (const toolbox::CatalogueEntry& entry : toolbox::Catalogue()) {
    if (entry.definition == nullptr) continue;
    EXPECT_EQ(entry.caption, Trimmed(entry.definition->form.caption)) << entry.name;
    EXPECT_EQ(entry.title, entry.definition->title) << entry.name;
    EXPECT_NE(std::string(entry.keywords), "") << entry.name;
  }
}

}  // namespace

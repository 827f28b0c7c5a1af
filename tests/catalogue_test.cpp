// The catalogue's list (generated from catalogue/programs.txt) against the
// tools it names: the launcher shows its captions and titles without
// linking a tool, so they must be the forms' own. And the programs' menu
// names, which a user tells the programs apart by, in English and in each
// language of the launcher's translations.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "ts_file.h"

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

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A name as a reader compares names: its letters and digits, in lower case
// (letters beyond ASCII as they stand).
std::string Compared(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (IsLetter(c) || (c >= '0' && c <= '9')) key += static_cast<char>(c | 0x20);
    if (static_cast<unsigned char>(c) >= 0x80) key += c;
  }
  return key;
}

// Characters, not bytes: UTF-8 continuation bytes are not counted.
std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (const char c : text) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return length;
}

// Title case: the first word and every word of two letters or more begin
// with a capital, but for the small words that join the others. A word is
// a run of letters, so the single letters of a formula (x, p) are free.
bool InTitleCase(std::string_view name) {
  static const std::set<std::string> kSmall = {"a",  "an", "and", "as", "at", "by",  "for",
                                               "in", "of", "on",  "or", "to", "the", "with"};
  bool first = true;
  for (std::size_t i = 0; i < name.size();) {
    if (!IsLetter(name[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < name.size() && IsLetter(name[end])) ++end;
    const std::string word(name.substr(i, end - i));
    const bool capital = word[0] >= 'A' && word[0] <= 'Z';
    if (!capital && (first || (word.size() > 1 && !kSmall.contains(word)))) return false;
    first = false;
    i = end;
  }
  return !first;
}

// What is wrong with the menu names of a list of programs: each fault names
// the program. Title case is English's alone.
std::vector<std::string> NameFaults(const std::vector<toolbox::ProgramInfo>& programs,
                                    bool english = true) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> seen;  // compared name -> program
  for (const toolbox::ProgramInfo& program : programs) {
    const std::string name = program.menu_name;
    const std::string who = std::string(program.name) + " (\"" + name + "\")";
    if (name.empty()) {
      faults.push_back(who + ": empty");
      continue;
    }
    if (Length(name) > 30) faults.push_back(who + ": over 30 characters");
    if (english && !InTitleCase(name)) faults.push_back(who + ": not in title case");
    if (Compared(name) == Compared(program.name)) faults.push_back(who + ": the file's name");
    const auto [at, fresh] = seen.emplace(Compared(name), program.name);
    if (!fresh) faults.push_back(who + ": like the name of " + at->second);
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(MenuNames, AreShortInTitleCaseUnlikeEachOtherAndUnlikeTheFileNames) {
  const std::vector<std::string> faults = NameFaults(toolbox::Programs());
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The same in each language, as the launcher and the desktop entries show
// them (translations/number-theory-toolbox_LANG.ts, context "catalogue").
TEST(MenuNames, AreShortAndUnlikeEachOtherInEachLanguage) {
  std::istringstream languages(TOOLBOX_LANGUAGES);
  for (std::string language; languages >> language;) {
    const auto file = toolbox::testing::ReadTsFile(
        SOURCE_DIR "/translations/number-theory-toolbox_" + language + ".ts");
    ASSERT_EQ(file.error, "") << language;
    std::vector<std::string> names;  // kept, as the list points into them
    names.reserve(toolbox::Programs().size());
    std::vector<toolbox::ProgramInfo> translated = toolbox::Programs();
    for (toolbox::ProgramInfo& program : translated) {
      names.push_back(file.Translation("catalogue", program.menu_name));
      program.menu_name = names.back().c_str();
    }
    const std::vector<std::string> faults = NameFaults(translated, false);
    EXPECT_TRUE(faults.empty()) << language << ":\n" << Joined(faults);
  }
}

// The rules find each kind of fault, in a list of two programs of which the
// second carries it.
struct NameFaultCase {
  const char* row;
  toolbox::ProgramInfo second;
  const char* fault;
};

// A failing row is named by its row, not by its bytes.
void PrintTo(const NameFaultCase& c, std::ostream* os) { *os << c.row; }

class MenuNameFaults : public ::testing::TestWithParam<NameFaultCase> {};

TEST_P(MenuNameFaults, AreFound) {
  const toolbox::ProgramInfo first{"test", "Primality Test", "", "", "", "", ""};
  const std::vector<std::string> faults = NameFaults({first, GetParam().second});
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_NE(faults[0].find(GetParam().fault), std::string::npos) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Planted, MenuNameFaults,
    ::testing::Values(
        NameFaultCase{"SameName", {"upstep", "Primality Test", "", "", "", "", ""}, "like"},
        NameFaultCase{
            "AlikeButForCaseAndSigns", {"upstep", "PRIMALITY-TEST", "", "", "", "", ""}, "like"},
        NameFaultCase{"TheFileName", {"upstep", "Upstep", "", "", "", "", ""}, "file's name"},
        NameFaultCase{"TheFileNameSpacedOut", {"two", "T.W.O.", "", "", "", "", ""}, "file's"},
        NameFaultCase{"LowerCaseWord", {"upstep", "Next prime", "", "", "", "", ""}, "title case"},
        NameFaultCase{"LowerCaseStart", {"upstep", "the Next Prime", "", "", "", "", ""}, "title"},
        NameFaultCase{"Empty", {"upstep", "", "", "", "", "", ""}, "empty"},
        NameFaultCase{"Long",
                      {"upstep", "The Smallest Prime Above a Number", "", "", "", "", ""},
                      "over 30"}),
    [](const ::testing::TestParamInfo<NameFaultCase>& info) {
      return std::string(info.param.row);
    });

TEST(MenuNames, TitleCaseLeavesFormulasAndSmallWordsAlone) {
  for (const char* name :
       {"Primes of x² - x + 41", "Prime Pairs p and 2p + 1", "The 3n + 1 Sequence",
        "Continued Fraction of √S", "Row of the Binomial Triangle"})
    EXPECT_TRUE(InTitleCase(name)) << name;
  EXPECT_EQ(Length("Continued Fraction of √S"), 24u);  // √ is three bytes, one character
}

}  // namespace

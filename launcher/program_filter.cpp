/*
 * Puts the query and the catalogue's texts through the same WordsOf, so both sides are lower case
 * before they are compared. MatchesQuery asks EntrySays about each word of the query in turn; that
 * tries the file name first, then the four descriptive texts, and stops at the first hit.
 */
#include "launcher/program_filter.h"

#include <algorithm>
#include <array>

namespace toolbox::launcher {

namespace {

bool IsWordCharacter(char c) {
  // Where char is signed, the bytes of a UTF-8 letter such as ä are negative; the cast keeps them
  // from ending a word.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         static_cast<unsigned char>(c) >= 0x80;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool AnyWordStartsWith(const std::vector<std::string>& words, std::string_view prefix) {
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& word) { return word.starts_with(prefix); });
}

// Whether the program's entry says WANTED: inside its file name, or at the
// start of a word of its menu name, summary, subject or search words, or of
// those SHOWN gives.
bool EntrySays(const ProgramInfo& program, std::string_view wanted,
               const std::function<std::string(const char* text)>& shown) {
  std::string name;
  for (const char* c = program.name; *c != '\0'; ++c) name += Lower(*c);
  if (name.find(wanted) != std::string::npos) return true;
  // None of the four may be null: WordsOf takes a string_view, which is measured up to the
  // terminator.
  const std::array fields = {program.menu_name, program.summary, program.subject, program.keywords};
  return std::any_of(fields.begin(), fields.end(), [&](const char* field) {
    return AnyWordStartsWith(WordsOf(field), wanted) ||
           (shown && AnyWordStartsWith(WordsOf(shown(field)), wanted));
  });
}

}  // namespace

std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (IsWordCharacter(c)) {
      word += Lower(c);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool MatchesQuery(const ProgramInfo& program, std::string_view query,
                  const std::function<std::string(const char* text)>& shown) {
  const std::vector<std::string> wanted = WordsOf(query);
  // With no words all_of is true, so a query of spaces or signs alone, such as "+", matches every
  // program too.
  return std::all_of(wanted.begin(), wanted.end(),
                     [&](const std::string& word) { return EntrySays(program, word, shown); });
}

}  // namespace toolbox::launcher

#include "launcher/program_filter.h"

#include <algorithm>

namespace toolbox::launcher {

namespace {

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool AnyWordStartsWith(const std::vector<std::string>& words, std::string_view prefix) {
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& word) { return word.starts_with(prefix); });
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

bool MatchesQuery(const ProgramInfo& program, std::string_view query) {
  const std::string name = [&] {
    std::string lower;
    for (const char* c = program.name; *c != '\0'; ++c) lower += Lower(*c);
    return lower;
  }();
  std::vector<std::string> words = WordsOf(program.summary);
  for (std::string& word : WordsOf(program.subject)) words.push_back(std::move(word));
  for (const std::string& wanted : WordsOf(query)) {
    if (name.find(wanted) == std::string::npos && !AnyWordStartsWith(words, wanted)) return false;
  }
  return true;
}

}  // namespace toolbox::launcher

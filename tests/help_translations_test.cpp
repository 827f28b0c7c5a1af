// The programs' help in every language the suite speaks: each language's
// file (translations/number-theory-toolbox-help_LANG.ts) holds, for each
// program, exactly the texts of its help file as the build reads them, and
// the help window's own texts; each is translated, and keeps every text the
// form shows in quotes as it stands (the forms are never translated, so the
// reader must find them there) and every %1. An unfinished text shows in
// English and stops no build: this test is what finds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "forms/help_text.h"
#include "ts_file.h"

namespace {

using toolbox::testing::TsContext;
using toolbox::testing::TsFile;
using toolbox::testing::TsMessage;

// What a file must translate: each context's texts, in order, once each.
using Texts = std::map<std::string, std::vector<std::string>>;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string Short(const std::string& text) {
  return "\"" + (text.size() > 50 ? text.substr(0, 47) + "..." : text) + "\"";
}

// What is wrong with FILE against the texts it must translate. A context
// named in SKIPPED (a program this build leaves out) is not looked at.
std::vector<std::string> TranslationFaults(const TsFile& file, const Texts& texts,
                                           const std::vector<std::string>& skipped = {}) {
  if (!file.error.empty()) return {"not read: " + file.error};
  std::vector<std::string> faults;
  for (const TsContext& context : file.contexts) {
    if (std::find(skipped.begin(), skipped.end(), context.name) != skipped.end()) continue;
    const auto wanted = texts.find(context.name);
    if (wanted == texts.end()) {
      faults.push_back(context.name + ": no program of that name");
      continue;
    }
    for (const TsMessage& message : context.messages) {
      const std::string where = context.name + ": " + Short(message.source);
      const auto& sources = wanted->second;
      if (std::find(sources.begin(), sources.end(), message.source) == sources.end()) {
        faults.push_back(where + " is no text of it");
        continue;
      }
      if (!message.finished) {
        faults.push_back(where + " is not translated");
        continue;
      }
      static const std::regex kQuoted("\"[^\"]*\"");
      for (auto it = std::sregex_iterator(message.source.begin(), message.source.end(), kQuoted);
           it != std::sregex_iterator(); ++it) {
        if (message.translation.find(it->str()) == std::string::npos)
          faults.push_back(where + " loses " + it->str());
      }
      static const std::regex kArgument("%[1-9]");
      for (auto it = std::sregex_iterator(message.source.begin(), message.source.end(), kArgument);
           it != std::sregex_iterator(); ++it) {
        if (message.translation.find(it->str()) == std::string::npos)
          faults.push_back(where + " loses " + it->str());
      }
    }
  }
  for (const auto& [name, sources] : texts) {
    const TsContext* context = file.Find(name);
    if (context == nullptr) {
      faults.push_back(name + ": missing");
      continue;
    }
    for (const std::string& source : sources) {
      const bool found = std::any_of(context->messages.begin(), context->messages.end(),
                                     [&](const TsMessage& m) { return m.source == source; });
      if (!found) faults.push_back(name + ": " + Short(source) + " has no message");
    }
  }
  return faults;
}

// The texts that the help window's source passes to tr(), each a run of
// string literals as the compiler joins them.
std::vector<std::string> WindowTexts(const std::string& path) {
  std::ifstream in(path);
  std::stringstream code;
  code << in.rdbuf();
  const std::string source = code.str();
  std::vector<std::string> texts;
  static const std::regex kCall("[^A-Za-z0-9_]tr\\(\\s*\"");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), kCall);
       it != std::sregex_iterator(); ++it) {
    std::size_t at = static_cast<std::size_t>(it->position() + it->length()) - 1;
    std::string text;
    while (at < source.size() && source[at] == '"') {
      for (++at; at < source.size() && source[at] != '"'; ++at) {
        if (source[at] == '\\') ++at;  // \" and \\ stand for themselves
        text += source[at];
      }
      at = source.find_first_not_of(" \t\r\n", at + 1);
    }
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  }
  return texts;
}

// Every program's help as this build reads it, and the window's texts; the
// programs with a help file that this build leaves out in SKIPPED.
Texts HelpTexts(std::vector<std::string>& skipped) {
  Texts texts;
  texts["HelpWindow"] = WindowTexts(SOURCE_DIR "/shell/forms/help_window.cpp");
  for (const auto& folder : std::filesystem::directory_iterator(TOOLS_DIR)) {
    const std::string name = folder.path().filename().string();
    if (!std::filesystem::exists(folder.path() / "help.txt")) continue;
    if (toolbox::FindTool(name) == nullptr) {
      skipped.push_back(name);
      continue;
    }
    std::vector<std::string>& sources = texts[name];
    for (const toolbox::HelpEntry& entry : toolbox::HelpOf(name)) {
      if (entry.kind == toolbox::HelpEntry::Kind::kCheck) continue;
      const std::string text(entry.text);
      if (std::find(sources.begin(), sources.end(), text) == sources.end()) sources.push_back(text);
    }
  }
  return texts;
}

class HelpTranslation : public ::testing::TestWithParam<std::string> {};

TEST_P(HelpTranslation, TranslatesEveryTextOfEveryHelpAndQuotesTheFormsTexts) {
  std::vector<std::string> skipped;
  const Texts texts = HelpTexts(skipped);
  ASSERT_GE(texts.at("HelpWindow").size(), 10u);  // the window's texts were found
  const std::string path =
      SOURCE_DIR "/translations/number-theory-toolbox-help_" + GetParam() + ".ts";
  const std::vector<std::string> faults =
      TranslationFaults(toolbox::testing::ReadTsFile(path), texts, skipped);
  EXPECT_TRUE(faults.empty()) << path << ": " << faults.size() << " faults\n" << Joined(faults);
}

std::vector<std::string> Languages() {
  std::vector<std::string> languages;
  std::istringstream list(TOOLBOX_LANGUAGES);
  for (std::string language; list >> language;) languages.push_back(language);
  return languages;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HelpTranslation, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// The rules find each kind of fault, in a file of one program that carries it.
struct FaultCase {
  const char* row;
  std::string messages;  // the <message> elements of the program's context
  const char* fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.row; }

std::string Message(const std::string& source, const std::string& translation,
                    const std::string& type = "") {
  return "<message><source>" + source + "</source><translation" +
         (type.empty() ? "" : " type=\"" + type + "\"") + ">" + translation +
         "</translation></message>";
}

const std::string kQuoted = "N is 91: \"NOT A PRIME\".";
const std::string kArgument = "%1 reads N.";
const std::string kQuotedKept = Message(kQuoted, "N ist 91: \"NOT A PRIME\".");
const std::string kArgumentKept = Message(kArgument, "%1 liest N.");

class HelpTranslationFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(HelpTranslationFaults, AreFound) {
  const Texts texts = {{"test", {kQuoted, kArgument}}};
  const std::string file =
      "<TS version=\"2.1\"><context><name>test</name>" + GetParam().messages + "</context></TS>";
  const std::vector<std::string> faults =
      TranslationFaults(toolbox::testing::ReadTsText(file), texts);
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_NE(faults[0].find(GetParam().fault), std::string::npos) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Planted, HelpTranslationFaults,
    ::testing::Values(
        FaultCase{"OtherQuotes", Message(kQuoted, "N ist 91: „NOT A PRIME“.") + kArgumentKept,
                  "loses \"NOT A PRIME\""},
        FaultCase{"QuoteTranslated",
                  Message(kQuoted, "N ist 91: \"KEINE PRIMZAHL\".") + kArgumentKept,
                  "loses \"NOT A PRIME\""},
        FaultCase{"LostArgument", kQuotedKept + Message(kArgument, "liest N."), "loses %1"},
        FaultCase{"Unfinished", kQuotedKept + Message(kArgument, "%1 liest N.", "unfinished"),
                  "not translated"},
        FaultCase{"Empty", kQuotedKept + Message(kArgument, ""), "not translated"},
        FaultCase{"Missing", kQuotedKept, "has no message"},
        FaultCase{"LeftOver", kQuotedKept + kArgumentKept + Message("N was 7.", "N war 7."),
                  "is no text of it"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.row); });

TEST(HelpTranslationFaults, AnUnknownProgramAndAMissingOneAreFound) {
  const Texts texts = {{"test", {}}};
  const std::vector<std::string> faults = TranslationFaults(
      toolbox::testing::ReadTsText("<TS><context><name>tset</name></context></TS>"), texts);
  EXPECT_EQ(faults, (std::vector<std::string>{"tset: no program of that name", "test: missing"}));
}

}  // namespace

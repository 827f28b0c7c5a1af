// Every program's help (tools/NAME/help.txt) against its form: it names the
// boxes a user types into as a screen reader names them, and the buttons and
// answers as the form shows them; it quotes every message the program's case
// table expects, exactly, and no other; and its worked example, run on the
// real form, shows what the example quotes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "driver/session.h"
#include "forms/form.h"
#include "forms/help_text.h"

namespace {

using namespace toolbox;
using Kind = HelpEntry::Kind;

std::vector<std::string> BuiltPrograms() {
  std::vector<std::string> names;
  for (const CatalogueEntry& entry : Catalogue())
    if (entry.definition != nullptr) names.emplace_back(entry.name);
  return names;
}

std::vector<std::string> Labels(std::string_view tool, Kind kind) {
  std::vector<std::string> labels;
  for (const HelpEntry& entry : HelpOf(tool))
    if (entry.kind == kind) labels.emplace_back(entry.label);
  return labels;
}

std::string CaseTable(const std::string& tool) {
  std::ifstream file(std::string(CASES_DIR) + "/" + tool + ".cases");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// What the case table's lines that begin with `command` give: the control a
// `type` line types into, the text a `message` line expects.
std::set<std::string> FromCaseTable(const std::string& tool, const std::string& command) {
  std::set<std::string> found;
  std::istringstream lines(CaseTable(tool));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(command + " ")) continue;
    const std::string rest = line.substr(command.size() + 1);
    if (command == "type") {
      found.insert(rest.substr(0, rest.find(' ')));
    } else {
      const QJsonArray value = QJsonDocument::fromJson(("[" + rest + "]").c_str()).array();
      found.insert(value.at(0).toString().toStdString());
    }
  }
  return found;
}

std::string SpokenName(const Control& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.Widget());
  return accessible == nullptr ? "" : accessible->text(QAccessible::Name).toStdString();
}

// What a dump shows as answers: the texts of the boxes, the lines of the
// lists and what the form and its pictures print; not the captions, which
// the form shows before any click.
std::vector<std::string> Answers(const QJsonObject& dump) {
  std::vector<std::string> out;
  const auto add = [&](const QJsonObject& object) {
    if (object["text"].isString()) out.push_back(object["text"].toString().toStdString());
    for (const char* key : {"items", "printed"})
      for (const QJsonValue& line : object[key].toArray())
        out.push_back(line.toString().toStdString());
  };
  add(dump["form"].toObject());
  for (const QJsonValue& control : dump["controls"].toArray()) add(control.toObject());
  return out;
}

class HelpTextOf : public ::testing::TestWithParam<std::string> {};

// One answer and one example; every box the case table types into is named
// by what a screen reader calls it, and every box, button and answer text
// the help names is one the form has.
TEST_P(HelpTextOf, NamesTheBoxesButtonsAndAnswersOfItsForm) {
  const std::string& tool = GetParam();
  const std::span<const HelpEntry> help = HelpOf(tool);
  ASSERT_FALSE(help.empty()) << "tools/" << tool << "/help.txt";
  std::map<Kind, int> count;
  for (const HelpEntry& entry : help) ++count[entry.kind];
  EXPECT_EQ(count[Kind::kAnswers], 1);
  EXPECT_EQ(count[Kind::kExample], 1);
  EXPECT_GE(count[Kind::kCheck], 1);

  FormHost host(*FindTool(tool), {});
  const std::vector<std::string> boxes = Labels(tool, Kind::kBox);
  std::set<std::string> textBoxes;
  for (const ObjectDescription& object : FindTool(tool)->form.objects)
    if (object.type == ObjectType::kTextBox)
      textBoxes.insert(SpokenName(*host.TheForm().Find(object.name)));
  for (const std::string& box : boxes)
    EXPECT_TRUE(textBoxes.contains(box)) << "no box of the form is named \"" << box << "\"";
  for (const std::string& typed : FromCaseTable(tool, "type")) {
    const std::string name = SpokenName(*host.TheForm().Find(typed));
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), name), boxes.end())
        << typed << " takes input, and the help has no box \"" << name << "\"";
  }

  std::set<std::string> captions;
  for (const ObjectDescription& object : FindTool(tool)->form.objects) {
    if (object.type == ObjectType::kCommandButton) captions.insert(object.caption);
    if (object.type == ObjectType::kMenu)
      captions.insert(std::regex_replace(object.caption, std::regex("&"), ""));
  }
  for (const std::string& button : Labels(tool, Kind::kButton))
    EXPECT_TRUE(captions.contains(button)) << "no button or menu item \"" << button << "\"";

  const std::string table = CaseTable(tool);
  for (const std::string& shows : Labels(tool, Kind::kShows))
    EXPECT_NE(table.find(shows), std::string::npos)
        << "the case table never sees the answer \"" << shows << "\"";
}

// The messages the help quotes are exactly those the case table expects of
// the form, blank for blank: none missing, none misquoted.
TEST_P(HelpTextOf, QuotesEveryMessageTheFormShows) {
  const std::string& tool = GetParam();
  const std::vector<std::string> quoted = Labels(tool, Kind::kMessage);
  const std::set<std::string> shown = FromCaseTable(tool, "message");
  for (const std::string& message : shown)
    EXPECT_NE(std::find(quoted.begin(), quoted.end(), message), quoted.end())
        << "the help does not quote \"" << message << "\"";
  for (const std::string& message : quoted)
    EXPECT_TRUE(shown.contains(message)) << "the form never shows \"" << message << "\"";
}

// The example's check lines, run through the driver on a fresh form, open no
// message box and leave on the form every text the example quotes.
TEST_P(HelpTextOf, WorksItsExampleOnTheForm) {
  const std::string& tool = GetParam();
  std::ostringstream out;
  {
    driver::Session session(*FindTool(tool), out);
    for (const HelpEntry& entry : HelpOf(tool)) {
      if (entry.kind != Kind::kCheck) continue;
      ASSERT_TRUE(session.Execute(std::string(entry.text))) << entry.text;
    }
    session.Execute("dump");
  }
  std::vector<std::string> shown;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const QJsonObject json = QJsonDocument::fromJson(line.c_str()).object();
    EXPECT_NE(json["event"].toString(), "message") << line;
    if (!json.contains("event")) shown = Answers(json);
  }
  ASSERT_FALSE(shown.empty());

  std::string example;
  for (const HelpEntry& entry : HelpOf(tool))
    if (entry.kind == Kind::kExample) example = entry.text;
  const std::regex quote("\"([^\"]+)\"");
  int quotes = 0;
  for (auto it = std::sregex_iterator(example.begin(), example.end(), quote);
       it != std::sregex_iterator(); ++it, ++quotes) {
    const std::string text = (*it)[1];
    const bool found = std::any_of(shown.begin(), shown.end(), [&](const std::string& s) {
      return s.find(text) != std::string::npos;
    });
    EXPECT_TRUE(found) << "the example quotes \"" << text << "\", which the form does not show";
  }
  EXPECT_GT(quotes, 0) << "the example quotes nothing the form shows";
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, HelpTextOf, ::testing::ValuesIn(BuiltPrograms()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace

// What a screen reader says on every form: the name of each box, list,
// picture and scroll bar, as a sighted user reads it off the form, and the
// text that a form or picture box prints.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/surface_widget.h"

namespace {

using namespace toolbox;

// Decides which objects must have a row in the table. An object of another type, such as a button,
// can be added to a form without one.
bool TakesInputOrShowsOutput(ObjectType type) {
  return type == ObjectType::kTextBox || type == ObjectType::kListBox ||
         type == ObjectType::kPictureBox || type == ObjectType::kVScrollBar;
}

// The name a control's table gives it: its own (Spoken), or the one the
// form's words give it (SpokenFromForm), which the table records so that a
// changed label, or a changed rule of naming, is seen here.
const std::string& TableName(const ObjectDescription& object) {
  return object.spoken.empty() ? object.spokenFromForm : object.spoken;
}

// What an assistive technology reads: the widget's accessible interface.
std::string Read(QWidget* widget, QAccessible::Text text) {
  // The interface belongs to Qt, so it is not deleted here.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  // A widget without an interface gives this text rather than an empty string, so that it cannot
  // pass the tests that expect an empty description.
  return accessible == nullptr ? std::string("(no accessible object)")
                               : accessible->text(text).toStdString();
}

// The programs of the catalogue that this build holds.
std::vector<std::string> BuiltPrograms() {
  std::vector<std::string> names;
  for (const CatalogueEntry& entry : Catalogue())
    if (entry.definition != nullptr) names.emplace_back(entry.name);
  return names;
}

// Every box, list, picture and scroll bar of a form is read by the name its
// table gives: a box is named by the label on its row, a list by its heading
// or by the button that fills it, and a control with neither by its table.
class SpokenNames : public ::testing::TestWithParam<std::string> {};

TEST_P(SpokenNames, NameEveryControlAsItsTableSays) {
  const ToolDefinition& tool = *FindTool(GetParam());
  FormHost host(tool, {});
  for (const ObjectDescription& object : tool.form.objects) {
    if (!TakesInputOrShowsOutput(object.type) || TableName(object).empty()) continue;
    const Control* control = host.TheForm().Find(object.name);
    ASSERT_NE(control, nullptr) << object.name;
    EXPECT_EQ(Read(control->Widget(), QAccessible::Name), TableName(object)) << object.name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, SpokenNames, ::testing::ValuesIn(BuiltPrograms()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

TEST(SpokenNameTable, HoldsEveryBoxListPictureAndScrollBarOfEveryProgram) {
  int named = 0;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    for (const ObjectDescription& object : entry.definition->form.objects) {
      const std::string where = std::string(entry.name) + " " + object.name;
      if (!TakesInputOrShowsOutput(object.type)) {
        // Labels, buttons and frames are read by their captions alone.
        EXPECT_EQ(object.spoken + object.spokenFromForm, "") << where << " is read by its caption";
        continue;
      }
      EXPECT_NE(TableName(object), "")
          << where << " has no spoken name in its table: give it .SpokenFromForm(...) with the "
          << "name its label gives it, or .Spoken(...) where no label names it";
      EXPECT_TRUE(object.spoken.empty() || object.spokenFromForm.empty())
          << where << " is named twice: .Spoken gives the name, so the form's is not read";
      ++named;
    }
  }
  EXPECT_GT(named, 0) << "no tool is built: no name was checked";
}

TEST(SpokenNames, ScrollBarsOfBoxesAndListsAreReadAsPartsOfThem) {
  // The first element spells out std::pair so that the type of the list can be deduced; the second
  // is converted to it.
  for (const auto& [tool, control] : {std::pair{"binomrow", "txtDisp"}, {"marwick", "List1"}}) {
    const ToolDefinition* definition = FindTool(tool);
    // Moves on instead of skipping the test, so the other tool is still checked.
    if (definition == nullptr) continue;
    FormHost host(*definition, {});
    auto* area = dynamic_cast<QAbstractScrollArea*>(host.TheForm().Find(control)->Widget());
    ASSERT_NE(area, nullptr) << tool;
    const std::string name = area->accessibleName().toStdString();
    // The expected name comes from the area itself, so without this check an area and bars that
    // all lack a name would agree and pass.
    EXPECT_FALSE(name.empty()) << tool;
    EXPECT_EQ(Read(area->horizontalScrollBar(), QAccessible::Name), name) << tool;
    EXPECT_EQ(Read(area->verticalScrollBar(), QAccessible::Name), name) << tool;
  }
}

// The form's window, which carries the text printed on the form.
QWidget* Window(FormHost& host) { return host.TheForm().SurfaceWidget()->window(); }

TEST(PrintedText, TheFactorsPrintedOnTheFormAreItsDescriptionUntilClear) {
  const ToolDefinition* tool = FindTool("decompose");
  if (tool == nullptr) GTEST_SKIP() << "decompose is not built";
  FormHost host(*tool, {});
  EXPECT_EQ(Read(Window(host), QAccessible::Description), "");
  // 360 = 2^3 * 3^2 * 5, so repeated factors must be written out one by one, in ascending order.
  host.Type("Text1", "360");
  host.Click("Command1");
  // The blank lines that place the factors below the labels are not read.
  EXPECT_EQ(Read(Window(host), QAccessible::Description), "2 * 2 * 2 * 3 * 3 * 5");
  // A prime is its own only factor. Running again without clearing also shows that the new result
  // replaces the factors of 360 instead of following them.
  host.Type("Text1", "97");
  host.Click("Command1");
  EXPECT_EQ(Read(Window(host), QAccessible::Description), "97");
  host.Click("Command2");
  EXPECT_EQ(Read(Window(host), QAccessible::Description), "");
}

TEST(PrintedText, EveryFractionIsReadWithItsQuotientWithoutThePaddingOfTheColumns) {
  const ToolDefinition* tool = FindTool("rootratio");
  if (tool == nullptr) GTEST_SKIP() << "rootratio is not built";
  FormHost host(*tool, {});
  host.Click("Command1");
  const QStringList lines =
      QString::fromStdString(Read(Window(host), QAccessible::Description)).split('\n');
  // Stops the test here if the count is wrong, because the lines below index into the list.
  ASSERT_EQ(lines.size(), 30);
  EXPECT_EQ(lines[0], "1 / 1 = 1");
  // Quotients carry 15 significant digits, the last one rounded: 17 / 12 = 1.41666... ends in 7.
  // The fractions fit the step from p / q to (p + 2q) / (p + q): 1/1, 3/2, 7/5, 17/12, 41/29,
  // 99/70, which puts 99 / 70 at index 5.
  EXPECT_EQ(lines[3], "17 / 12 = 1.41666666666667");
  EXPECT_EQ(lines[5], "99 / 70 = 1.41428571428571");
}

TEST(PrintedText, TheDigitsOfPiAreReadFromThePictureThatShowsThem) {
  const ToolDefinition* tool = FindTool("circlemeter");
  if (tool == nullptr) GTEST_SKIP() << "circlemeter is not built";
  FormHost host(*tool, {});
  host.Type("Text1", "30");
  host.Click("Command1");
  auto& picture = host.TheForm().Get<PictureBox>("Picture1");
  const QString text = QString::fromStdString(Read(picture.Widget(), QAccessible::Description));
  // Only the start is compared, because a computation time is part of the same text. Of the 30
  // digits asked for, the nine groups of three here cover the first 27.
  EXPECT_TRUE(text.startsWith("pi ~ 3. ...\n141 592 653 589 793 238 462 643 383 "))
      << text.toStdString();
  // The time differs from run to run, so only its caption is looked for.
  EXPECT_TRUE(text.contains("Computation time:")) << text.toStdString();
  // The inner area that the digits are printed on says the same.
  EXPECT_EQ(Read(picture.SurfaceWidget(), QAccessible::Description), text.toStdString());
  // Clearing must empty the description too, or a reader would go on hearing digits that are gone
  // from the picture.
  host.Click("Command3");
  EXPECT_EQ(Read(picture.Widget(), QAccessible::Description), "");
}

// The dump reports what a reader says, for case tables and scripts.
QJsonObject DumpedControl(const QJsonObject& dump, const char* name) {
  for (const QJsonValue& control : dump["controls"].toArray())
    if (control["name"] == name) return control.toObject();
  // A control missing from the dump gives an empty object. Its entries hold no string, so they
  // differ even from "" and the expectation fails.
  return {};
}

TEST(PrintedText, TheDumpReportsNamesAndPrintedTextAsReadersHearThem) {
  const ToolDefinition* tool = FindTool("circlemeter");
  if (tool == nullptr) GTEST_SKIP() << "circlemeter is not built";
  FormHost host(*tool, {});
  host.Type("Text1", "12");
  host.Click("Command1");
  const QJsonObject dump = QJsonDocument::fromJson(QByteArray::fromStdString(host.Dump())).object();
  EXPECT_EQ(DumpedControl(dump, "VScroll1")["accessibleName"], "DIGITS OF PI");
  // Buttons have no row in the table, so this also checks that a button's name reaches the dump.
  EXPECT_EQ(DumpedControl(dump, "Command1")["accessibleName"], "RUN");
  // Twelve digits make exactly four groups of three.
  EXPECT_TRUE(DumpedControl(dump, "Picture1")["accessibleText"].toString().startsWith(
      "pi ~ 3. ...\n141 592 653 589"));
  // Picture2 shares the spoken name of Picture1, but the digits are reported for Picture1 alone.
  // The form's own text stays empty as well, since what is printed in a picture does not count as
  // printed on the form.
  EXPECT_EQ(DumpedControl(dump, "Picture2")["accessibleText"], "");
  EXPECT_EQ(dump["form"]["accessibleText"], "");
}

}  // namespace

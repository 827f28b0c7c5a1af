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
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/surface_widget.h"

namespace {

using namespace toolbox;

// Each row serves two tests: one opens the tool and compares the control's accessible name with
// the row, the other matches the tool and control pairs against the catalogue in both directions.
// A new box, list, picture or scroll bar therefore needs a row here, and a removed or renamed one
// must have its row changed.
struct SpokenName {
  const char* tool;
  const char* control;
  const char* name;
};

// One row per control that takes input or shows output, in every program.
// A box is named by the label on its row, a list by its heading or by the
// button that fills it, and a control with neither by its table.
const SpokenName kSpokenNames[] = {
    {"test", "Text1", "N ="},
    {"test", "Text2", "RESULT"},
    {"upstep", "Text1", "N ="},
    {"upstep", "Text2", "UPSTEP (N) ="},
    {"decompose", "Text1", "N ="},
    {"pairscan", "Text1", "N ="},
    {"pairscan", "List1", "20 TWIN PRIMES AFTER N:"},
    {"zelphine", "Text1", "A ="},
    {"zelphine", "Text2", "B ="},
    {"zelphine", "List1", "ZELPHINE GERMAIN NUMBERS"},
    {"desert", "Text1", "A ="},
    {"desert", "Text2", "B ="},
    {"desert", "Text3", "LARGEST INTERVAL"},
    {"sweeper", "Text1", "LOWER LIMIT ="},
    {"sweeper", "Text2", "UPPER LIMIT ="},
    {"sweeper", "Text3", "PRIME NUMBERS IN THE RANGE ="},
    {"sweeper", "List1", "FIND PRIME NUMBERS"},
    {"fortyone", "Text1", "A ="},
    {"fortyone", "Text2", "B ="},
    {"fortyone", "Text3", "NUMBER OF PRIMES IN THE RANGE A-B ="},
    {"fortyone", "List1", "VALUES OF X^2 - X + 41"},
    {"brenholt", "Text1", "INPUT AN EVEN NUMBER:"},
    {"brenholt", "List1", "SUMS OF TWO PRIMES"},
    {"exprem", "Text1", "A ="},
    {"exprem", "Text2", "B ="},
    {"exprem", "Text4", "C ="},
    {"exprem", "Text3", "A^B MOD C ="},
    {"order", "Picture1", "ORDER OF A MODULO P (PRIME NUMBER) :"},
    {"order", "Text1", "A ="},
    {"order", "Text2", "P ="},
    {"order", "Text3", "ORDER OF A MODULO P ="},
    {"order", "Text4", "PRIMITIVE ROOT"},
    {"order", "List1", "CLICK FOR PRIME NUMBERS"},
    {"sqremain", "Text1", "Enter a prime number."},
    {"sqremain", "List1", "generates prime numbers"},
    {"sqremain", "List2", "QUADRATIC RESIDUES"},
    {"sqremain", "List3", "QUADRATIC NON RESIDUES"},
    {"sqremain", "Text2", "LEAST QUADRATIC NON RESIDUE ="},
    {"least", "Text1", "P ="},
    {"least", "Text2", "LEAST QUADRATIC NON RESIDUE ="},
    {"least", "Text3", "LEAST PRIMITIVE ROOT ="},
    {"least", "List1", "CLICK FOR PRIME NUMBERS"},
    {"sqrootmod", "Picture1", "QUADRATIC CONGRUENCE"},
    {"sqrootmod", "Text1", "A ="},
    {"sqrootmod", "Text2", "P ="},
    {"sqrootmod", "Text3", "RESULT"},
    {"sqrootmod", "Picture2", "SOLUTIONS OF X^2 \u2261 A (MODULO P)"},
    {"sqrootmod", "Text4", "X1 ="},
    {"sqrootmod", "Text5", "X2 ="},
    {"sqrootmod", "List1", "CLICK FOR PRIME NUMBERS"},
    {"sqrootmod", "List2", "MORE PRIME NUMBERS"},
    {"divisors", "Text1", "N ="},
    {"divisors", "List1", "PROPER DIVISORS"},
    {"divisors", "Text2", "NUMBER OF DIVISORS ="},
    {"divisors", "Text3", "SUM OF DIVISORS ="},
    {"amicable", "List1", "AMICABLE < 10000"},
    {"amicable", "List2", "10000 < AM. < 20000"},
    {"amicable", "List3", "20000 < AM. < 70000"},
    {"amicable", "List4", "70000 < AM. < 100000"},
    {"aliquot", "Text1", "ENTER THE STARTING NUMBER :"},
    {"aliquot", "List1", "ALIQUOT SEQUENCE"},
    {"aliquot", "Text2", "RESULT"},
    {"twosquares", "Text1", "N ="},
    {"twosquares", "List1", "EQUATION N = X^2 + Y^2 N, X, Y INTEGERS :"},
    {"zeph", "Text1", "A ="},
    {"zeph", "Text2", "B ="},
    {"zeph", "Text3", "C ="},
    {"zeph", "List1", "POSITIVE SOLUTIONS:"},
    {"elliptic", "Text1", "K ="},
    {"elliptic", "Text2", "LIMIT FOR A"},
    {"elliptic", "List1", "SOLUTIONS"},
    {"hypoten", "Text1", "M ="},
    {"hypoten", "Text2", "N ="},
    {"hypoten", "List1", "CREATE PYTHAGOREAN TRIPLE"},
    {"hypoten", "Picture1", "PORTRAIT"},
    {"falvero", "List1", "FALVERO NUMBERS:"},
    {"marwick", "Text1", "N ="},
    {"marwick", "List1", "MARWICK SEQUENCE"},
    {"binomrow", "txtRow", "N ="},
    {"binomrow", "txtDisp", "N-TH ROW OF PASCAL'S TRIANGLE"},
    {"ladderroot", "Text1", "S"},
    {"ladderroot", "List1", "CONTINUED FRACTION"},
    {"circlemeter", "Text1", "NUMBER OF DIGITS YOU WANT TO CALCULATE (MAX. 10000) ="},
    {"circlemeter", "Picture2", "DIGITS OF PI"},
    {"circlemeter", "Picture1", "DIGITS OF PI"},
    {"circlemeter", "VScroll1", "DIGITS OF PI"},
};

// Decides which objects must have a row in the table. An object of another type, such as a button,
// can be added to a form without one.
bool TakesInputOrShowsOutput(ObjectType type) {
  return type == ObjectType::kTextBox || type == ObjectType::kListBox ||
         type == ObjectType::kPictureBox || type == ObjectType::kVScrollBar;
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

class SpokenNames : public ::testing::TestWithParam<SpokenName> {};

TEST_P(SpokenNames, NameTheControlAsItsFormReads) {
  const ToolDefinition* tool = FindTool(GetParam().tool);
  // A tool left out of the build skips its rows instead of failing them.
  if (tool == nullptr) GTEST_SKIP() << GetParam().tool << " is not built";
  // Every row gets a host of its own, so no name depends on what another row's test did to the
  // form.
  FormHost host(*tool, {});
  const Control* control = host.TheForm().Find(GetParam().control);
  ASSERT_NE(control, nullptr) << GetParam().control;
  EXPECT_EQ(Read(control->Widget(), QAccessible::Name), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, SpokenNames, ::testing::ValuesIn(kSpokenNames),
                         [](const ::testing::TestParamInfo<SpokenName>& info) {
                           // The test framework wants unique names made of letters, digits and
                           // underscores: the row of "order" and "List1" becomes order_List1. A
                           // repeated pair, or a tool name with a blank or hyphen, would be
                           // refused.
                           return std::string(info.param.tool) + "_" + info.param.control;
                         });

// Both sides are reduced to sets of keys such as "order List1", then each set is looked up in the
// other: the first pass finds controls without a row, the second finds rows without a control.
TEST(SpokenNameTable, HoldsEveryBoxListPictureAndScrollBarOfEveryProgram) {
  std::set<std::string> rows;
  for (const SpokenName& row : kSpokenNames) rows.insert(std::string(row.tool) + " " + row.control);
  std::set<std::string> controls;
  for (const CatalogueEntry& entry : Catalogue()) {
    // An entry without a definition has no form to list, so it asks for no rows.
    if (entry.definition == nullptr) continue;
    for (const ObjectDescription& object : entry.definition->form.objects) {
      if (TakesInputOrShowsOutput(object.type))
        controls.insert(std::string(entry.name) + " " + object.name);
    }
  }
  for (const std::string& control : controls)
    EXPECT_EQ(rows.count(control), 1u) << control << " has no row";
  for (const std::string& row : rows) {
    // The tool is what stands before the first blank, "order" in "order List1", which holds as
    // long as tool names contain no blank. Rows of a tool that is not found are passed over, since
    // its controls were never collected.
    const std::string tool = row.substr(0, row.find(' '));
    if (FindTool(tool) != nullptr) {
      EXPECT_EQ(controls.count(row), 1u) << row << " is no control";
    }
  }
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

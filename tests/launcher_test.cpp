// The launcher: which programs its filter lets through, where it looks for
// the programs, and its window worked from the keyboard. A recorder stands in
// for the real start, so no program is started.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "launcher/launcher_window.h"
#include "launcher/program_filter.h"
#include "launcher/program_locator.h"
#include "suite/suite.h"

namespace toolbox::launcher {
namespace {

std::vector<std::string> Matching(const std::string& query) {
  std::vector<std::string> names;
  for (const ProgramInfo& program : Programs()) {
    if (MatchesQuery(program, query)) names.push_back(program.name);
  }
  return names;
}

std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const ProgramInfo& program : Programs()) names.push_back(program.name);
  return names;
}

struct FilterCase {
  const char* label;
  const char* query;
  std::vector<std::string> expected;
};

class FilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, LetsThroughTheRightPrograms) {
  EXPECT_EQ(Matching(GetParam().query), GetParam().expected) << "query: " << GetParam().query;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, FilterTest,
    testing::Values(
        FilterCase{"twin_finds_the_twin_prime_pairs", "twin", {"pairscan"}},
        FilterCase{"case_does_not_matter", "TwIn", {"pairscan"}},
        FilterCase{"residue_finds_residues_and_non_residue", "residue", {"sqremain", "least"}},
        // A word prefix: "pi" is not found inside primes or primitive.
        FilterCase{"pi_finds_the_digits_of_pi_only", "pi", {"circlemeter"}},
        // modulo, mod and the subject modular arithmetic.
        FilterCase{"mod_finds_the_modular_programs",
                   "mod",
                   {"exprem", "order", "sqremain", "least", "sqrootmod"}},
        // Inside a name too: sqrootmod says root in its name only.
        FilterCase{"root_is_found_inside_names",
                   "root",
                   {"least", "sqrootmod", "ladderroot", "rootratio"}},
        FilterCase{"every_word_must_be_found", "square root", {"ladderroot", "rootratio"}},
        FilterCase{"ord_mod_is_the_order_alone", "ord mod", {"order"}},
        FilterCase{"symbols_separate_words", "x^2", {"fortyone", "sqrootmod", "twosquares"}},
        FilterCase{"digits_and_symbols", "3n+1", {"marwick"}},
        FilterCase{"the_subject_counts", "divisor", {"test", "divisors", "amicable", "aliquot"}},
        FilterCase{"prime_finds_the_prime_programs_and_the_prime_moduli",
                   "prime",
                   {"test", "upstep", "decompose", "pairscan", "zelphine", "desert", "sweeper",
                    "fortyone", "brenholt", "order", "sqremain", "least"}},
        // The title is the name again or the suite's own name: no part of the match.
        FilterCase{"the_suite_name_finds_nothing", "theory", {}},
        FilterCase{"an_unknown_word_finds_nothing", "zz", {}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.label); });

TEST(Filter, NoWordsLetEveryProgramThrough) {
  for (const char* query : {"", "   ", "^ + ("}) EXPECT_EQ(Matching(query), AllNames()) << query;
}

// The launcher cannot see the tools, so the list itself carries each title.
TEST(CatalogueList, TitlesAreThoseOfTheBuiltTools) {
  int built = 0;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    ++built;
    EXPECT_EQ(entry.definition->name, entry.name);
    EXPECT_EQ(entry.definition->title, entry.title) << entry.name;
  }
  EXPECT_GT(built, 0) << "no tool is built: the titles were checked against nothing";
}

TEST(CatalogueList, EveryProgramHasOneOfTheSubjectsInOrder) {
  const std::vector<const char*>& subjects = Subjects();
  std::set<std::string> names;
  std::size_t subject = 0;
  for (const ProgramInfo& program : Programs()) {
    EXPECT_TRUE(names.insert(program.name).second) << "twice: " << program.name;
    // The list runs through the subjects in order, each once.
    while (subject < subjects.size() && std::string(subjects[subject]) != program.subject) {
      ++subject;
    }
    ASSERT_LT(subject, subjects.size()) << program.name << " is out of order or has no subject";
    const std::string title = program.title;
    EXPECT_TRUE(title == program.name || title == kToolboxName) << program.name;
  }
  EXPECT_EQ(subject, subjects.size() - 1) << "a subject is left without programs";
  EXPECT_STREQ(Programs()[2].title, "Number Theory Toolbox");  // decompose
}

// A file standing in for a program; EXECUTABLE sets its permission to run.
void MakeProgram(const QString& path, bool executable = true) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n");
  file.close();
  QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
  if (executable) permissions |= QFile::ExeOwner;
  ASSERT_TRUE(file.setPermissions(permissions));
}

TEST(Locator, FindsExecutablesBesideTheLauncherInABuild) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString bin = root.filePath("bin");
  ASSERT_TRUE(QDir().mkpath(bin + "/desert"));  // a folder is no program
  MakeProgram(bin + "/test");
  MakeProgram(bin + "/upstep", false);
  const ProgramLocator locator = ProgramLocator::ForLauncherIn(bin);
  EXPECT_EQ(locator.Directory(), bin);
  EXPECT_EQ(locator.Find("test"), bin + "/test");
  EXPECT_EQ(locator.Find("upstep"), QString());
  EXPECT_EQ(locator.Find("desert"), QString());
  EXPECT_EQ(locator.Find("sweeper"), QString());
}

// Installed, bin/ holds the system's own test: the launcher must not take it
// for the program test.
TEST(Locator, InstalledLooksInLibexecOnly) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString bin = root.filePath("bin");
  const QString libexec = root.filePath("libexec/number-theory-toolbox");
  ASSERT_TRUE(QDir().mkpath(bin));
  ASSERT_TRUE(QDir().mkpath(libexec));
  MakeProgram(bin + "/test");
  MakeProgram(libexec + "/upstep");
  const ProgramLocator locator = ProgramLocator::ForLauncherIn(bin);
  EXPECT_EQ(QDir(locator.Directory()).canonicalPath(), QDir(libexec).canonicalPath());
  EXPECT_EQ(QFileInfo(locator.Find("upstep")).canonicalFilePath(),
            QFileInfo(libexec + "/upstep").canonicalFilePath());
  EXPECT_EQ(locator.Find("test"), QString());
}

// The window over a folder holding every program but least, with a recorder
// in place of the start.
class LauncherWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    for (const ProgramInfo& program : Programs()) {
      if (std::string(program.name) != "least") MakeProgram(folder_.filePath(program.name));
    }
    window_ = std::make_unique<LauncherWindow>(
        Programs(), ProgramLocator(folder_.path()),
        [this](const QString& executable, const QString& directory) {
          started_.emplace_back(executable, directory);
          return start_succeeds_;
        });
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  QLineEdit* Filter() { return window_->FilterField(); }
  void Type(const QString& text) { QTest::keyClicks(Filter(), text); }
  void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  QString Path(const char* name) { return folder_.filePath(name); }
  // A double-click on the chosen program: press and release, then the second press.
  void DoubleClickChoice() {
    QTreeWidget* list = window_->ProgramList();
    ASSERT_NE(list->currentItem(), nullptr);
    const QPoint centre = list->visualItemRect(list->currentItem()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
  }

  QTemporaryDir folder_;
  std::vector<std::pair<QString, QString>> started_;
  bool start_succeeds_ = true;
  std::unique_ptr<LauncherWindow> window_;
};

TEST_F(LauncherWindowTest, ListsEveryProgramUnderItsSubject) {
  QTreeWidget* list = window_->ProgramList();
  ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(Subjects().size()));
  std::size_t next = 0;
  for (int g = 0; g < list->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = list->topLevelItem(g);
    EXPECT_EQ(group->text(0).toLower(), QString(Subjects()[g]));
    for (int c = 0; c < group->childCount(); ++c, ++next) {
      ASSERT_LT(next, Programs().size());
      const ProgramInfo& program = Programs()[next];
      EXPECT_EQ(group->child(c)->text(0), program.name);
      EXPECT_EQ(group->child(c)->text(1), program.caption);
      EXPECT_TRUE(group->child(c)->text(2).startsWith(program.summary)) << program.name;
    }
  }
  EXPECT_EQ(next, Programs().size());
  EXPECT_EQ(window_->ShownPrograms().size(), static_cast<qsizetype>(Programs().size()));
}

TEST_F(LauncherWindowTest, FilterHasTheFocusAndNarrowsAsOneTypes) {
  EXPECT_EQ(QApplication::focusWidget(), Filter());
  Type("p");
  EXPECT_TRUE(window_->ShownPrograms().contains("circlemeter"));
  EXPECT_TRUE(window_->ShownPrograms().contains("test"));  // prime
  Type("i");
  EXPECT_EQ(window_->ShownPrograms(), QStringList{"circlemeter"});
  EXPECT_EQ(window_->ChosenProgram(), "circlemeter");
  // Escape gives the whole list back.
  Press(Qt::Key_Escape);
  EXPECT_EQ(Filter()->text(), QString());
  EXPECT_EQ(window_->ShownPrograms().size(), static_cast<qsizetype>(Programs().size()));
}

TEST_F(LauncherWindowTest, ReturnStartsTheFirstMatchAndTheWindowStaysOpen) {
  Type("twin");
  Press(Qt::Key_Return);
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].first, Path("pairscan"));
  EXPECT_EQ(started_[0].second, folder_.path());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Filter());
  EXPECT_TRUE(window_->StatusLine()->text().contains("pairscan"));
}

TEST_F(LauncherWindowTest, UpAndDownMoveThroughTheShownProgramsOnly) {
  Type("mod");  // exprem order sqremain least sqrootmod
  EXPECT_EQ(window_->ChosenProgram(), "exprem");
  Press(Qt::Key_Up);  // stays at the top
  EXPECT_EQ(window_->ChosenProgram(), "exprem");
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  EXPECT_EQ(window_->ChosenProgram(), "sqremain");
  Press(Qt::Key_PageDown);  // to the end, not beyond
  EXPECT_EQ(window_->ChosenProgram(), "sqrootmod");
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  Press(Qt::Key_Return);
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].first, Path("sqremain"));
  // A new query chooses its first match again.
  Press(Qt::Key_Escape);
  Type("prime");
  EXPECT_EQ(window_->ChosenProgram(), "test");
}

// The headers of the groups are passed over, in the list as from the filter.
TEST_F(LauncherWindowTest, KeyboardInTheListCrossesGroupsAndStarts) {
  Type("prime");  // ... brenholt, then order in the next group
  for (int i = 0; i < 8; ++i) Press(Qt::Key_Down);
  EXPECT_EQ(window_->ChosenProgram(), "brenholt");
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window_->ProgramList());
  Press(Qt::Key_Down);
  EXPECT_EQ(window_->ChosenProgram(), "order");
  Press(Qt::Key_Return);
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window_->StartButton());
  Press(Qt::Key_Space);
  ASSERT_EQ(started_.size(), 2u);
  EXPECT_EQ(started_[0].first, Path("order"));
  EXPECT_EQ(started_[1].first, Path("order"));
}

TEST_F(LauncherWindowTest, DoubleClickStartsTheProgram) {
  Type("desert");
  DoubleClickChoice();
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].first, Path("desert"));
}

TEST_F(LauncherWindowTest, AMissingProgramIsShownAsSuchAndNotStarted) {
  Type("least");
  ASSERT_EQ(window_->ChosenProgram(), "least");
  EXPECT_TRUE(window_->ProgramList()->currentItem()->text(2).endsWith("(not available)"));
  EXPECT_FALSE(window_->StartButton()->isEnabled());
  EXPECT_TRUE(window_->StatusLine()->text().contains("not available"));
  Press(Qt::Key_Return);
  DoubleClickChoice();
  EXPECT_TRUE(started_.empty());
  // A program that appears once the launcher is open is found when started.
  MakeProgram(Path("least"));
  Press(Qt::Key_Return);
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].first, Path("least"));
  EXPECT_TRUE(window_->StartButton()->isEnabled());
}

TEST_F(LauncherWindowTest, NothingMatchingStartsNothing) {
  Type("zz");
  EXPECT_TRUE(window_->ShownPrograms().isEmpty());
  EXPECT_EQ(window_->ChosenProgram(), QString());
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  EXPECT_TRUE(started_.empty());
  EXPECT_FALSE(window_->StartButton()->isEnabled());
  EXPECT_FALSE(window_->StatusLine()->text().isEmpty());
}

TEST_F(LauncherWindowTest, AFailedStartIsReported) {
  start_succeeds_ = false;
  Type("upstep");
  Press(Qt::Key_Return);
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_TRUE(window_->StatusLine()->text().contains("could not be started"));
}

// A screen reader reads the status line's message as its name (QLabel tells
// it of each new text when the label has no name of its own).
TEST_F(LauncherWindowTest, TheStatusLineIsReadWithItsMessage) {
  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window_->StatusLine());
  ASSERT_NE(status, nullptr);
  Type("zz");
  EXPECT_EQ(status->text(QAccessible::Name), "No program matches these words.");
  EXPECT_TRUE(window_->StatusLine()->accessibleName().isEmpty());
  Press(Qt::Key_Escape);
  Type("least");
  EXPECT_EQ(status->text(QAccessible::Name), window_->StatusLine()->text());
  EXPECT_TRUE(status->text(QAccessible::Name).contains("not available"));
}

TEST_F(LauncherWindowTest, EveryElementHasAnAccessibleName) {
  Type("t");  // the filter's clear button shows beside a text
  std::vector<QWidget*> buttons;
  for (QWidget* child : Filter()->findChildren<QWidget*>()) {
    if (child->isVisible()) buttons.push_back(child);
  }
  ASSERT_EQ(buttons.size(), 1u) << "the filter's clear button";
  for (QWidget* widget : std::vector<QWidget*>{window_.get(), Filter(), window_->ProgramList(),
                                               window_->StartButton(), buttons.front()}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << widget->metaObject()->className();
  }
  // Every focusable widget is one of those above.
  for (QWidget* widget : window_->findChildren<QWidget*>()) {
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
  }
}

}  // namespace
}  // namespace toolbox::launcher

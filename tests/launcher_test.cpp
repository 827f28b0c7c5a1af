// The launcher: its command line, which programs its filter lets through,
// where it looks for the programs, and its window worked from the keyboard.
// A recorder stands in for the real start, so no program is started.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "drawn_icon.h"
#include "launcher/command_line.h"
#include "launcher/launcher_window.h"
#include "launcher/program_filter.h"
#include "launcher/program_locator.h"
#include "launcher/text_cell_delegate.h"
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

// A failing row is named by its label and query, not by its bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << c.label << " (query \"" << c.query << "\")";
}

class FilterTest : public testing::TestWithParam<FilterCase> {
 public:
  // The programs the rows below name: each row's matches among them are
  // exactly its own, and a program added to the catalogue later is left to
  // rows of its own.
  static std::set<std::string> Known();
};

TEST_P(FilterTest, LetsThroughTheRightPrograms) {
  std::vector<std::string> known;
  for (const std::string& name : Matching(GetParam().query)) {
    if (Known().count(name)) known.push_back(name);
  }
  EXPECT_EQ(known, GetParam().expected) << "query: " << GetParam().query;
}

// Queries and what they find.
const std::vector<FilterCase> kFilterCases = {
    FilterCase{"twin_finds_the_twin_prime_pairs", "twin", {"pairscan"}},
    FilterCase{"case_does_not_matter", "TwIn", {"pairscan"}},
    FilterCase{
        "residue_finds_residues_and_non_residue", "residue", {"sqremain", "least", "sqrootmod"}},
    // A word prefix: "pi" is not found inside primes or primitive.
    FilterCase{"pi_finds_the_digits_of_pi_only", "pi", {"circlemeter"}},
    // modulo, mod and the subject modular arithmetic.
    FilterCase{"mod_finds_the_modular_programs",
               "mod",
               {"exprem", "order", "sqremain", "least", "sqrootmod"}},
    // Inside a name too: no word of sqrootmod's entry starts with "ootm".
    FilterCase{"inside_a_name", "ootm", {"sqrootmod"}},
    FilterCase{"root_is_found_inside_names",
               "root",
               {"order", "least", "sqrootmod", "ladderroot", "rootratio"}},
    FilterCase{"every_word_must_be_found", "square root", {"sqrootmod", "ladderroot", "rootratio"}},
    FilterCase{"ord_mod_is_the_order_alone", "ord mod", {"order"}},
    FilterCase{"symbols_separate_words", "x^2", {"fortyone", "sqrootmod", "twosquares"}},
    FilterCase{"digits_and_symbols", "3n+1", {"marwick"}},
    FilterCase{"the_subject_counts", "divisor", {"test", "divisors", "amicable", "aliquot"}},
    FilterCase{"prime_finds_the_prime_programs_and_the_prime_moduli",
               "prime",
               {"test", "upstep", "decompose", "pairscan", "zelphine", "desert", "sweeper",
                "fortyone", "brenholt", "order", "sqremain", "least", "sqrootmod"}},
    // The title is the name again or the suite's own name: no part of the match.
    FilterCase{"the_suite_name_finds_nothing", "theory", {}},
    // The desktop search words count too.
    FilterCase{"a_search_word_finds_its_program", "Collatz", {"marwick"}},
    FilterCase{"search_words_by_prefix", "pasc", {"binomrow"}},
    FilterCase{"a_search_word_beside_a_listed_one", "safe prime", {"zelphine"}},
    FilterCase{"another_search_word", "hypotenuse", {"hypoten"}},
    // Beside a word the list shows: hypoten's triangle is in its search words.
    FilterCase{"search_words_beside_the_list", "triangle", {"hypoten", "binomrow"}},
    // A word of the name a menu shows.
    FilterCase{"a_word_of_the_menu_name", "deserts", {"desert"}},
    FilterCase{"an_unknown_word_finds_nothing", "zz", {}},
    FilterCase{"the_equations_subject", "equation", {"twosquares", "zeph", "elliptic", "hypoten"}},
    FilterCase{"a_word_of_what_it_answers", "predecessors", {"falvero"}},
};

INSTANTIATE_TEST_SUITE_P(Queries, FilterTest, testing::ValuesIn(kFilterCases),
                         [](const testing::TestParamInfo<FilterCase>& info) {
                           return std::string(info.param.label);
                         });

std::set<std::string> FilterTest::Known() {
  std::set<std::string> known;
  for (const FilterCase& row : kFilterCases) known.insert(row.expected.begin(), row.expected.end());
  return known;
}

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
  const std::vector<SubjectInfo>& subjects = Subjects();
  std::set<std::string> names;
  std::size_t subject = 0;
  for (const ProgramInfo& program : Programs()) {
    EXPECT_TRUE(names.insert(program.name).second) << "twice: " << program.name;
    // The list runs through the subjects in order, each once.
    while (subject < subjects.size() && std::string(subjects[subject].name) != program.subject) {
      ++subject;
    }
    ASSERT_LT(subject, subjects.size()) << program.name << " is out of order or has no subject";
    const std::string title = program.title;
    EXPECT_TRUE(title == program.name || title == kToolboxName) << program.name;
  }
  EXPECT_EQ(subject, subjects.size() - 1) << "a subject is left without programs";
  const auto decompose = std::find_if(Programs().begin(), Programs().end(), [](const auto& p) {
    return std::string(p.name) == "decompose";
  });
  ASSERT_NE(decompose, Programs().end());
  EXPECT_STREQ(decompose->title, "Number Theory Toolbox");
}

struct CommandLineCase {
  const char* label;
  std::vector<const char*> arguments;
  Command::Action action;
  int status;       // the exit status, when the launcher ends at once
  const char* out;  // a text the standard output must hold ("" when empty)
  const char* err;  // the same for the error output
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.label; }

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, PrintsAndEndsOrGoesOn) {
  const CommandLineCase& c = GetParam();
  std::vector<const char*> argv = {"number-theory-toolbox"};
  argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
  std::ostringstream out, err;
  const Command command = ReadCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  EXPECT_EQ(command.action, c.action);
  if (c.action == Command::Action::kEnd) {
    EXPECT_EQ(command.status, c.status);
  }
  const auto holds = [](const std::string& text, const char* part) {
    return *part == '\0' ? text.empty() : text.find(part) != std::string::npos;
  };
  EXPECT_TRUE(holds(out.str(), c.out)) << out.str();
  EXPECT_TRUE(holds(err.str(), c.err)) << err.str();
}

const std::string kVersionLine = "number-theory-toolbox (" + std::string(kToolboxName) + ") " +
                                 std::string(kToolboxVersion) + "\n";
const std::string kLicenceLine = "Licence: " + std::string(kToolboxLicence) + "\n";
constexpr const char* kUsage =
    "Usage: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...\n";
constexpr Command::Action kEnd = Command::Action::kEnd;
constexpr Command::Action kWindow = Command::Action::kOpenWindow;
constexpr Command::Action kList = Command::Action::kListPrograms;

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        // help2man and the manual page's readers find the synopsis by "Usage:".
        CommandLineCase{"help_begins_with_the_usage", {"--help"}, kEnd, 0, kUsage, ""},
        CommandLineCase{"help", {"--help"}, kEnd, 0, "--version  print the version", ""},
        CommandLineCase{"short_help", {"-h"}, kEnd, 0, kUsage, ""},
        CommandLineCase{"version", {"--version"}, kEnd, 0, kVersionLine.c_str(), ""},
        CommandLineCase{
            "version_gives_the_licence", {"--version"}, kEnd, 0, kLicenceLine.c_str(), ""},
        CommandLineCase{"list", {"--list"}, kList, 0, "", ""},
        CommandLineCase{
            "unknown_option", {"--verbose"}, kEnd, 2, "", "unknown option: --verbose\n"},
        CommandLineCase{"unknown_option_gets_the_usage", {"-x"}, kEnd, 2, "", kUsage},
        CommandLineCase{"no_operand", {"test"}, kEnd, 2, "", "unexpected argument: test\n"},
        CommandLineCase{
            "one_option_only", {"--help", "--version"}, kEnd, 2, "", "too many arguments"},
        // Qt's standard options are Qt's, with one dash or two, and with our own.
        CommandLineCase{"qt_options",
                        {"-platform", "offscreen", "-style", "Fusion", "-reverse"},
                        kWindow,
                        0,
                        "",
                        ""},
        CommandLineCase{"qt_options_spelt_otherwise",
                        {"--platform", "xcb", "-style=Fusion"},
                        kWindow,
                        0,
                        "",
                        ""},
        CommandLineCase{
            "qt_option_beside_help", {"-platform", "xcb", "--help"}, kEnd, 0, kUsage, ""},
        CommandLineCase{"qt_option_beside_list", {"--list", "-display", ":1"}, kList, 0, "", ""},
        CommandLineCase{
            "a_qt_value_is_not_an_option", {"-qwindowtitle", "--list"}, kWindow, 0, "", ""},
        CommandLineCase{"qt_option_without_its_value",
                        {"-reverse", "-style"},
                        kEnd,
                        2,
                        "",
                        "a value must follow -style\n"}),
    [](const testing::TestParamInfo<CommandLineCase>& info) {
      return std::string(info.param.label);
    });

TEST(CommandLine, NoArgumentsOpenTheWindow) {
  const char* argv[] = {"number-theory-toolbox"};
  std::ostringstream out, err;
  EXPECT_EQ(ReadCommandLine(1, argv, out, err).action, kWindow);
  EXPECT_TRUE(out.str().empty() && err.str().empty());
}

TEST(CommandLine, ListsEveryProgramWithItsPathOrADash) {
  const std::vector<ProgramInfo> programs = {
      {"test", "Primality Test", "whether N is prime", "prime tests", "", "", ""},
      {"upstep", "Next Prime", "the smallest prime above N", "prime tests", "", "", ""}};
  std::ostringstream out;
  PrintProgramList(
      programs, [](const char* name) { return std::string(name) == "test" ? "/opt/n t/test" : ""; },
      out);
  EXPECT_EQ(out.str(),
            "test\tPrimality Test\tprime tests\twhether N is prime\t/opt/n t/test\n"
            "upstep\tNext Prime\tprime tests\tthe smallest prime above N\t-\n");
}

// The built launcher itself: --help, --version and --list need no display,
// and the statuses reach the shell.
TEST(CommandLine, TheLauncherAnswersWithoutADisplay) {
  const QString bin = QCoreApplication::applicationDirPath();
  const QString launcher = bin + "/number-theory-toolbox";
  ASSERT_TRUE(QFileInfo(launcher).isExecutable()) << launcher.toStdString();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  environment.insert("LANGUAGE", "en");  // --list in English, whatever the desktop's language
  const auto run = [&](const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(launcher, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
    return std::tuple(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                      process.readAllStandardOutput(), process.readAllStandardError());
  };
  const auto [help, help_out, help_err] = run({"--help"});
  EXPECT_EQ(help, 0);
  EXPECT_TRUE(help_out.startsWith(kUsage)) << help_out.toStdString();
  EXPECT_TRUE(help_err.isEmpty()) << help_err.toStdString();
  const auto [version, version_out, version_err] = run({"--version"});
  EXPECT_EQ(version, 0);
  EXPECT_EQ(version_out.toStdString(), kVersionLine + kLicenceLine);
  const auto [wrong, wrong_out, wrong_err] = run({"--nonsense"});
  EXPECT_EQ(wrong, 2);
  EXPECT_TRUE(wrong_out.isEmpty());
  EXPECT_TRUE(wrong_err.endsWith(kUsage)) << wrong_err.toStdString();
  // In a build the programs lie beside the launcher.
  const auto [list, list_out, list_err] = run({"--list"});
  EXPECT_EQ(list, 0);
  EXPECT_TRUE(list_err.isEmpty()) << list_err.toStdString();
  const QStringList lines = QString::fromUtf8(list_out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), static_cast<int>(Programs().size())) << list_out.toStdString();
  for (std::size_t i = 0; i < Programs().size(); ++i) {
    const ProgramInfo& program = Programs()[i];
    const QString built = bin + "/" + program.name;
    const QStringList expected = {program.name, QString::fromUtf8(program.menu_name),
                                  program.subject, program.summary,
                                  QFileInfo(built).isExecutable() ? built : "-"};
    EXPECT_EQ(lines[static_cast<int>(i)], expected.join('\t'));
  }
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

// Installed, the programs lie in the folder the build was configured with,
// relative to the launcher, and bin/ holds the system's own test: the
// launcher must not take it for the program test. Debian's layout, and
// Arch's, whose programs go to lib/.
class InstalledLocatorTest : public testing::TestWithParam<const char*> {};

TEST_P(InstalledLocatorTest, LooksInTheProgramsFolderOnly) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString bin = root.filePath("usr/bin");
  const QString programs = root.filePath(QString("usr/%1/number-theory-toolbox").arg(GetParam()));
  ASSERT_TRUE(QDir().mkpath(bin));
  ASSERT_TRUE(QDir().mkpath(programs));
  MakeProgram(bin + "/test");
  MakeProgram(programs + "/upstep");
  const ProgramLocator locator =
      ProgramLocator::ForLauncherIn(bin, QString("../%1/number-theory-toolbox").arg(GetParam()));
  EXPECT_EQ(QDir(locator.Directory()).canonicalPath(), QDir(programs).canonicalPath());
  EXPECT_EQ(QFileInfo(locator.Find("upstep")).canonicalFilePath(),
            QFileInfo(programs + "/upstep").canonicalFilePath());
  EXPECT_EQ(locator.Find("test"), QString());
}

INSTANTIATE_TEST_SUITE_P(Layouts, InstalledLocatorTest, testing::Values("libexec", "lib"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// The window over a folder holding every program but least, with a recorder
// in place of the start.
class LauncherWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // As the launcher's main names it: the window's icon is named so.
    QGuiApplication::setDesktopFileName("org.numbertheorytoolbox.toolbox");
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
    EXPECT_EQ(group->text(0).toLower(), QString(Subjects()[g].name));
    for (int c = 0; c < group->childCount(); ++c, ++next) {
      ASSERT_LT(next, Programs().size());
      const ProgramInfo& program = Programs()[next];
      EXPECT_EQ(group->child(c)->text(0), QString::fromUtf8(program.menu_name));
      EXPECT_EQ(group->child(c)->text(1), program.name);
      EXPECT_TRUE(group->child(c)->text(2).startsWith(program.summary)) << program.name;
    }
  }
  EXPECT_EQ(next, Programs().size());
  EXPECT_EQ(window_->ShownPrograms().size(), static_cast<qsizetype>(Programs().size()));
}

// Each subject's heading shows the subject's icon, and the window the
// suite's: the launcher's own where the desktop's icon theme has none, as
// here, before the first paint and after it, when the theme is looked up.
// The window carries its icon before it is first shown.
TEST_F(LauncherWindowTest, HeadingsShowTheirSubjectsIconsAndTheWindowTheSuites) {
  QTreeWidget* list = window_->ProgramList();
  const auto shows = [](const QIcon& icon, const QString& svg) {
    const QImage shown = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    return !icon.isNull() && test_icons::MostDifferent(shown, test_icons::Drawn(svg, 16)) <= 2;
  };
  for (const bool painted : {false, true}) {
    if (painted) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
      window_->repaint();
      QApplication::processEvents();
    }
    // On the window's frame from its first image, not only once the theme is read.
    EXPECT_TRUE(shows(window_->windowIcon(), ICONS_DIR "/../number-theory-toolbox.svg"))
        << (painted ? "painted" : "before the first paint");
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
      const QString svg = QString(ICONS_DIR "/number-theory-toolbox-%1.svg").arg(Subjects()[g].key);
      EXPECT_TRUE(shows(list->topLevelItem(g)->icon(0), svg))
          << Subjects()[g].key << (painted ? ", painted" : "");
      // A program's row has no icon: the heading's stands for its programs.
      EXPECT_TRUE(list->topLevelItem(g)->child(0)->icon(0).isNull());
    }
  }
}

// The rows are made when the window is first shown: showing it again (after
// a minimise, say) keeps them once each, with the filter and the choice.
TEST_F(LauncherWindowTest, ShowingAgainKeepsTheListAsItWas) {
  Type("mod");
  Press(Qt::Key_Down);
  const QStringList shown = window_->ShownPrograms();
  const QString chosen = window_->ChosenProgram();
  window_->hide();
  window_->show();
  EXPECT_EQ(window_->ProgramList()->topLevelItemCount(), static_cast<int>(Subjects().size()));
  EXPECT_EQ(window_->ShownPrograms(), shown);
  EXPECT_EQ(window_->ChosenProgram(), chosen);
  Filter()->clear();
  EXPECT_EQ(window_->ShownPrograms().size(), static_cast<qsizetype>(Programs().size()));
}

// Where a window manager frames the window first, the cells' lines are drawn
// ahead and copied by the first paint: the list looks the same to the pixel,
// the bold subjects, the greyed missing program and the chosen row included.
TEST_F(LauncherWindowTest, CellsCopiedFromTheirLinesLookAsCellsDrawnFromGlyphs) {
  QTreeWidget* list = window_->ProgramList();
  auto* cells = dynamic_cast<const TextCellDelegate*>(list->itemDelegate());
  ASSERT_NE(cells, nullptr);
  const QImage drawn = list->grab().toImage();
  cells->RenderLines(*list);
  EXPECT_GE(cells->KeptLines(), static_cast<int>(3 * Programs().size()));
  EXPECT_EQ(list->grab().toImage(), drawn);
  // Narrowed, the rows move up and copy their lines where they are now, as
  // a window that never drew them ahead shows the same rows.
  Type("prime");
  LauncherWindow other(Programs(), ProgramLocator(folder_.path()),
                       [](const QString&, const QString&) { return true; });
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QTest::keyClicks(other.FilterField(), "prime");
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  EXPECT_EQ(list->grab().toImage(), other.ProgramList()->grab().toImage());
}

TEST_F(LauncherWindowTest, FilterHasTheFocusAndNarrowsAsOneTypes) {
  EXPECT_EQ(QApplication::focusWidget(), Filter());
  Type("p");
  EXPECT_TRUE(window_->ShownPrograms().contains("circlemeter"));
  EXPECT_TRUE(window_->ShownPrograms().contains("test"));  // prime
  Type("i");
  EXPECT_EQ(window_->ShownPrograms(), QStringList{"circlemeter"});
  EXPECT_EQ(window_->ChosenProgram(), "circlemeter");
  // Escape gives the whole list back; the choice stays.
  Press(Qt::Key_Escape);
  EXPECT_EQ(Filter()->text(), QString());
  EXPECT_EQ(window_->ShownPrograms().size(), static_cast<qsizetype>(Programs().size()));
  EXPECT_EQ(window_->ChosenProgram(), "circlemeter");
}

// The rows the list shows, in order: each heading as shown, each program by
// its file name.
std::vector<std::string> ShownRows(const QTreeWidget& list) {
  const QTreeWidgetItem* row = nullptr;
  for (int g = 0; g < list.topLevelItemCount() && row == nullptr; ++g) {
    if (!list.topLevelItem(g)->isHidden()) row = list.topLevelItem(g);
  }
  std::vector<std::string> rows;
  for (; row != nullptr; row = list.itemBelow(row))
    rows.push_back(row->text(row->parent() != nullptr ? 1 : 0).toStdString());
  return rows;
}

// A subject's heading shows only with a program under it, and comes back
// with its programs.
TEST_F(LauncherWindowTest, AHeadingShowsOnlyAboveAProgramItHolds) {
  const struct {
    const char* query;
    std::vector<std::string> rows;
  } cases[] = {
      {"twin", {"Primes and factors", "pairscan"}},
      {"residue", {"Modular arithmetic", "sqremain", "least", "sqrootmod"}},
      {"divisor",
       {"Primes and factors", "test", "Divisors and aliquot sequences", "divisors", "amicable",
        "aliquot"}},
      {"pi", {"Sequences and expansions", "circlemeter"}},
      {"zz", {}},
  };
  for (const auto& c : cases) {
    Filter()->setText(c.query);
    EXPECT_EQ(ShownRows(*window_->ProgramList()), c.rows) << "query: " << c.query;
  }
  Filter()->clear();
  EXPECT_EQ(ShownRows(*window_->ProgramList()).size(), Programs().size() + Subjects().size());
}

// Wide enough for every program's entries, whatever the filter shows: the
// columns do not move as one types, nor when nothing matches.
TEST_F(LauncherWindowTest, ColumnsFitEveryEntryAndStayAsTheFilterChanges) {
  QTreeWidget* list = window_->ProgramList();
  const QFontMetrics metrics = list->fontMetrics();
  const auto widths = [&] {
    return std::vector<int>{list->columnWidth(0), list->columnWidth(1), list->columnWidth(2)};
  };
  const std::vector<int> opened = widths();
  for (const ProgramInfo& program : Programs()) {
    EXPECT_LE(list->indentation() + metrics.horizontalAdvance(QString::fromUtf8(program.menu_name)),
              opened[0])
        << program.menu_name;
    EXPECT_LE(metrics.horizontalAdvance(program.name), opened[1]) << program.name;
    EXPECT_LE(metrics.horizontalAdvance(QString(program.summary) + " (not available)"), opened[2])
        << program.summary;
  }
  for (const char* query : {"twin", "zz", "mod", ""}) {
    Filter()->setText(query);
    QApplication::processEvents();
    EXPECT_EQ(widths(), opened) << "query: " << query;
  }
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

// Whether the list shows ROW whole from its top to its bottom (in a window
// narrower than the columns, the list cuts every row at its side).
bool ShownWhole(const QTreeWidget& list, const QTreeWidgetItem* row) {
  const QRect rect = list.visualItemRect(row), shown = list.viewport()->rect();
  return rect.top() >= shown.top() && rect.bottom() <= shown.bottom();
}

// The rows the list shows whole, headings included, as the screen has them.
int RowsShownWhole(const QTreeWidget& list) {
  int whole = 0;
  for (const QTreeWidgetItem* row = list.topLevelItem(0); row != nullptr; row = list.itemBelow(row))
    whole += ShownWhole(list, row) ? 1 : 0;
  return whole;
}

// A page is the rows the list shows whole. PageDown takes the choice to the
// last program within a page below it, PageUp to the first within a page
// above (a heading takes a row but is no choice), so that no row goes by
// unseen; in a tall window, where the list shows every row, and in a short
// one.
TEST_F(LauncherWindowTest, PageDownAndPageUpMoveAPageOfTheRowsShownWhole) {
  QTreeWidget* list = window_->ProgramList();
  // The program that a page in one direction reaches: the farthest program
  // row among the next `page` rows, or the chosen one when there is none.
  const auto reached = [&](int page, bool down) {
    QString program = window_->ChosenProgram();
    const QTreeWidgetItem* row = list->currentItem();
    for (int i = 0; i < page; ++i) {
      row = down ? list->itemBelow(row) : list->itemAbove(row);
      if (row == nullptr) break;
      if (row->parent() != nullptr) program = row->text(1);
    }
    return program;
  };
  const QString first = Programs().front().name, last = Programs().back().name;
  for (const int height : {window_->height(), 200}) {
    window_->resize(window_->width(), height);
    QApplication::processEvents();
    const int page = RowsShownWhole(*list);
    SCOPED_TRACE(testing::Message() << "a page of " << page << " rows");
    ASSERT_EQ(window_->ChosenProgram(), first);
    for (const auto& [key, down, end] :
         {std::tuple(Qt::Key_PageDown, true, last), std::tuple(Qt::Key_PageUp, false, first)}) {
      for (int presses = 0; presses < 40 && window_->ChosenProgram() != end; ++presses) {
        const std::string expected = reached(page, down).toStdString();
        ASSERT_NE(expected, window_->ChosenProgram().toStdString());
        Press(key);
        ASSERT_EQ(window_->ChosenProgram().toStdString(), expected);
        EXPECT_TRUE(ShownWhole(*list, list->currentItem())) << "the chosen row is out of sight";
      }
      ASSERT_EQ(window_->ChosenProgram().toStdString(), end.toStdString());
    }
  }
  // The short window shows a few rows only.
  EXPECT_LT(RowsShownWhole(*list), 12);
}

// The headers of the groups are passed over, in the list as from the filter.
TEST_F(LauncherWindowTest, KeyboardInTheListCrossesGroupsAndStarts) {
  // "prime" shows the primes and, in the next group, the prime moduli: Down
  // goes from the last of the one group to the first of the other.
  Type("prime");
  const QStringList shown = window_->ShownPrograms();
  const auto subject = [](const QString& name) {
    for (const ProgramInfo& program : Programs()) {
      if (name == QLatin1String(program.name)) return std::string(program.subject);
    }
    return std::string();
  };
  qsizetype next = 1;
  while (next < shown.size() && subject(shown[next]) == subject(shown[0])) ++next;
  ASSERT_LT(next, shown.size()) << "\"prime\" shows one group only";
  for (qsizetype i = 1; i < next; ++i) Press(Qt::Key_Down);
  EXPECT_EQ(window_->ChosenProgram(), shown[next - 1]);
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window_->ProgramList());
  Press(Qt::Key_Down);
  const QString first = shown[next];
  EXPECT_EQ(window_->ChosenProgram(), first);
  Press(Qt::Key_Return);
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window_->StartButton());
  Press(Qt::Key_Space);
  ASSERT_EQ(started_.size(), 2u);
  EXPECT_EQ(started_[0].first, Path(first.toStdString().c_str()));
  EXPECT_EQ(started_[1].first, Path(first.toStdString().c_str()));
}

// After a double-click the list has the focus: typing goes on in the filter.
TEST_F(LauncherWindowTest, TypingInTheListGoesToTheFilter) {
  Type("prim");
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window_->ProgramList());
  QTest::keyClicks(window_->ProgramList(), "e Twi");  // Shift for the capital
  EXPECT_EQ(Filter()->text(), "prime Twi");
  EXPECT_EQ(QApplication::focusWidget(), Filter());
  EXPECT_EQ(window_->ShownPrograms(), QStringList{"pairscan"});
  Press(Qt::Key_Tab);
  Press(Qt::Key_Backspace);  // Backspace in the list edits the filter too
  EXPECT_EQ(Filter()->text(), "prime Tw");
  // Keys with Control keep their meaning in the list.
  Press(Qt::Key_Tab);
  QTest::keyClick(window_->ProgramList(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Filter()->text(), "prime Tw");
}

// Escape empties the filter from the list as from the filter field, and the
// chosen program stays chosen among all of them.
TEST_F(LauncherWindowTest, EscapeInTheListEmptiesTheFilterAndKeepsTheChoice) {
  Type("twin");
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window_->ProgramList());
  Press(Qt::Key_Escape);
  EXPECT_EQ(Filter()->text(), QString());
  EXPECT_EQ(window_->ShownPrograms().size(), static_cast<qsizetype>(Programs().size()));
  EXPECT_EQ(window_->ChosenProgram(), "pairscan");
  EXPECT_EQ(QApplication::focusWidget(), window_->ProgramList());
  Press(Qt::Key_Down);
  EXPECT_EQ(window_->ChosenProgram(), "zelphine");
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

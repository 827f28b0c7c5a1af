// What users of a desktop program expect beyond the form itself: results can
// be copied from lists and text boxes, a screen reader names every box by
// the label beside it and every button by its caption, and each program's
// window carries the icon of its menu entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "drawn_icon.h"
#include "driver/host.h"
#include "forms/accessibility.h"
#include "forms/application.h"
#include "forms/credit.h"
#include "forms/form.h"
#include "forms/live_form.h"
#include "forms/window_ahead.h"

namespace {

using namespace toolbox;
namespace row = toolbox::table;

struct SpokenCase {
  const char* row;  // the test's name
  const char* caption;
  const char* spoken;
};
void PrintTo(const SpokenCase& row, std::ostream* out) { *out << row.row; }

class SpokenCaptions : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenCaptions, DropTheSpacingButKeepTheWords) {
  EXPECT_EQ(detail::SpokenCaption(GetParam().caption).toStdString(), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SpokenCaptions,
    ::testing::Values(
        SpokenCase{"LettersTwoBlanksApart", "R  U  N", "RUN"},
        SpokenCase{"LettersThreeBlanksApart", "R   U   N", "RUN"},
        SpokenCase{"LettersOneBlankApart", "C L E A R", "CLEAR"},
        SpokenCase{"ExitThreeBlanksApart", "E   X   I   T", "EXIT"},
        SpokenCase{"WordsThreeBlanksApart", "FIND   PRIME   NUMBERS", "FIND PRIME NUMBERS"},
        SpokenCase{"WordsTwoBlanksApart", "CLICK  FOR  PRIME  NUMBERS", "CLICK FOR PRIME NUMBERS"},
        SpokenCase{"SignsBetweenWords", "AMICABLE  <  10000", "AMICABLE < 10000"},
        SpokenCase{"NumbersOneBlankApart", "10000 < AM. < 20000", "10000 < AM. < 20000"},
        SpokenCase{"LowerCaseWords", "generates prime numbers", "generates prime numbers"},
        SpokenCase{"OneWord", "FACTOR", "FACTOR"}, SpokenCase{"AccessKey", "&About", "About"},
        SpokenCase{"DoubledAmpersand", "A && B", "A & B"}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) { return std::string(info.param.row); });

// A form whose boxes stand beside, below and away from their labels.
struct Fixture {
  ToolDefinition tool;
  std::unique_ptr<FormHost> host;

  // clang-format off
  Fixture() {
    tool = ToolDefinition{.name = "fixture", .title = "fixture", .form = {
        .caption = "FIXTURE", .width = 9000, .height = 7000,
        .objects = {
            row::Label("Label1", Credit(",   ", "MARCH 1, 2010")).At(120, 120).Size(5000, 300),
            row::Label("Label2", "N  =").At(120, 720).Size(600, 300),
            row::TextBox("Text1").At(840, 660).Size(2000, 420).TabIndex(0),
            row::Label("Label3", "THE RESULT:").At(3000, 1400).Size(2000, 300),
            row::TextBox("Text2").At(3000, 1800).Size(3000, 1200).MultiLine().TabIndex(1),
            row::Label("Label4", "").At(120, 3200).Size(2000, 300),
            row::Label("Label5", "PRIMES\nFOUND =").At(120, 3600).Size(1500, 600),
            row::ListBox("List1").At(1800, 3400).Size(2000, 3000).TabIndex(2),
            row::ListBox("List2").At(6500, 120).Size(2000, 6000).TabIndex(3),
            row::Frame("Frame1", "frame").At(4000, 3400).Size(2400, 1500),
            row::Label("Label6", "A =").In("Frame1").At(120, 300).Size(500, 300),
            row::TextBox("Text3").In("Frame1").At(700, 240).Size(1000, 420).TabIndex(4),
            row::CommandButton("Command1", "R  U  N").At(120, 6000).Size(1500, 500).TabIndex(5),
            row::ListBox("List3").At(1800, 6600).Size(2000, 300).TabIndex(6)
                .SpokenAfter("Command1"),
            row::TextBox("Text4").At(4000, 6000).Size(2000, 420).TabIndex(7).Spoken("THE ANSWER"),
            row::Label("Label7", "IGNORED =").At(3400, 6000).Size(500, 300),
        }}};
    host = std::make_unique<FormHost>(tool, FormHost::Events{});
  }
  // clang-format on

  QWidget* widget(const char* name) { return host->TheForm().Find(name)->Widget(); }
  std::string spoken(const char* name) { return widget(name)->accessibleName().toStdString(); }
};

TEST(ScreenReaders, NameEachBoxByTheLabelBesideOrAboveIt) {
  Fixture f;
  EXPECT_EQ(f.spoken("Text1"), "N =");          // the label to its left, blanks folded
  EXPECT_EQ(f.spoken("Text2"), "THE RESULT:");  // nothing to its left: the label above
  // A tall list beside a two-line label in its middle; the empty label above
  // names nothing.
  EXPECT_EQ(f.spoken("List1"), "PRIMES FOUND =");
  // The credit line stands on its first row, but a credit line names nothing.
  EXPECT_EQ(f.spoken("List2"), "");
  EXPECT_EQ(f.spoken("Text3"), "A =");  // a label in the box's own frame
  EXPECT_EQ(f.spoken("Command1"), "RUN");
}

TEST(ScreenReaders, NameABoxAsItsTableSaysBeforeAnyLabel) {
  Fixture f;
  EXPECT_EQ(f.spoken("List3"), "RUN");         // after the button that fills it
  EXPECT_EQ(f.spoken("Text4"), "THE ANSWER");  // not the label beside it
}

TEST(ScreenReaders, RefuseANameAfterAControlTheFormLacks) {
  ToolDefinition tool{.name = "typo", .title = "typo", .form = {.caption = "TYPO"}};
  tool.form.objects = {row::ListBox("List1").SpokenAfter("Comand1")};
  EXPECT_THROW(FormHost(tool, {}), std::logic_error);
}

TEST(ScreenReaders, NameAListUnderARowByTheHeadingAboveTheRow) {
  // clang-format off
  const ToolDefinition tool{.name = "rows", .title = "rows", .form = {
      .caption = "ROWS", .width = 6000, .height = 6000,
      .objects = {
          row::Label("Label1", "20 PAIRS AFTER N:").At(120, 120).Size(3000, 300),
          row::Label("Label2", "N =").At(120, 720).Size(500, 300),
          row::TextBox("Text1").At(700, 660).Size(1500, 420).TabIndex(0),
          row::CommandButton("Command1", "R  U  N").At(2400, 660).Size(1500, 420).TabIndex(1),
          row::ListBox("List1").At(120, 1300).Size(4000, 3000).TabIndex(2),
          row::TextBox("Text2").At(120, 4500).Size(4000, 420).TabIndex(3),
      }}};
  // clang-format on
  FormHost host(tool, {});
  auto spoken = [&](const char* name) {
    return host.TheForm().Find(name)->Widget()->accessibleName().toStdString();
  };
  EXPECT_EQ(spoken("Text1"), "N =");
  // "N =" names the box beside it, so the list below takes the heading.
  EXPECT_EQ(spoken("List1"), "20 PAIRS AFTER N:");
  // The heading names every output under it that has no label of its own.
  EXPECT_EQ(spoken("Text2"), "20 PAIRS AFTER N:");
}

TEST(ScreenReaders, FollowACaptionThatAHandlerChanges) {
  Fixture f;
  f.host->TheForm().Get<CommandButton>("Command1").SetCaption("S T O P");
  EXPECT_EQ(f.spoken("Command1"), "STOP");
}

TEST(ScreenReaders, HearANameForEveryBoxAndButtonOfEveryBuiltProgram) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    FormHost host(*entry.definition, {});
    for (const ObjectDescription& object : entry.definition->form.objects) {
      if (object.type == ObjectType::kLabel || object.type == ObjectType::kFrame ||
          object.type == ObjectType::kLine || object.type == ObjectType::kMenu) {
        continue;
      }
      const QString name = host.TheForm().Find(object.name)->Widget()->accessibleName();
      EXPECT_FALSE(name.isEmpty()) << entry.name << " " << object.name;
      EXPECT_EQ(name, name.simplified()) << entry.name << " " << object.name;
    }
  }
}

TEST(ScreenReaders, HearTheInputOfThePrimalityTestAsNEquals) {
  const ToolDefinition* test = FindTool("test");
  if (test == nullptr) GTEST_SKIP() << "test is not built";
  FormHost host(*test, {});
  EXPECT_EQ(host.TheForm().Find("Text1")->Widget()->accessibleName(), "N =");
  EXPECT_EQ(host.TheForm().Find("Command2")->Widget()->accessibleName(), "CLEAR");
}

// Presses a key with modifiers on a widget, as the keyboard would.
void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
  widget->setFocus(Qt::OtherFocusReason);
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
  QCoreApplication::processEvents();
}

QString Clipboard() { return QApplication::clipboard()->text(); }

TEST(Copying, CtrlCOnAListCopiesEveryLineWhenNoneIsSelected) {
  Fixture f;
  ListBox& list = f.host->TheForm().Get<ListBox>("List1");
  for (const char* line : {"  3", "  5", "  7"}) list.AddItem(line);
  QCoreApplication::processEvents();
  QApplication::clipboard()->clear();
  Press(f.widget("List1"), Qt::Key_C);
  EXPECT_EQ(Clipboard(), "  3\n  5\n  7\n");
}

TEST(Copying, CtrlCOnAListCopiesTheSelectedLinesInTheirOrder) {
  Fixture f;
  ListBox& list = f.host->TheForm().Get<ListBox>("List1");
  for (const char* line : {"  3", "  5", "  7", "  11"}) list.AddItem(line);
  QCoreApplication::processEvents();
  auto* view = static_cast<QListView*>(f.widget("List1"));
  // Picked from the bottom up, with Ctrl held as a user would.
  view->selectionModel()->select(view->model()->index(3, 0), QItemSelectionModel::Select);
  view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select);
  Press(view, Qt::Key_C);
  EXPECT_EQ(Clipboard(), "  5\n  11\n");
  // Ctrl+A selects them all.
  Press(view, Qt::Key_A);
  Press(view, Qt::Key_C);
  EXPECT_EQ(Clipboard(), "  3\n  5\n  7\n  11\n");
  // After CLEAR the list copies as empty, not as what it held.
  list.Clear();
  Press(view, Qt::Key_C);
  EXPECT_EQ(Clipboard(), "");
}

TEST(Copying, TextBoxesThatShowResultsCanBeSelectedAndCopied) {
  Fixture f;
  Form& form = f.host->TheForm();
  form.Get<TextBox>("Text1").SetText(" 97");
  form.Get<TextBox>("Text2").SetText("FIRST LINE\r\nSECOND LINE");
  for (const char* box : {"Text1", "Text2"}) {
    Press(f.widget(box), Qt::Key_A);
    Press(f.widget(box), Qt::Key_C);
    EXPECT_EQ(Clipboard().replace("\n", "\r\n").toStdString(), form.Get<TextBox>(box).Text())
        << box;
  }
  // Copying leaves the boxes as they were, and editable as the table gives them.
  EXPECT_EQ(form.Get<TextBox>("Text1").Text(), " 97");
  EXPECT_FALSE(static_cast<QLineEdit*>(f.widget("Text1"))->isReadOnly());
  EXPECT_FALSE(static_cast<QTextEdit*>(f.widget("Text2"))->isReadOnly());
}

// The icon of a program's menu entry: the icon.svg of its own folder, where
// it has one, else its subject's.
QString EntryIcon(const CatalogueEntry& entry) {
  const QString own = QStringLiteral(TOOLS_DIR "/%1/icon.svg").arg(entry.name);
  if (QFile::exists(own)) return own;
  for (const SubjectInfo& subject : Subjects()) {
    if (std::string_view(subject.name) == entry.subject)
      return QStringLiteral(ICONS_DIR "/number-theory-toolbox-%1.svg").arg(subject.key);
  }
  return {};
}

// The 16 px icon that a menu and a title bar show is the entry's, pixel for
// pixel: the subjects' icons differ in many pixels at that size
// (icons_test), so a program given another subject's icon fails here.
TEST(ProgramWindow, CarriesTheIconOfItsMenuEntry) {
  int built = 0;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    ++built;
    const QString svg = EntryIcon(entry);
    ASSERT_FALSE(svg.isEmpty()) << entry.name;
    const auto live = detail::StartProgram(*entry.definition);
    const QIcon icon = live->Window()->windowIcon();
    ASSERT_FALSE(icon.isNull()) << entry.name;
    const QImage shown = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_LE(test_icons::MostDifferent(shown, test_icons::Drawn(svg, 16)), 2)
        << entry.name << " does not show " << svg.toStdString();
  }
  EXPECT_GT(built, 0) << "no tool is built: no window was looked at";
}

// A form's own icon is drawn on a thread while the widgets are built: each
// size holds the same pixels as the icon drawn in place. A soft, partly
// transparent drawing shows what a change of format or of background would
// alter; the programs' own icons are checked too.
TEST(ProgramWindow, IconDrawnAheadIsTheIconDrawnInPlace) {
  const std::string soft =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
      R"(<circle cx="15.3" cy="16.7" r="11.2" fill="#3080c0" fill-opacity="0.6"/>)"
      R"(<path d="M3,28 L29,4" stroke="#c02020" stroke-width="2.5" stroke-opacity="0.8"/></svg>)";
  std::vector<std::pair<std::string, std::string>> drawings = {{"soft", soft}};
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition != nullptr && !entry.definition->form.iconSvg.empty())
      drawings.emplace_back(entry.name, entry.definition->form.iconSvg);
  }
  for (const auto& [name, svg] : drawings) {
    FormDescription form;
    form.iconSvg = svg;
    detail::WindowAhead ahead(form);
    ahead.Begin();
    const QIcon drawn = ahead.Icon();
    const QIcon inPlace = detail::SvgIcon(svg);
    ASSERT_EQ(drawn.availableSizes(), inPlace.availableSizes()) << name;
    for (const QSize size : inPlace.availableSizes()) {
      const auto image = [size](const QIcon& icon) {
        return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      };
      EXPECT_EQ(image(drawn), image(inPlace)) << name << " at " << size.width() << " px";
    }
  }
  // Without its threads begun, the icon is drawn where it is asked for.
  FormDescription form;
  form.iconSvg = soft;
  EXPECT_EQ(detail::WindowAhead(form).Icon().pixmap(24).toImage(),
            detail::SvgIcon(soft).pixmap(24).toImage());
}

}  // namespace

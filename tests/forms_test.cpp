// The builder realises a form description faithfully: places, fonts,
// colours, focus, printing, lists, scroll bars, menus and errors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <QWidget>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "driver/host.h"
#include "forms/form.h"
#include "runtime/runtime.h"

namespace {

using namespace toolbox;
namespace row = toolbox::table;

// A form with one object of most types, and handlers that record what ran.
struct Fixture {
  // Handlers append here in the order they run, and tests compare the whole list, so a missing,
  // extra or misplaced run fails.
  std::vector<std::string> ran;
  std::vector<std::string> messages;
  bool ended = false;
  // Declared before host and so destroyed after it. Its handlers capture this, so a Fixture must
  // stay where it was constructed.
  ToolDefinition tool;
  std::unique_ptr<FormHost> host;

  Fixture() {
    // clang-format off
    tool = ToolDefinition{
        .name = "fixture",
        .title = "fixture title",
        .form = {
            .caption = " A FORM",
            .left = 60, .top = 390, .width = 6000, .height = 6000,
            .backColor = 0x00FFFF00,
            .font = MsSansSerif(12, kBold),
            .objects = {
                row::Menu("mnuGo", "&Go").Click([this](Form&) { ran.push_back("menu"); }),
                row::CommandButton("Command2", "LAST").At(120, 5000).Size(1200, 500).TabIndex(3),
                row::TextBox("Text1").At(720, 1440).Size(2175, 495).TabIndex(1),
                row::CommandButton("Command1", "RUN").At(3000, 1440).Size(1200, 495).TabIndex(2)
                    .Click([this](Form&) { ran.push_back("run"); }),
                row::Label("Label1", "caption").At(120, 120).Size(3000, 375).BackColor(0x000080FF)
                    .TabIndex(0),
                row::Frame("Frame1", "frame").At(120, 2200).Size(3000, 1500)
                    .WithFont(Arial(8, false)),
                row::TextBox("Text2").In("Frame1").At(120, 300).Size(1500, 400).MultiLine()
                    .TabIndex(4),
                row::ListBox("List1").At(3300, 2200).Size(2500, 1500).Columns(2).TabIndex(5),
                row::VScrollBar("VScroll1").At(5700, 120).Size(255, 2000).Range(0, -100).Value(0)
                    .SmallChange(1).LargeChange(10).TabIndex(6)
                    .Change([this](Form& form) {
                      ran.push_back(
                          "change " +
                          std::to_string(form.Get<toolbox::VScrollBar>("VScroll1").Value()));
                    })
                    .Scroll([this](Form&) { ran.push_back("scroll"); }),
                row::CommandButton("Command3", "FAIL").At(4400, 1440).Size(1200, 495).TabIndex(7)
                    .Click([](Form&) { Remainder(1, 0); }),
            }}};
    // clang-format on
    host = std::make_unique<FormHost>(
        tool, FormHost::Events{.message =
                                   [this](const std::string& text, const std::string& title) {
                                     messages.push_back(title + ": " + text);
                                   },
                               .end = [this] { ended = true; }});
  }

  Form& form() { return host->TheForm(); }
  // The result of Find is dereferenced unchecked, so name must be one of the objects listed above.
  QWidget* widget(const char* name) { return form().Find(name)->Widget(); }
};

TEST(Builder, PlacesObjectsInTwipsAtFifteenToAPixel) {
  Fixture f;
  // 720 / 15 = 48, 1440 / 15 = 96, 2175 / 15 = 145 and 495 / 15 = 33.
  EXPECT_EQ(f.widget("Text1")->geometry(), QRect(48, 96, 145, 33));
  // Inside a frame, places count from the frame's inner corner.
  EXPECT_EQ(f.widget("Text2")->parentWidget(), f.widget("Frame1"));
  // 120 / 15 = 8 and 300 / 15 = 20, with nothing added for the frame's own place, since pos() is
  // relative to the parent.
  EXPECT_EQ(f.widget("Text2")->pos(), QPoint(8, 20));
}

TEST(Builder, GivesEveryObjectItsFontOrTheForms) {
  Fixture f;
  const QFont text = f.widget("Text1")->font();
  EXPECT_EQ(text.family(), "Liberation Sans");  // the stand-in for MS Sans Serif
  EXPECT_EQ(text.pixelSize(), 16);              // 12 pt at 96 dots per inch
  EXPECT_TRUE(text.bold());
  // 8 * 96 / 72 = 10.67, which rounds up to 11; truncating would give 10.
  EXPECT_EQ(f.widget("Frame1")->font().pixelSize(), 11);  // 8 pt Arial, rounded
  // An object in a frame with a font of its own takes the form's font.
  EXPECT_EQ(f.widget("Text2")->font().pixelSize(), 16);
  EXPECT_TRUE(f.widget("Text2")->font().bold());
}

TEST(Builder, PaintsTheColoursAsWrittenBlueGreenRed) {
  Fixture f;
  // 0x000080FF holds red FF in its lowest byte, then green 80, then blue 00. The pixel is taken
  // near the bottom right corner to stay clear of the caption's letters.
  const QImage image = f.widget("Label1")->grab().toImage();
  EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(0xFF, 0x80, 0x00));
  // Text1 lies directly on the form, so its parent is the form's surface. 0x00FFFF00 has blue and
  // green full and red zero, which is cyan.
  const QImage form = f.widget("Text1")->parentWidget()->grab().toImage();
  EXPECT_EQ(form.pixelColor(form.width() - 2, form.height() - 2), QColor(0x00, 0xFF, 0xFF));
}

TEST(Builder, FocusStartsAtTheLowestTabIndexAndTabFollowsIt) {
  Fixture f;
  // The label cannot take the focus, so the text box has it first.
  auto focused = [] { return QApplication::focusWidget(); };
  EXPECT_EQ(focused(), f.widget("Text1"));
  // TabIndex 2 to 7, then round to 1. Text2 takes its turn by number although it sits inside the
  // frame, and the frame itself is no stop.
  const std::vector<const char*> order = {"Command1", "Command2", "Text2", "List1",
                                          "VScroll1", "Command3", "Text1"};
  for (const char* name : order) {
    // Each Tab starts from where the last one left the focus, so one wrong stop makes the later
    // ones fail too.
    f.host->Key("Tab");
    EXPECT_EQ(focused(), f.widget(name)) << name;
  }
}

TEST(Builder, RunsClicksOfButtonsAndMenus) {
  Fixture f;
  f.host->Click("Command1");
  f.host->Click("mnuGo");
  f.form().Get<CommandButton>("Command1").SetEnabled(false);
  f.host->Click("Command1");  // a disabled button does nothing
  EXPECT_EQ(f.ran, (std::vector<std::string>{"run", "menu"}));
}

TEST(Builder, ReportsAnUncaughtErrorThenEnds) {
  Fixture f;
  // The handler calls Remainder(1, 0) and catches nothing, so the error reaches the host.
  f.host->Click("Command3");
  ASSERT_EQ(f.messages.size(), 1u);
  // rfind with position 0 matches only at the start: the title is checked, the wording of the
  // error is left open.
  EXPECT_EQ(f.messages[0].rfind("fixture title: ", 0), 0u) << f.messages[0];
  EXPECT_TRUE(f.ended);
}

TEST(Printing, NumbersTakeABlankAndTabsPadToTheirColumn) {
  Fixture f;
  Form& form = f.form();
  // Tab{10} starts the next item at column 10, counted from 1: A, eight blanks, then 5 with a
  // blank on each side.
  form.Print({"A", Tab{10}, 5.0});
  // kKeepLine leaves the line open, so the next Print continues it: " 2 " and "*", then " 3 ",
  // give " 2 * 3 ".
  form.Print({2.0, "*"}, kKeepLine);
  form.Print({3.0}, kKeepLine);
  EXPECT_EQ(form.PrintedLines(), (std::vector<std::string>{"A         5 ", " 2 * 3 "}));
  EXPECT_GT(form.CurrentY(), 0);
  form.Cls();
  EXPECT_TRUE(form.PrintedLines().empty());
  EXPECT_EQ(form.CurrentY(), 0);
}

TEST(Printing, PrintedTextSurvivesARepaint) {
  Fixture f;
  Form& form = f.form();
  QWidget* surface = f.widget("Text1")->parentWidget();
  const QImage before = surface->grab(QRect(0, 0, 200, 30)).toImage();
  form.Print({"WWWWWWWW"});
  surface->repaint();
  const QImage after = surface->grab(QRect(0, 0, 200, 30)).toImage();
  // Without this check the last comparison would also pass if Print drew nothing at all.
  EXPECT_NE(before, after);
  // Hiding and showing makes the surface paint afresh, so the text must come from what the form
  // keeps and not from pixels left on the screen.
  surface->hide();
  surface->show();
  EXPECT_EQ(surface->grab(QRect(0, 0, 200, 30)).toImage(), after);
}

TEST(Lists, HoldAMillionLinesAndFillColumnByColumn) {
  Fixture f;
  auto& list = f.form().Get<ListBox>("List1");
  for (int i = 0; i < 1000000; ++i) list.AddItem(std::to_string(i));
  // Lets the view handle its pending events before its model and row positions are read.
  QApplication::processEvents();
  EXPECT_EQ(list.ListCount(), 1000000u);
  EXPECT_EQ(list.List(999999), "999999");
  auto* view = qobject_cast<QListView*>(f.widget("List1"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->model()->rowCount(), 1000000);
  // The second line sits under the first; the line after a full column starts the next.
  const QRect first = view->visualRect(view->model()->index(0, 0));
  const QRect second = view->visualRect(view->model()->index(1, 0));
  EXPECT_EQ(second.left(), first.left());
  EXPECT_GT(second.top(), first.top());
  // Whole rows that fit in one column. With rows 16 high in a viewport of 98 this is 6: rows 0 to
  // 5 fill the first column and index 6 starts the second.
  const int perColumn = view->viewport()->height() / first.height();
  EXPECT_GT(view->visualRect(view->model()->index(perColumn, 0)).left(), first.left());
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0u);
}

TEST(ScrollBars, RunWithMaxBelowMin) {
  Fixture f;
  auto& bar = f.form().Get<toolbox::VScrollBar>("VScroll1");
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), -100);
  f.host->Scroll("VScroll1", -40);
  EXPECT_EQ(bar.Value(), -40);
  // One scroll and one change, in that order; the change carries the new value.
  EXPECT_EQ(f.ran, (std::vector<std::string>{"scroll", "change -40"}));
  // The thumb stands 40 % of the way down.
  auto* thumb = qobject_cast<QScrollBar*>(f.widget("VScroll1"));
  ASSERT_NE(thumb, nullptr);
  // A QScrollBar keeps its minimum at or below its maximum, so the thumb is checked as a share of
  // its travel: -40 lies 40 / 100 of the way from 0 to -100.
  EXPECT_EQ(thumb->value() - thumb->minimum(), (thumb->maximum() - thumb->minimum()) * 40 / 100);
}

// A value beyond either end, whether given by the table, dragged to or set by
// a handler, stands at that end, whichever way the range runs: it is never
// mirrored about Min.
TEST(ScrollBars, AValueBeyondTheRangeStandsAtItsEnd) {
  // expected is always one of the two ends, min or max; the choice of the thumb's end below relies
  // on that.
  struct Case {
    int min, max, value, expected;
  };
  const Case cases[] = {
      {0, -100, 40, 0},
      {0, -100, -150, -100},  // Max below Min
      {10, 110, 0, 10},
      {10, 110, 200, 110},  // Max above Min
      // The ends of an int, where Min - value would overflow.
      {0, -100, INT_MIN, -100},
      {0, -100, INT_MAX, 0},
      {10, 110, INT_MIN, 10},
      {10, 110, INT_MAX, 110},
      {-5, INT_MIN, INT_MIN, INT_MIN},
      {5, INT_MAX, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "range " << c.min << " to " << c.max << ", value " << c.value);
    // Declared before the tool and the host because the Change handler holds a reference to it.
    std::vector<int> changes;
    const ToolDefinition tool{
        .name = "bar",
        .title = "bar",
        .form = {.width = 1000,
                 .height = 3000,
                 .objects = {row::VScrollBar("VScroll1")
                                 .Size(255, 2000)
                                 .Range(c.min, c.max)
                                 .Value(c.value)
                                 .Change([&changes](Form& form) {
                                   changes.push_back(
                                       form.Get<toolbox::VScrollBar>("VScroll1").Value());
                                 })}}};
    FormHost host(tool, {});
    auto& bar = host.TheForm().Get<toolbox::VScrollBar>("VScroll1");
    auto* thumb = qobject_cast<QScrollBar*>(bar.Widget());
    ASSERT_NE(thumb, nullptr);
    // The thumb's minimum stands for Min even when Min is the larger number: for 0 to -100, an
    // expected -100 means the thumb's maximum.
    const int end = c.expected == c.min ? thumb->minimum() : thumb->maximum();
    EXPECT_EQ(bar.Value(), c.expected);
    EXPECT_EQ(thumb->value(), end);

    // Added as long long because 5 + INT_MAX does not fit an int. For 0 to -100 the middle is -50.
    const int middle = static_cast<int>((static_cast<long long>(c.min) + c.max) / 2);
    // Moving to the middle first makes the next step a real change, since the bar already stands
    // at the expected end.
    bar.SetValue(middle);
    host.Scroll("VScroll1", c.value);
    EXPECT_EQ(bar.Value(), c.expected);
    EXPECT_EQ(thumb->value(), end);
    bar.SetValue(middle);
    bar.SetValue(c.value);
    EXPECT_EQ(bar.Value(), c.expected);
    // Two moves to the middle and two to the end, each reported once with the clamped value. A
    // Change run while the form was being built would add a fifth entry.
    EXPECT_EQ(changes, (std::vector<int>{middle, c.expected, middle, c.expected}));
  }
}

// A range wider than an int's largest value, either way round: the thumb
// crosses the whole bar, from its top at Min to its bottom at Max, a value
// between them stands in proportion, and every value reads back as set.
TEST(ScrollBars, ARangeWiderThanAnIntKeepsItsWidth) {
  for (const auto& [min, max] : {std::pair{INT_MIN, INT_MAX}, std::pair{INT_MAX, INT_MIN}}) {
    SCOPED_TRACE(::testing::Message() << "range " << min << " to " << max);
    const ToolDefinition tool{
        .name = "bar",
        .title = "bar",
        .form = {
            .width = 1000,
            .height = 3000,
            .objects = {row::VScrollBar("VScroll1").Size(255, 2000).Range(min, max).Value(min)}}};
    FormHost host(tool, {});
    auto& bar = host.TheForm().Get<toolbox::VScrollBar>("VScroll1");
    auto* thumb = qobject_cast<QScrollBar*>(bar.Widget());
    ASSERT_NE(thumb, nullptr);
    // How far down the bar the thumb stands, from 0 at the top to 1 at the bottom.
    const auto down = [thumb] {
      return static_cast<double>(thumb->value() - thumb->minimum()) /
             (static_cast<double>(thumb->maximum()) - thumb->minimum());
    };
    EXPECT_EQ(bar.Value(), min);
    EXPECT_EQ(down(), 0);
    for (const double part : {1.0, 0.25, 0.5, 0.75, 0.0}) {
      const auto value =
          static_cast<int>(std::llround(min + part * (static_cast<double>(max) - min)));
      SCOPED_TRACE(::testing::Message() << "value " << value);
      bar.SetValue(value);
      EXPECT_EQ(bar.Value(), value);
      EXPECT_NEAR(down(), part, 1e-6);
      host.Scroll("VScroll1", value);
      EXPECT_EQ(bar.Value(), value);
      EXPECT_NEAR(down(), part, 1e-6);
    }
    // The user drags the thumb to the bottom, then to the middle.
    thumb->setValue(thumb->maximum());
    EXPECT_EQ(bar.Value(), max);
    thumb->setValue(thumb->minimum() + (thumb->maximum() - thumb->minimum()) / 2);
    EXPECT_NEAR(bar.Value(), (static_cast<double>(min) + max) / 2, 2);
  }
}

TEST(TextBoxes, MultiLineTextReadsWithCarriageReturns) {
  Fixture f;
  auto& box = f.form().Get<TextBox>("Text2");
  box.SetText("one\r\ntwo");
  EXPECT_EQ(box.Text(), "one\r\ntwo");
  auto& single = f.form().Get<TextBox>("Text1");
  f.host->Type("Text1", "  12 ab ");
  EXPECT_EQ(single.Text(), "  12 ab ");
}

// Refuse shows its message while the boxes still hold what was typed, and
// empties them only once the message is closed.
TEST(Refusals, TheMessageComesBeforeTheBoxesAreEmptied) {
  // The message handler needs the host, which is itself constructed with that handler. The pointer
  // bridges this and must be set before the click.
  FormHost* host = nullptr;
  std::vector<std::string> seen;
  const ToolDefinition tool{.name = "refuse",
                            .title = "refuse",
                            .form = {.width = 3000,
                                     .height = 2000,
                                     .objects = {row::TextBox("Text1").At(120, 120).Size(1000, 400),
                                                 row::TextBox("Text2").At(120, 720).Size(1000, 400),
                                                 row::CommandButton("Command1", "RUN")
                                                     .At(1500, 120)
                                                     .Size(1000, 400)
                                                     .Click([](Form& form) {
                                                       Refuse(form, "NO", {"Text1", "Text2"});
                                                     })}}};
  FormHost refusing(tool, {.message =
                               [&](const std::string& text, const std::string&) {
                                 Form& form = host->TheForm();
                                 // Reads the boxes while the message is being shown, so the
                                 // recorded text proves what they held at that moment.
                                 seen.push_back(text + " over " +
                                                form.Get<TextBox>("Text1").Text() + ", " +
                                                form.Get<TextBox>("Text2").Text());
                               },
                           .end = nullptr});
  host = &refusing;
  refusing.Type("Text1", "2.5");
  refusing.Type("Text2", "abc");
  refusing.Click("Command1");
  EXPECT_EQ(seen, std::vector<std::string>{"NO over 2.5, abc"});
  // Checked after the click has returned, when Refuse has finished and both boxes it was given
  // must be empty.
  EXPECT_EQ(refusing.TheForm().Get<TextBox>("Text1").Text(), "");
  EXPECT_EQ(refusing.TheForm().Get<TextBox>("Text2").Text(), "");
}

TEST(Names, AMisspeltControlFailsLoudly) {
  Fixture f;
  EXPECT_THROW(f.form().Get<TextBox>("Text9"), std::logic_error);
  EXPECT_THROW(f.form().Get<ListBox>("Text1"), std::logic_error);  // the wrong type
  // Text1 exists but is a text box, so the host refuses to click it, with its own error type and
  // not the logic_error of Get.
  EXPECT_THROW(f.host->Click("Text1"), HostError);
}

}  // namespace

// The real programs as native Wayland clients: every form opens as a window
// of the compositor, takes typed input, runs its RUN handler, shows its
// message box as a window of its own, and keeps the size its table gives.
// Run by wayland_test.sh under a headless compositor, with the Wayland
// platform; any other platform fails the run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"
#include "forms/units.h"

namespace {

using namespace toolbox;

// One step of a user: a text typed into a box, or a button clicked.
struct Step {
  std::string box, text;  // a box typed
  std::string button;     // or a button clicked
};

// One form worked as a user would: its steps (none for the tools without
// input), then BUTTON (its RUN) clicked, which shows MESSAGE (none when the
// run succeeds).
struct Case {
  std::string tool;
  std::vector<Step> steps;
  std::string button;
  std::string message;
};

// The tools without input just run.
const Case kWithoutInput[] = {
    {"amicable", {}, "Command1", ""},
    {"falvero", {}, "Command1", ""},
    {"rootratio", {}, "Command1", ""},
};

// A refusal from TOOL's own case table: the first case that types its boxes,
// clicks one button and is answered by one message box.
std::optional<Case> RefusalOf(const std::string& tool) {
  std::ifstream table(std::string(TOOLBOX_SOURCE_DIR) + "/tests/cases/" + tool + ".cases");
  std::vector<std::string> lines;
  // The case's steps up to its first message: boxes typed and buttons
  // clicked, the last click answered by the message.
  auto refusal = [&]() -> std::optional<Case> {
    static const std::regex kType("^type (\\S+) (.*)$"), kClick("^click (\\S+)$"),
        kMessage("^message \"(.*)\"$");
    Case found{tool, {}, "", ""};
    for (const std::string& line : lines) {
      std::smatch match;
      if (std::regex_match(line, match, kMessage)) {
        if (found.steps.empty() || found.steps.back().button.empty()) return std::nullopt;
        found.button = found.steps.back().button;
        found.steps.pop_back();
        found.message = match[1];
        return found;
      }
      if (std::regex_match(line, match, kType))
        found.steps.push_back({match[1], match[2], ""});
      else if (std::regex_match(line, match, kClick))
        found.steps.push_back({"", "", match[1]});
      else
        return std::nullopt;
    }
    return std::nullopt;
  };
  for (std::string line; std::getline(table, line);) {
    if (line.rfind("== ", 0) == 0) {
      if (auto found = refusal()) return found;
      lines.clear();
    } else if (!line.empty() && line[0] != '#' && line.rfind("expect ", 0) != 0) {
      lines.push_back(line);
    }
  }
  return refusal();
}

// Every built tool's case: a refusal of its case table, or its run without
// input.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    const auto without = std::find_if(std::begin(kWithoutInput), std::end(kWithoutInput),
                                      [&](const Case& row) { return row.tool == entry.name; });
    if (without != std::end(kWithoutInput)) {
      cases.push_back(*without);
    } else if (auto refusal = RefusalOf(entry.name)) {
      cases.push_back(*refusal);
    }
  }
  return cases;
}

void PrintTo(const Case& row, std::ostream* out) { *out << row.tool; }

// What a modal box was while it was open.
struct SeenBox {
  bool seen = false;
  bool exposed = false;  // a surface of the compositor, mapped and drawn
  std::string title, text;
};

// Clicks BUTTON with the mouse. A box that the click opens is read once the
// compositor shows it, and closed with OK; one that never shows is closed
// after five seconds, so that nothing waits for a click.
SeenBox ClickAndReadBox(QWidget* button) {
  SeenBox box;
  int polls = 0;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (shown == nullptr) return;
    box.seen = true;
    box.title = shown->windowTitle().toStdString();
    box.text = shown->text().toStdString();
    box.exposed = shown->windowHandle() != nullptr && shown->windowHandle()->isExposed();
    if (!box.exposed && ++polls < 500) return;
    poll.stop();
    if (QAbstractButton* ok = shown->button(QMessageBox::Ok)) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      shown->done(0);
    }
  });
  poll.start();
  QTest::mouseClick(button, Qt::LeftButton);
  poll.stop();
  return box;
}

TEST(Wayland, ThePlatformIsWayland) {
  EXPECT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
}

TEST(Wayland, EveryBuiltToolHasACase) {
  std::set<std::string> covered;
  for (const Case& row : Cases()) covered.insert(row.tool);
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    EXPECT_TRUE(covered.count(entry.name))
        << entry.name << ": its case table has no case that types and clicks until it is refused";
  }
}

class WaylandForm : public testing::TestWithParam<Case> {};

TEST_P(WaylandForm, OpensTakesInputRunsAndKeepsItsSize) {
  const Case& row = GetParam();
  const ToolDefinition* tool = FindTool(row.tool);
  if (tool == nullptr) GTEST_SKIP() << row.tool << " is not built";
  const auto live = detail::StartProgram(*tool);
  QWidget* window = live->Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000)) << "the compositor never showed the form";
  // The compositor may offer a size of its own; the form keeps its table's.
  const QSize size(detail::TwipsToPixels(tool->form.width),
                   detail::TwipsToPixels(tool->form.height));
  QTest::qWait(50);
  EXPECT_EQ(live->Client()->size(), size);
  EXPECT_EQ(window->windowTitle().toStdString(), tool->form.caption);

  Form& form = live->TheForm();
  for (const Step& step : row.steps) {
    if (!step.button.empty()) {
      const SeenBox seen = ClickAndReadBox(form.Find(step.button)->Widget());
      EXPECT_FALSE(seen.seen) << "an unexpected box: " << seen.text;
      continue;
    }
    auto& box = form.Get<TextBox>(step.box);
    box.SetText("");
    box.Widget()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box.Widget(), QString::fromStdString(step.text));
    EXPECT_EQ(box.Text(), step.text);
  }
  const SeenBox seen = ClickAndReadBox(form.Find(row.button)->Widget());
  if (!row.message.empty()) {
    ASSERT_TRUE(seen.seen) << "no message box";
    EXPECT_TRUE(seen.exposed) << "the message box never showed";
    EXPECT_EQ(seen.text, row.message);
    EXPECT_EQ(seen.title, tool->title);
  } else {
    EXPECT_FALSE(seen.seen) << "an unexpected box: " << seen.text;
  }
  QTest::qWait(50);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(live->Client()->size(), size) << "the form changed its size";
}

INSTANTIATE_TEST_SUITE_P(EveryTool, WaylandForm, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.tool; });

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

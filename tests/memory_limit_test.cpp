// The programs under an address-space limit, each run in a fresh process of
// this test (`--child ...`) that reports what it saw, one fact a line.
// Whatever the limit, a program never crashes or aborts: a failed allocation
// anywhere (a click's handler, a list's layout or paint, a copy, a paste)
// empties the lists and says NOT ENOUGH MEMORY, and the program goes on.
//   - zeph's ten-million-line answer: RUN, the view's layout and paint,
//     Ctrl+A Ctrl+C and a paste of every line, the dump, CLEAR and RUN again;
//   - every tool that fills a list, with its heaviest inputs (bench/cases)
//     clicked round after round while its lists grow, each list drawn,
//     moved to its end, copied and pasted;
//   - a second failure in one process, answered as the first was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"

extern char** environ;

namespace {

using namespace toolbox;

constexpr std::size_t kLines = 9999999;  // zeph's A = B = 1, C = 10000000

// Runs in the event loop, as a user's key or another program's paste would.
void InEvent(const std::function<void()>& work) {
  QTimer::singleShot(0, work);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

void Press(QWidget* view, int key, Qt::KeyboardModifiers modifiers) {
  InEvent([=] {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &release);
  });
}

// Every line selected and copied, then the clipboard read as a paste reads it.
void CopyAndPaste(ListBox& list) {
  list.Widget()->setFocus(Qt::OtherFocusReason);
  Press(list.Widget(), Qt::Key_A, Qt::ControlModifier);
  Press(list.Widget(), Qt::Key_C, Qt::ControlModifier);
  InEvent([] {
    const QString text = QApplication::clipboard()->text();
    std::cout << "pasted " << text.count(u'\n')
              << (text.endsWith(u" x =  9999999     y =  1\n") ? " ending in the last line" : "")
              << '\n';
  });
}

// Also writes each fact as it comes, so that a report tells how far a child
// got before it was killed.
bool Limit(long mebibytes) {
  std::cout << std::unitbuf;
  const rlim_t bytes = static_cast<rlim_t>(mebibytes) << 20;
  const rlimit limit{bytes, bytes};
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

// Messages and the end of the program, as lines of the report.
FormHost::Events Reported() {
  return {.message = [](const std::string& text,
                        const std::string&) { std::cout << "message " << text << '\n'; },
          .end = [] { std::cout << "ended\n"; }};
}

// zeph's inputs for its longest answer, kLines lines.
void TypeTheLongest(FormHost& host) {
  host.Type("Text1", "1");
  host.Type("Text2", "1");
  host.Type("Text3", "10000000");
}

// zeph's longest answer through every step a user can take with it.
int ZephChild(int argc, char** argv, long mebibytes) {
  if (!Limit(mebibytes)) return 3;
  HeadlessApplication app(argc, argv);
  const ToolDefinition* zeph = FindTool("zeph");
  if (zeph == nullptr) return 4;

  FormHost host(*zeph, Reported());
  auto& list = host.TheForm().Get<ListBox>("List1");
  const auto lines = [&](const char* after) {
    std::cout << "lines after " << after << ' ' << list.ListCount() << '\n';
  };
  TypeTheLongest(host);
  host.Click("Command1");
  list.Widget()->repaint();
  lines("RUN");

  list.Widget()->setFocus(Qt::OtherFocusReason);
  Press(list.Widget(), Qt::Key_End, Qt::NoModifier);
  CopyAndPaste(list);
  lines("paste");

  std::ofstream nowhere("/dev/null");
  host.Dump(nowhere);
  std::cout << "dumped " << (nowhere.good() ? "whole" : "in part") << '\n';

  host.Click("Command2");
  lines("CLEAR");
  TypeTheLongest(host);
  host.Click("Command1");
  list.Widget()->repaint();
  QCoreApplication::processEvents();
  lines("RUN again");
  std::cout << "done\n";
  return 0;
}

// A second failure in the same process: zeph's ten million lines shown, then
// a paste of them that cannot be held; twice.
int TwiceChild(int argc, char** argv, long mebibytes) {
  if (!Limit(mebibytes)) return 3;
  HeadlessApplication app(argc, argv);
  const ToolDefinition* zeph = FindTool("zeph");
  if (zeph == nullptr) return 4;
  FormHost host(*zeph, Reported());
  auto& list = host.TheForm().Get<ListBox>("List1");
  TypeTheLongest(host);
  for (const char* time : {"first", "second"}) {
    host.Click("Command1");
    list.Widget()->repaint();
    std::cout << "lines after the " << time << " RUN " << list.ListCount() << '\n';
    CopyAndPaste(list);
    QCoreApplication::processEvents();
    std::cout << "lines after the " << time << " paste " << list.ListCount() << '\n';
  }
  std::cout << "done\n";
  return 0;
}

// The driver commands of the rows of a tool's bench/cases file that a form
// takes as they stand: what is typed and clicked. What the rows do on a
// list, every round here does on every list.
std::vector<std::string> HeaviestInputs(const std::string& tool) {
  std::vector<std::string> commands;
  std::ifstream in(std::string(BENCH_CASES_DIR) + "/" + tool + ".bench");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("type ") || line.starts_with("click ")) commands.push_back(line);
  return commands;
}

std::vector<std::string> ListsOf(const ToolDefinition& tool) {
  std::vector<std::string> lists;
  for (const ObjectDescription& object : tool.form.objects)
    if (object.type == ObjectType::kListBox) lists.push_back(object.name);
  return lists;
}

// More lines than a list's view could hold a place for each of within any
// of the limits.
constexpr std::size_t kManyLines = 100000000;

// A tool's form under a limit, worked through its lists: its heaviest
// inputs, round after round, then lines made to stress each list's view.
class ListToolRun {
 public:
  explicit ListToolRun(const ToolDefinition& tool)
      : names_(ListsOf(tool)),
        host_(tool, {.message = [this](const std::string& text, const std::string&) { Said(text); },
                     .end = [] { std::cout << "ended\n"; }}) {
    for (const std::string& name : names_) lists_.push_back(&host_.TheForm().Get<ListBox>(name));
  }

  // Rounds of the inputs, each list drawn after every click and moved to its
  // end after every round; the lists copied and pasted after the first round
  // and the last. The rounds go on while the lists grow (as where each RUN
  // appends its lines), at most as many as a user clicking RUN 700 times,
  // and stop after the third failure.
  void Rounds(const std::vector<std::string>& inputs) {
    constexpr int kMostRounds = 700, kEnoughFailures = 3;
    std::size_t before = 0;
    for (int round = 1; round <= kMostRounds && failures_ < kEnoughFailures; ++round) {
      const int failuresBefore = failures_;
      const std::size_t lines = Enter(inputs);
      const bool last = round == kMostRounds || (lines <= before && failures_ == failuresBefore);
      std::cout << "round " << round << " lines " << lines << '\n';
      if (round == 1 || last) CopyAll();
      if (last) return;
      before = lines;
    }
  }

  // Each list in turn given kManyLines lines, made as they are shown, and
  // drawn at their end.
  void ManyLines() {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
      const int failuresBefore = failures_;
      lists_[i]->Clear();
      lists_[i]->AddItems(kManyLines,
                          [](std::size_t row, std::string& line) { line = std::to_string(row); });
      ShowEnd(*lists_[i]);
      std::cout << "many lines in " << names_[i] << ": " << lists_[i]->ListCount() << " shown, "
                << failures_ - failuresBefore << " failures\n";
    }
  }

  // Each list in turn given lines too long to be made under the limit, which
  // fail as its view lays them out and draws them.
  void LinesTooLong(long mebibytes) {
    const std::size_t length = static_cast<std::size_t>(mebibytes) << 20;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
      const int failuresBefore = failures_;
      lists_[i]->AddItems(1000,
                          [length](std::size_t, std::string& line) { line.assign(length, '9'); });
      ShowEnd(*lists_[i]);
      DrawAll();
      std::cout << "lines too long in " << names_[i] << ": " << failures_ - failuresBefore
                << " failures said\n";
    }
  }

  // The inputs typed and clicked once; the lines the lists then hold.
  std::size_t Enter(const std::vector<std::string>& inputs) {
    for (const std::string& command : inputs) {
      const std::size_t space = command.find(' '), next = command.find(' ', space + 1);
      const std::string control = command.substr(space + 1, next - space - 1);
      if (command.starts_with("type ")) {
        host_.Type(control, next == std::string::npos ? "" : command.substr(next + 1));
      } else {
        host_.Click(control);
        DrawAll();
      }
    }
    for (ListBox* list : lists_) ShowEnd(*list);
    return Shown();
  }

 private:
  void Said(const std::string& text) {
    std::cout << "message " << text << " leaving " << Shown() << " lines\n";
    if (text == "NOT ENOUGH MEMORY") ++failures_;
  }

  std::size_t Shown() const {
    std::size_t lines = 0;
    for (const ListBox* list : lists_) lines += list->ListCount();
    return lines;
  }

  void DrawAll() {
    for (ListBox* list : lists_) list->Widget()->repaint();
    QCoreApplication::processEvents();
  }

  void ShowEnd(ListBox& list) {
    Press(list.Widget(), Qt::Key_End, Qt::NoModifier);
    DrawAll();
  }

  void CopyAll() {
    for (ListBox* list : lists_) CopyAndPaste(*list);
    std::ofstream nowhere("/dev/null");
    host_.Dump(nowhere);
  }

  std::vector<std::string> names_;
  FormHost host_;
  std::vector<ListBox*> lists_;
  int failures_ = 0;
};

int ToolChild(int argc, char** argv, const std::string& name, long mebibytes) {
  if (!Limit(mebibytes)) return 3;
  HeadlessApplication app(argc, argv);
  const ToolDefinition* tool = FindTool(name);
  if (tool == nullptr) return 4;
  const std::vector<std::string> inputs = HeaviestInputs(name);
  if (inputs.empty()) return 5;
  ListToolRun run(*tool);
  run.Rounds(inputs);
  run.ManyLines();
  run.LinesTooLong(mebibytes);
  std::cout << "lines after the inputs again " << run.Enter(inputs) << '\n';
  std::cout << "done\n";
  return 0;
}

struct Outcome {
  int status = -1;  // the exit status; -1 for a signal
  std::string report;
};

const char* self_path = nullptr;

Outcome RunChild(const std::vector<std::string>& words) {
  std::string out = testing::TempDir() + "memory_limit";
  for (const std::string& word : words) out += "_" + word;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args = {const_cast<char*>(self_path), const_cast<char*>("--child")};
  for (const std::string& word : words) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  Outcome outcome;
  if (posix_spawn(&pid, self_path, &actions, nullptr, args.data(), environ) != 0) return outcome;
  posix_spawn_file_actions_destroy(&actions);
  // A child that hangs (a paint waiting for a thread that never started) is
  // stopped and reported, well within the test's own time.
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
  bool hung = false;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      hung = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  std::ifstream report(out);
  outcome.report.assign(std::istreambuf_iterator<char>(report), {});
  if (hung) outcome.report += "hung, stopped after 100 s\n";
  if (WIFSIGNALED(status)) outcome.report += "killed by signal " + std::to_string(WTERMSIG(status));
  return outcome;
}

// The report's lines that start with `start`.
std::vector<std::string> LinesStarting(const std::string& report, const std::string& start) {
  std::vector<std::string> found;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(start)) found.push_back(line);
  return found;
}

// What every run must show: it ran to its end, never ended the program, and
// said nothing but NOT ENOUGH MEMORY.
void ExpectWentOn(const Outcome& outcome) {
  ASSERT_EQ(outcome.status, 0) << outcome.report;
  EXPECT_EQ(LinesStarting(outcome.report, "done").size(), 1u) << outcome.report;
  EXPECT_TRUE(LinesStarting(outcome.report, "ended").empty()) << outcome.report;
  for (const std::string& message : LinesStarting(outcome.report, "message "))
    EXPECT_TRUE(message.starts_with("message NOT ENOUGH MEMORY")) << outcome.report;
}

class MemoryLimit : public testing::TestWithParam<long> {};

TEST_P(MemoryLimit, TheProgramGoesOnAndEveryFailureIsSaid) {
  const Outcome outcome = RunChild({"zeph", std::to_string(GetParam())});
  ExpectWentOn(outcome);
  // What CLEAR and RUN give after whatever failed: the whole answer again.
  EXPECT_NE(outcome.report.find("lines after CLEAR 0\n"), std::string::npos) << outcome.report;
  EXPECT_NE(outcome.report.find("lines after RUN again " + std::to_string(kLines) + "\n"),
            std::string::npos)
      << outcome.report;
}

// With room for the pasted text, nothing fails: every line is pasted, the
// last one last, and the list keeps its lines.
TEST(MemoryLimit, WithRoomEveryLineIsPasted) {
  const Outcome outcome = RunChild({"zeph", "1536"});
  ASSERT_EQ(outcome.status, 0) << outcome.report;
  EXPECT_EQ(outcome.report.find("message "), std::string::npos) << outcome.report;
  EXPECT_NE(outcome.report.find("pasted " + std::to_string(kLines) + " ending in the last line\n"),
            std::string::npos)
      << outcome.report;
  EXPECT_NE(outcome.report.find("lines after paste " + std::to_string(kLines) + "\n"),
            std::string::npos)
      << outcome.report;
}

// From a limit below what the paste needs (its text alone is about 500 MiB)
// to one just above the program's own needs.
INSTANTIATE_TEST_SUITE_P(Limits, MemoryLimit, testing::Values(200, 300, 450, 700, 1000),
                         [](const testing::TestParamInfo<long>& info) {
                           return std::to_string(info.param) + "MiB";
                         });

// Fill, fail, fill, fail: each failure is said, and each leaves the list
// empty; the fill between them shows every line again.
TEST(MemoryLimit, ASecondFailureIsSaidAsTheFirstWas) {
  const Outcome outcome = RunChild({"twice", "300"});
  ExpectWentOn(outcome);
  EXPECT_EQ(LinesStarting(outcome.report, "message NOT ENOUGH MEMORY").size(), 2u)
      << outcome.report;
  for (const char* time : {"first", "second"}) {
    EXPECT_NE(outcome.report.find("lines after the " + std::string(time) + " RUN " +
                                  std::to_string(kLines) + "\n"),
              std::string::npos)
        << outcome.report;
    EXPECT_NE(outcome.report.find("lines after the " + std::string(time) + " paste 0\n"),
              std::string::npos)
        << outcome.report;
  }
}

// Every tool whose form holds a list, at each limit.
struct ListTool {
  std::string tool;
  long mebibytes;
};
void PrintTo(const ListTool& run, std::ostream* out) {
  *out << run.tool << " at " << run.mebibytes << " MiB";
}

std::vector<ListTool> ListTools() {
  std::vector<ListTool> runs;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr || ListsOf(*entry.definition).empty()) continue;
    for (long mebibytes : {150, 300, 700}) runs.push_back({entry.name, mebibytes});
  }
  return runs;
}

class ListsUnderALimit : public testing::TestWithParam<ListTool> {};

// Each failure is said once the lists are emptied, one in the layout and
// paint of each list among them; a hundred million lines are shown without
// one; then the inputs give what they gave at first.
TEST_P(ListsUnderALimit, EveryFailureEmptiesTheListsAndIsSaid) {
  const Outcome outcome = RunChild({"tool", GetParam().tool, std::to_string(GetParam().mebibytes)});
  ExpectWentOn(outcome);
  for (const std::string& message : LinesStarting(outcome.report, "message "))
    EXPECT_EQ(message, "message NOT ENOUGH MEMORY leaving 0 lines") << outcome.report;
  const std::vector<std::string> many = LinesStarting(outcome.report, "many lines in ");
  EXPECT_EQ(many.size(), ListsOf(*FindTool(GetParam().tool)).size()) << outcome.report;
  for (const std::string& line : many)
    EXPECT_TRUE(line.ends_with(": " + std::to_string(kManyLines) + " shown, 0 failures"))
        << outcome.report;
  const std::vector<std::string> tooLong = LinesStarting(outcome.report, "lines too long in ");
  EXPECT_EQ(tooLong.size(), ListsOf(*FindTool(GetParam().tool)).size()) << outcome.report;
  for (const std::string& line : tooLong)
    EXPECT_TRUE(line.ends_with(": 1 failures said")) << outcome.report;
  const std::vector<std::string> first = LinesStarting(outcome.report, "round 1 lines ");
  ASSERT_EQ(first.size(), 1u) << outcome.report;
  EXPECT_NE(outcome.report.find("lines after the inputs again " +
                                first[0].substr(std::string("round 1 lines ").size()) + "\n"),
            std::string::npos)
      << outcome.report;
}

INSTANTIATE_TEST_SUITE_P(Tools, ListsUnderALimit, testing::ValuesIn(ListTools()),
                         [](const testing::TestParamInfo<ListTool>& info) {
                           return info.param.tool + "_" + std::to_string(info.param.mebibytes) +
                                  "MiB";
                         });

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--child") {
    const std::string what = argv[2];
    if (what == "zeph") return ZephChild(argc, argv, std::stol(argv[3]));
    if (what == "twice") return TwiceChild(argc, argv, std::stol(argv[3]));
    if (what == "tool" && argc == 5) return ToolChild(argc, argv, argv[3], std::stol(argv[4]));
    return 2;
  }
  // The children run this test's own file, named as it was when it started.
  static std::string self = [] {
    char path[4096];
    const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
    return std::string(path, size > 0 ? static_cast<std::size_t>(size) : 0);
  }();
  self_path = self.c_str();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

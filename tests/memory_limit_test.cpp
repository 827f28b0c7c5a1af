// zeph's ten-million-line answer under an address-space limit: RUN, the view's
// layout and paint, Ctrl+A Ctrl+C and a paste of every line, the dump, CLEAR
// and RUN again. Whatever the limit, the program never crashes or aborts: a
// failed allocation anywhere empties the lists and says NOT ENOUGH MEMORY,
// and the program goes on. Each limit runs in a fresh process of this test
// (`--child MiB`), which reports what it saw, one fact a line.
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
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"

extern char** environ;

namespace {

using namespace toolbox;

constexpr std::size_t kLines = 9999999;  // A = B = 1, C = 10000000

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

int Child(int argc, char** argv, long mebibytes) {
  const rlim_t bytes = static_cast<rlim_t>(mebibytes) << 20;
  const rlimit limit{bytes, bytes};
  if (setrlimit(RLIMIT_AS, &limit) != 0) return 3;
  HeadlessApplication app(argc, argv);
  const CatalogueEntry* zeph = nullptr;
  for (const CatalogueEntry& entry : Catalogue())
    if (std::string(entry.name) == "zeph") zeph = &entry;
  if (zeph == nullptr || zeph->definition == nullptr) return 4;

  FormHost host(*zeph->definition,
                {.message = [](const std::string& text,
                               const std::string&) { std::cout << "message " << text << '\n'; },
                 .end = [] { std::cout << "ended\n"; }});
  auto& list = host.TheForm().Get<ListBox>("List1");
  const auto lines = [&](const char* after) {
    std::cout << "lines after " << after << ' ' << list.ListCount() << '\n';
  };
  host.Type("Text1", "1");
  host.Type("Text2", "1");
  host.Type("Text3", "10000000");
  host.Click("Command1");
  list.Widget()->repaint();
  lines("RUN");

  list.Widget()->setFocus(Qt::OtherFocusReason);
  Press(list.Widget(), Qt::Key_End, Qt::NoModifier);
  Press(list.Widget(), Qt::Key_A, Qt::ControlModifier);
  Press(list.Widget(), Qt::Key_C, Qt::ControlModifier);
  lines("copy");
  InEvent([] {
    const QString text = QApplication::clipboard()->text();
    std::cout << "pasted " << text.count(u'\n')
              << (text.endsWith(u" x =  9999999     y =  1\n") ? " ending in the last line" : "")
              << '\n';
  });
  lines("paste");

  std::ofstream nowhere("/dev/null");
  host.Dump(nowhere);
  std::cout << "dumped " << (nowhere.good() ? "whole" : "in part") << '\n';

  host.Click("Command2");
  lines("CLEAR");
  host.Type("Text1", "1");
  host.Type("Text2", "1");
  host.Type("Text3", "10000000");
  host.Click("Command1");
  list.Widget()->repaint();
  QCoreApplication::processEvents();
  lines("RUN again");
  std::cout << "done\n";
  return 0;
}

struct Outcome {
  int status = -1;  // the exit status; -1 for a signal
  std::string report;
};

Outcome RunChild(const char* self, long mebibytes) {
  const std::string out = testing::TempDir() + "memory_limit_" + std::to_string(mebibytes);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const std::string size = std::to_string(mebibytes);
  std::vector<char*> args = {const_cast<char*>(self), const_cast<char*>("--child"),
                             const_cast<char*>(size.c_str()), nullptr};
  pid_t pid = 0;
  Outcome outcome;
  if (posix_spawn(&pid, self, &actions, nullptr, args.data(), environ) != 0) return outcome;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  std::ifstream report(out);
  outcome.report.assign(std::istreambuf_iterator<char>(report), {});
  if (WIFSIGNALED(status)) outcome.report += "killed by signal " + std::to_string(WTERMSIG(status));
  return outcome;
}

const char* self_path = nullptr;

class MemoryLimit : public testing::TestWithParam<long> {};

TEST_P(MemoryLimit, TheProgramGoesOnAndEveryFailureIsSaid) {
  const Outcome outcome = RunChild(self_path, GetParam());
  ASSERT_EQ(outcome.status, 0) << outcome.report;
  std::istringstream report(outcome.report);
  bool done = false;
  for (std::string line; std::getline(report, line);) {
    if (line.starts_with("message ")) {
      EXPECT_EQ(line, "message NOT ENOUGH MEMORY");
    }
    EXPECT_NE(line, "ended");
    if (line == "done") done = true;
  }
  EXPECT_TRUE(done) << outcome.report;
  // What CLEAR and RUN give after whatever failed: the whole answer again.
  EXPECT_NE(outcome.report.find("lines after CLEAR 0\n"), std::string::npos) << outcome.report;
  EXPECT_NE(outcome.report.find("lines after RUN again " + std::to_string(kLines) + "\n"),
            std::string::npos)
      << outcome.report;
}

// With room for the pasted text, nothing fails: every line is pasted, the
// last one last, and the list keeps its lines.
TEST(MemoryLimit, WithRoomEveryLineIsPasted) {
  const Outcome outcome = RunChild(self_path, 1536);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return Child(argc, argv, std::stol(argv[2]));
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

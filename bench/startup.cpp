// startup [--runs N] [--all | PROGRAM...]: how long each program takes from
// its start until its window's first paint is done, beside a one-button Qt
// program built in the same tree, measured in one run. A second yardstick,
// text_floor.cpp, draws the launcher's texts alone on a plain window: what
// showing the list costs at the least; a last line gives the launcher
// against it.
//
// Each start is a fresh process with the first-paint probe preloaded
// (first_paint_probe.cpp), which prints the clock after the first paint and
// ends the program. The starts are interleaved, one of each in turn, and a
// ratio is taken within each round, so that the machine's load and its drift
// weigh on all of them alike. By default the launcher and test are measured;
// --all measures the launcher and every program of the catalogue, and adds
// their median.
// The platform is the caller's: QT_QPA_PLATFORM, or else the display Qt
// finds (X11 or Wayland), or offscreen where there is none.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "catalogue/catalogue_list.h"

extern char** environ;

namespace {

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start {
  double wall_ms = -1;  // from the start until the first paint is done
  double cpu_ms = -1;   // the processor time the program took for it
};

// One start of PROGRAM; negative times when it never reported a paint.
Start StartOnce(const std::string& program) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  // The programs' own chatter (platform warnings) is no part of the table.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const long long started = Now();
  pid_t child = -1;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string output;
  char buffer[4096];
  ssize_t got;
  while (failed == 0 && (got = read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
  close(fds[0]);
  if (failed != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::size_t at = output.find("first-paint ");
  if (at == std::string::npos) return {};
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {(std::atoll(output.c_str() + at + 12) - started) / 1e6,
          ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Subject {
  std::string name, path;
  std::vector<double> wall, cpu;              // one per start
  std::vector<double> wall_ratio, cpu_ratio;  // against the same round's one button
};

}  // namespace

int main(int argc, char** argv) {
  int runs = 21;
  bool all = false;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--all") {
      all = true;
    } else if (!arg.empty() && arg.front() != '-') {
      names.push_back(arg);
    } else {
      std::fprintf(stderr, "usage: startup [--runs N] [--all | PROGRAM...]\n");
      return 2;
    }
  }
  if (all) {
    names.clear();
    for (const toolbox::ProgramInfo& program : toolbox::Programs()) names.push_back(program.name);
  } else if (names.empty()) {
    names.push_back("test");
  }
  setenv("LD_PRELOAD", FIRST_PAINT_PROBE, 1);
  const bool display = getenv("DISPLAY") != nullptr || getenv("WAYLAND_DISPLAY") != nullptr;
  if (!display) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const char* platform = getenv("QT_QPA_PLATFORM");
  const std::string shown = platform != nullptr ? platform : "Qt's choice for this display";

  // The yardsticks first, then the launcher; the programs follow from kPrograms.
  enum { kOneButton, kTextFloor, kLauncher, kPrograms };
  std::vector<Subject> subjects = {{"one button", ONE_BUTTON},
                                   {"launcher's texts alone", TEXT_FLOOR},
                                   {"number-theory-toolbox", BIN_DIR "/number-theory-toolbox"}};
  for (const std::string& name : names) subjects.push_back({name, BIN_DIR "/" + name});
  for (Subject& subject : subjects) StartOnce(subject.path);  // warms the file cache
  // Each ratio is the median of the ratios of one round: a start against the
  // one-button start of the same round, so that the machine's drift from
  // round to round weighs on neither side.
  for (int r = 0; r < runs; ++r) {
    std::vector<Start> round;
    for (Subject& subject : subjects) round.push_back(StartOnce(subject.path));
    const Start& yardstick = round[kOneButton];
    for (std::size_t i = 0; i < subjects.size(); ++i) {
      if (round[i].wall_ms < 0) continue;
      subjects[i].wall.push_back(round[i].wall_ms);
      subjects[i].cpu.push_back(round[i].cpu_ms);
      if (yardstick.wall_ms <= 0 || yardstick.cpu_ms <= 0) continue;
      subjects[i].wall_ratio.push_back(round[i].wall_ms / yardstick.wall_ms);
      subjects[i].cpu_ratio.push_back(round[i].cpu_ms / yardstick.cpu_ms);
    }
  }

  std::printf("first paint, median of %d starts (%s)\n", runs, shown.c_str());
  std::printf("%-24s %10s %8s %10s %8s\n", "program", "wall ms", "ratio", "cpu ms", "ratio");
  std::vector<double> wall_ratios, cpu_ratios;
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    const Subject& subject = subjects[i];
    if (subject.wall.empty()) {
      std::printf("%-24s %10s\n", subject.name.c_str(), "failed");
      continue;
    }
    const double wall_ratio = Median(subject.wall_ratio), cpu_ratio = Median(subject.cpu_ratio);
    std::printf("%-24s %10.1f %8.2f %10.1f %8.2f\n", subject.name.c_str(), Median(subject.wall),
                wall_ratio, Median(subject.cpu), cpu_ratio);
    if (i >= kPrograms) {
      wall_ratios.push_back(wall_ratio);
      cpu_ratios.push_back(cpu_ratio);
    }
  }
  if (wall_ratios.size() > 1) {
    std::printf("%-24s %10s %8.2f %10s %8.2f\n", "median of the programs", "", Median(wall_ratios),
                "", Median(cpu_ratios));
  }
  const Subject& texts = subjects[kTextFloor];
  const Subject& launcher = subjects[kLauncher];
  if (!texts.wall_ratio.empty() && !launcher.wall_ratio.empty()) {
    std::printf("%-24s %10s %8.2f %10s %8.2f\n", "launcher / its texts", "",
                Median(launcher.wall_ratio) / Median(texts.wall_ratio), "",
                Median(launcher.cpu_ratio) / Median(texts.cpu_ratio));
  }
  return 0;
}

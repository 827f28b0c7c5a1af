// bench [--runs N] [--cases DIR] [TOOL...]: runs the rows of bench/cases/*.bench, each in a
// fresh process, and prints for each row the time of its last measured step
// from the moment it starts until the event loop is idle again (the handler,
// then whatever the view lays out and draws): cold, the first time in a fresh
// process, and warm, the median of the same step repeated in that process;
// then the same two for the handler alone (a click's), the process's peak
// memory, and how much its memory grew over the repeats.
//
// A .bench file is named after its tool and holds rows:
//   == N = 9999999967          the input, as the table shows it
//   type Text1 9999999967      driver commands: type, click, scroll
//   click Command1             (a click is a measured step)
// and steps of a user on a list, each measured:
//   press List1 End            a key on a control: End, Home, PageDown,
//                              PageUp, Ctrl+A, Ctrl+C
//   drag List1 0.5             the list's thumb dragged to that fraction
//   paste                      the clipboard's text read, as a paste would
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"

namespace {

using toolbox::FormHost;

struct Row {
  std::string tool, input;
  std::vector<std::string> commands;
};

// What one fresh process measured: the row's last step, once cold and then
// repeated warm, and its memory.
struct Run {
  double cold = -1, coldHandler = -1;
  std::vector<double> warm, warmHandler;
  long peakKiB = 0;
  long grownKiB = 0;
};

constexpr int kWarmRepeats = 5;

std::vector<Row> ReadRows(const std::filesystem::path& file) {
  std::vector<Row> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("== ")) {
      rows.push_back({file.stem().string(), line.substr(3), {}});
    } else if (!rows.empty() && !line.empty() && line.front() != '#') {
      rows.back().commands.push_back(line);
    }
  }
  return rows;
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// Runs the event loop until it has nothing left to do: what the step posted
// (the rows announced to a list, its layout, the repaint) is done.
void WaitUntilIdle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int pass = 0; pass < 1000; ++pass) {
    QCoreApplication::sendPostedEvents();
    if (!dispatcher->processEvents(QEventLoop::AllEvents)) break;
  }
}

void PressKey(QWidget* widget, const std::string& name) {
  static const std::map<std::string, std::pair<int, Qt::KeyboardModifiers>> kKeys = {
      {"End", {Qt::Key_End, Qt::NoModifier}},
      {"Home", {Qt::Key_Home, Qt::NoModifier}},
      {"PageDown", {Qt::Key_PageDown, Qt::NoModifier}},
      {"PageUp", {Qt::Key_PageUp, Qt::NoModifier}},
      {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier}},
      {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier}}};
  const auto key = kKeys.find(name);
  if (key == kKeys.end()) {
    std::fprintf(stderr, "bench: unknown key %s\n", name.c_str());
    std::exit(2);
  }
  widget->setFocus(Qt::OtherFocusReason);
  QKeyEvent press(QEvent::KeyPress, key->second.first, key->second.second);
  QKeyEvent release(QEvent::KeyRelease, key->second.first, key->second.second);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

QWidget* WidgetOf(FormHost& host, const std::string& name) {
  toolbox::Control* control = host.TheForm().Find(name);
  if (control == nullptr) {
    std::fprintf(stderr, "bench: no control %s\n", name.c_str());
    std::exit(2);
  }
  return control->Widget();
}

// A measured step: it returns the time its handler took (a click's), or
// -1 where there is none.
using StepFunction = std::function<double()>;

// One command of a row; returns the step to measure, or nothing for a
// command that is not measured (type, scroll).
StepFunction Step(FormHost& host, const std::string& command) {
  std::istringstream words(command);
  std::string verb, control, rest;
  words >> verb >> control;
  std::getline(words >> std::ws, rest);
  if (verb == "type") {
    const std::size_t at = command.find(' ', 5);
    const std::string text = at == std::string::npos ? "" : command.substr(at + 1);
    host.Type(control, text);
    return nullptr;
  }
  if (verb == "scroll") {
    host.Scroll(control, std::atoi(rest.c_str()));
    return nullptr;
  }
  if (verb == "click") return [&host, control] { return host.Click(control); };
  if (verb == "press") {
    QWidget* widget = WidgetOf(host, control);
    return [widget, rest] {
      PressKey(widget, rest);
      return -1.0;
    };
  }
  if (verb == "drag") {
    auto* view = static_cast<QAbstractItemView*>(WidgetOf(host, control));
    const double fraction = std::atof(rest.c_str());
    return [view, fraction] {
      QScrollBar* bar = view->verticalScrollBar();
      bar->setSliderDown(true);
      bar->setSliderPosition(static_cast<int>(bar->maximum() * fraction));
      bar->setSliderDown(false);
      return -1.0;
    };
  }
  if (verb == "paste") {
    return [] {
      volatile qsizetype size = QApplication::clipboard()->text().size();
      (void)size;
      return -1.0;
    };
  }
  std::fprintf(stderr, "bench: unknown command %s\n", command.c_str());
  std::exit(2);
}

// The step's time until the event loop is idle, and its handler's time
// ("-1" where there is no handler), as a line of the report.
std::string Measure(const StepFunction& step) {
  const auto start = std::chrono::steady_clock::now();
  const double handler = step();
  WaitUntilIdle();
  const double total =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return std::to_string(total) + " " + std::to_string(handler) + "\n";
}

// In the child: works the row's form and writes what it measured, one number
// a line: the cold time, the warm times, the growth of its memory.
[[noreturn]] void MeasureRow(const Row& row, int out) {
  int argc = 1;
  char name[] = "bench";
  char* argv[] = {name, nullptr};
  toolbox::HeadlessApplication app(argc, argv);
  const toolbox::ToolDefinition* tool = toolbox::FindTool(row.tool);
  if (tool == nullptr) _exit(3);
  FormHost host(*tool, {});
  WaitUntilIdle();
  StepFunction last;
  std::string cold = "-1 -1\n";
  for (const std::string& command : row.commands) {
    if (StepFunction step = Step(host, command)) {
      cold = Measure(step);
      last = std::move(step);
    } else {
      WaitUntilIdle();
    }
  }
  std::string report = cold;
  const long before = ResidentKiB();
  for (int i = 0; last && i < kWarmRepeats; ++i) report += Measure(last);
  report += "grown " + std::to_string(ResidentKiB() - before) + "\n";
  if (write(out, report.data(), report.size()) < 0) _exit(4);
  _exit(0);
}

Run RunOnce(const Row& row) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    MeasureRow(row, pipeFds[1]);
  }
  close(pipeFds[1]);
  std::string output;
  char buffer[4096];
  ssize_t got;
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);

  Run run;
  run.peakKiB = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("grown ")) {
      run.grownKiB = std::atol(line.c_str() + 6);
      continue;
    }
    double total = -1, handler = -1;
    std::istringstream(line) >> total >> handler;
    if (run.cold < 0) {
      run.cold = total, run.coldHandler = handler;
    } else {
      run.warm.push_back(total), run.warmHandler.push_back(handler);
    }
  }
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::filesystem::path cases = BENCH_CASES;
  std::set<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--cases" && i + 1 < argc) {
      cases = argv[++i];
    } else {
      only.insert(arg);
    }
  }

  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(cases)) {
    if (entry.path().extension() == ".bench") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  std::printf("%-12s %-40s %9s %9s %9s %9s %9s %9s\n", "tool", "input", "cold ms", "warm ms",
              "handler", "handler", "peak MiB", "grown MiB");
  std::printf("%-12s %-40s %9s %9s %9s %9s\n", "", "", "to idle", "to idle", "cold ms", "warm ms");
  for (const auto& file : files) {
    if (!only.empty() && !only.contains(file.stem().string())) continue;
    for (const Row& row : ReadRows(file)) {
      std::vector<double> cold, warm, coldHandler, warmHandler;
      long peak = 0, grown = 0;
      for (int r = 0; r < runs; ++r) {
        const Run run = RunOnce(row);
        if (run.cold >= 0) cold.push_back(run.cold), coldHandler.push_back(run.coldHandler);
        warm.insert(warm.end(), run.warm.begin(), run.warm.end());
        warmHandler.insert(warmHandler.end(), run.warmHandler.begin(), run.warmHandler.end());
        peak = std::max(peak, run.peakKiB);
        grown = std::max(grown, run.grownKiB);
      }
      if (cold.empty()) {
        std::printf("%-12s %-40s %9s %9s %9s %9s %9.1f\n", row.tool.c_str(), row.input.c_str(),
                    "failed", "", "", "", peak / 1024.0);
        continue;
      }
      const auto handler = [](const std::vector<double>& times) {
        const double median = Median(times);
        return median < 0 ? std::string("-") : std::to_string(median * 1000).substr(0, 6);
      };
      std::printf("%-12s %-40s %9.2f %9.2f %9s %9s %9.1f %9.1f\n", row.tool.c_str(),
                  row.input.c_str(), Median(cold) * 1000, Median(warm) * 1000,
                  handler(coldHandler).c_str(), handler(warmHandler).c_str(), peak / 1024.0,
                  grown / 1024.0);
      std::fflush(stdout);
    }
  }
  return 0;
}

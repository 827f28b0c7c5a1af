// bench [--runs N] [--cases DIR] [TOOL...]: runs the rows of bench/cases/*.bench, each in a
// fresh process, and prints for each row the time of its last measured step
// from the moment it starts until the event loop is idle again (the handler,
// then whatever the view lays out and draws): cold, the first time in a fresh
// process, and warm, the median of the same step repeated in that process;
// then the same two for the handler alone (a click's), the process's peak
// memory, the peak of the measured step over the memory it started from
// (what the step costs while it runs), and how much the process's memory grew
// over the repeats.
//
// A .bench file is named after its tool and holds rows:
//   == N = 9999999967          the input, as the table shows it
//   type Text1 9999999967      driver commands: type, click, scroll
//   click Command1             (a click is a measured step)
// and steps of a user on a list, each measured:
//   press List1 End            a key on a control: End, Home, PageDown,
//                              PageUp, Ctrl+A, Ctrl+C
//   drag List1 0.5             the list's thumb dragged to that fraction
//   paste                      the clipboard's text read, as a paste would:
//                              its bytes, as another program asks for them
//   paste another              the same by another program on the display
//                              (paste_reader), which this program serves as
//                              the clipboard's owner: the row runs on X11,
//                              and is left out where there is no display
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSocketNotifier>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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
  long stepKiB = 0;
  long grownKiB = 0;
  bool noDisplay = false;
};

constexpr int kWarmRepeats = 5;
constexpr int kNoDisplay = 5;  // a child's status: the row needs a display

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

// A figure of /proc/self/status in KiB: "VmRSS:" the resident memory now,
// "VmHWM:" its peak.
long StatusKiB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field)) return std::atol(line.c_str() + field.size());
  }
  return 0;
}

long ResidentKiB() { return StatusKiB("VmRSS:"); }
long PeakKiB() { return StatusKiB("VmHWM:"); }

// Sets the peak back to the resident memory now, so that the next peak read
// is the peak since (Linux keeps the peak until asked so).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5\n"; }

bool NeedsDisplay(const Row& row) {
  return std::ranges::find(row.commands, "paste another") != row.commands.end();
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

// Another program on the display that pastes when asked: paste_reader,
// started beside this one, which stays the clipboard's owner and serves it
// the text while it reads.
class PasteReader {
 public:
  PasteReader() {
    // Closed on exec, but for the reader's input and output.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) Fail("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      execl(PASTE_READER, PASTE_READER, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]), close(out[1]);
    to_ = in[1], from_ = out[0];
    if (ReadLine() != "ready") Fail("paste_reader did not start");
  }
  PasteReader(const PasteReader&) = delete;
  PasteReader& operator=(const PasteReader&) = delete;
  ~PasteReader() {
    close(to_), close(from_);
    waitpid(pid_, nullptr, 0);
  }

  // Has the reader paste, serving the clipboard until it has read.
  void Paste() {
    if (write(to_, "\n", 1) != 1) Fail("paste_reader ended");
    QEventLoop loop;
    QSocketNotifier answered(from_, QSocketNotifier::Read);
    QObject::connect(&answered, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    loop.exec();
    if (std::atol(ReadLine().c_str()) <= 0) Fail("paste_reader read no text");
  }

 private:
  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "bench: %s\n", what);
    _exit(6);
  }

  std::string ReadLine() const {
    std::string line;
    char c;
    while (read(from_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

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
  if (verb == "paste" && control == "another") {
    auto reader = std::make_shared<PasteReader>();
    return [reader] {
      reader->Paste();
      return -1.0;
    };
  }
  if (verb == "paste" && control.empty()) {
    return [] {
      const QMimeData* data = QApplication::clipboard()->mimeData();
      if (data == nullptr || data->data(QStringLiteral("text/plain")).isEmpty()) {
        std::fprintf(stderr, "bench: the clipboard holds no text\n");
        _exit(6);
      }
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
// a line: the cold time, the warm times, then its memory, each figure named.
[[noreturn]] void MeasureRow(const Row& row, int out) {
  if (NeedsDisplay(row)) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') _exit(kNoDisplay);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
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
  long peak = 0, stepBase = 0;
  for (const std::string& command : row.commands) {
    if (StepFunction step = Step(host, command)) {
      peak = std::max(peak, PeakKiB());
      ResetPeak();
      stepBase = ResidentKiB();
      cold = Measure(step);
      last = std::move(step);
    } else {
      WaitUntilIdle();
    }
  }
  std::string report = cold;
  const long before = ResidentKiB();
  for (int i = 0; last && i < kWarmRepeats; ++i) report += Measure(last);
  const long grown = ResidentKiB() - before;
  const long stepPeak = PeakKiB();
  report += "peak " + std::to_string(std::max(peak, stepPeak)) + "\n";
  report += "step " + std::to_string(last ? stepPeak - stepBase : 0) + "\n";
  report += "grown " + std::to_string(grown) + "\n";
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
  run.noDisplay = WIFEXITED(status) && WEXITSTATUS(status) == kNoDisplay;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name;
    long kib = 0;
    if (!line.empty() && std::islower(static_cast<unsigned char>(line.front())) &&
        words >> name >> kib) {
      if (name == "peak") run.peakKiB = kib;
      if (name == "step") run.stepKiB = kib;
      if (name == "grown") run.grownKiB = kib;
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

  std::printf("%-12s %-40s %9s %9s %9s %9s %9s %9s %9s\n", "tool", "input", "cold ms", "warm ms",
              "handler", "handler", "peak MiB", "step MiB", "grown MiB");
  std::printf("%-12s %-40s %9s %9s %9s %9s\n", "", "", "to idle", "to idle", "cold ms", "warm ms");
  for (const auto& file : files) {
    if (!only.empty() && !only.contains(file.stem().string())) continue;
    for (const Row& row : ReadRows(file)) {
      std::vector<double> cold, warm, coldHandler, warmHandler;
      long peak = 0, step = 0, grown = 0;
      bool noDisplay = false;
      for (int r = 0; r < runs && !noDisplay; ++r) {
        const Run run = RunOnce(row);
        if (getenv("EACH")) std::fprintf(stderr, " %ld", run.grownKiB);
        noDisplay = run.noDisplay;
        if (run.cold >= 0) cold.push_back(run.cold), coldHandler.push_back(run.coldHandler);
        warm.insert(warm.end(), run.warm.begin(), run.warm.end());
        warmHandler.insert(warmHandler.end(), run.warmHandler.begin(), run.warmHandler.end());
        peak = std::max(peak, run.peakKiB);
        step = std::max(step, run.stepKiB);
        grown = std::max(grown, run.grownKiB);
      }
      if (noDisplay) {
        std::printf("%-12s %-40s %9s\n", row.tool.c_str(), row.input.c_str(), "no X11 display");
        continue;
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
      std::printf("%-12s %-40s %9.2f %9.2f %9s %9s %9.1f %9.1f %9.2f\n", row.tool.c_str(),
                  row.input.c_str(), Median(cold) * 1000, Median(warm) * 1000,
                  handler(coldHandler).c_str(), handler(warmHandler).c_str(), peak / 1024.0,
                  step / 1024.0, grown / 1024.0);
      std::fflush(stdout);
    }
  }
  return 0;
}

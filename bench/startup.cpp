// startup [--runs N] [--paint-only] [--frames DIR] [--all | PROGRAM...]:
// how long each program takes from its start until its window's first paint
// is done, and on X11 until its window shows its final image, beside a
// one-button Qt program built in the same tree, measured in one run. A
// second yardstick, text_floor.cpp, draws the launcher's texts alone on a
// plain window: what showing the list costs at the least; a last line gives
// the launcher against it.
//
// Each start is a fresh process with the first-paint probe preloaded
// (first_paint_probe.cpp), which prints the clock after the first paint. On
// X11 the program then goes on, and its window's pixels are read from the X
// server about every millisecond from the moment it is mapped
// (window_pixels.h), until they have not changed for 200 ms: the final image
// is the last change, seen from outside the program, whatever drew it (a
// second paint, a column widened late, the focus arriving). Elsewhere, or
// with --paint-only, the probe ends the program after its first paint.
// --frames DIR writes every distinct image of each window's last start
// there (made if missing), as NAME-K-MS.ppm (MS after the first paint), to
// see what changed.
//
// The starts are interleaved, one of each in turn, and a ratio is taken
// within each round, so that the machine's load and its drift weigh on all
// of them alike. By default the launcher and test are measured; --all
// measures the launcher and every program of the catalogue, and adds their
// median.
// The platform is the caller's: QT_QPA_PLATFORM, or else the display Qt
// finds (X11 or Wayland), or offscreen where there is none.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_list.h"
#include "window_pixels.h"

extern char** environ;

namespace {

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The final image is the one that has stayed this long: under the half
// second a text cursor stays on, and far over the gap between two paints.
constexpr long long kStaysNs = 200'000'000;
// A start that has shown no final image by then is given up.
constexpr long long kGiveUpNs = 10'000'000'000;

struct Frame {
  double ms;  // from the start
  WindowImage image;
};

struct Start {
  double wall_ms = -1;        // from the start until the first paint is done
  double cpu_ms = -1;         // the processor time the program took for it
  double final_ms = -1;       // from the start until the window's inner area last changed
  double framed_ms = -1;      // until the window or its frame last changed
  int images = 0;             // the distinct images of its inner area
  std::vector<Frame> frames;  // each distinct image of the window in its frame
};

// What the probe printed so far: the window's id, the first paint.
struct ProbeLines {
  std::string text;
  unsigned long window = 0;
  long long painted = -1, cpu = -1;

  void Take(const char* data, std::size_t size) {
    text.append(data, size);
    std::size_t end;
    while ((end = text.find('\n')) != std::string::npos) {
      const std::string line = text.substr(0, end);
      text.erase(0, end + 1);
      if (line.starts_with("window ")) window = std::strtoul(line.c_str() + 7, nullptr, 10);
      if (line.starts_with("first-paint ")) {
        char* rest = nullptr;
        painted = std::strtoll(line.c_str() + 12, &rest, 10);
        cpu = std::strtoll(rest, nullptr, 10);
      }
    }
  }
};

// One start of PROGRAM; negative times when it never reported a paint, or
// its window never showed an image. With PIXELS, the window is read until
// its image stays; KEEP keeps each distinct image.
Start StartOnce(const std::string& program, WindowPixels* pixels, bool keep) {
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
  if (failed != 0) {
    close(fds[0]);
    return {};
  }
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  Start start;
  ProbeLines probe;
  WindowShot shown, read;
  long long changed = -1, framed = -1;
  for (bool open = true; open;) {
    // About every millisecond while there is a window to read.
    pollfd output{fds[0], POLLIN, 0};
    poll(&output, 1, pixels != nullptr && probe.window != 0 ? 1 : 100);
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) probe.Take(buffer, got);
    if (got == 0) open = false;  // the program ended: the probe's own end, or a crash
    const long long now = Now();
    if (pixels != nullptr && probe.window != 0 && pixels->Read(probe.window, read)) {
      if (changed < 0 || !(read.inner == shown.inner)) {
        changed = now;
        ++start.images;
      }
      if (framed < 0 || !(read.framed == shown.framed)) {
        framed = now;
        if (keep) start.frames.push_back({(now - started) / 1e6, read.framed});
      }
      std::swap(shown, read);
    }
    if (probe.painted >= 0 && framed >= 0 && now - std::max(framed, probe.painted) >= kStaysNs) {
      break;
    }
    if (probe.painted >= 0 && probe.window == 0) continue;  // no pixels: the probe ends it
    if (now - started >= kGiveUpNs) break;
  }
  kill(child, SIGKILL);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (probe.painted < 0) return {};
  start.wall_ms = (probe.painted - started) / 1e6;
  start.cpu_ms = probe.cpu / 1e6;
  if (changed >= 0) start.final_ms = (changed - started) / 1e6;
  if (framed >= 0) start.framed_ms = (framed - started) / 1e6;
  return start;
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
  std::vector<double> final, final_ratio, later, images, framed, framed_ratio;
};

// Each distinct image of START as DIR/NAME-K-MS.ppm, MS after its first paint.
void WriteFrames(const std::string& dir, std::string name, const Start& start) {
  std::replace(name.begin(), name.end(), ' ', '-');
  std::replace(name.begin(), name.end(), '\'', '-');
  std::replace(name.begin(), name.end(), '/', '_');
  for (std::size_t k = 0; k < start.frames.size(); ++k) {
    char file[64];
    std::snprintf(file, sizeof file, "-%zu-%+.1f.ppm", k, start.frames[k].ms - start.wall_ms);
    if (!WritePpm(start.frames[k].image, dir + "/" + name + file)) {
      std::fprintf(stderr, "startup: cannot write %s/%s%s\n", dir.c_str(), name.c_str(), file);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 21;
  bool all = false, paint_only = false;
  std::string frames;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--frames" && i + 1 < argc) {
      frames = argv[++i];
      // Made here, so that a run of minutes does not end on a missing folder.
      std::error_code error;
      std::filesystem::create_directories(frames, error);
    } else if (arg == "--all") {
      all = true;
    } else if (arg == "--paint-only") {
      paint_only = true;
    } else if (!arg.empty() && arg.front() != '-') {
      names.push_back(arg);
    } else {
      std::fprintf(
          stderr, "usage: startup [--runs N] [--paint-only] [--frames DIR] [--all | PROGRAM...]\n");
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
  // The probe keeps a program going only where it finds itself on X11.
  std::unique_ptr<WindowPixels> pixels;
  if (!paint_only && getenv("DISPLAY") != nullptr) pixels = WindowPixels::Open();
  if (pixels) setenv("FIRST_PAINT_PROBE_STAYS", "1", 1);

  // The yardsticks first, then the launcher; the programs follow from kPrograms.
  enum { kOneButton, kTextFloor, kLauncher, kPrograms };
  std::vector<Subject> subjects = {{"one button", ONE_BUTTON},
                                   {"launcher's texts alone", TEXT_FLOOR},
                                   {"number-theory-toolbox", BIN_DIR "/number-theory-toolbox"}};
  // A program named by a path is started from there: another build's, to
  // compare the two in one run.
  for (const std::string& name : names) {
    subjects.push_back({name, name.find('/') != std::string::npos ? name : BIN_DIR "/" + name});
  }
  for (Subject& subject : subjects) StartOnce(subject.path, pixels.get(), false);  // the file cache
  // Each ratio is the median of the ratios of one round: a start against the
  // one-button start of the same round, so that the machine's drift from
  // round to round weighs on neither side.
  for (int r = 0; r < runs; ++r) {
    const bool last = r == runs - 1;
    std::vector<Start> round;
    for (Subject& subject : subjects) {
      round.push_back(StartOnce(subject.path, pixels.get(), last && !frames.empty()));
    }
    const Start& yardstick = round[kOneButton];
    for (std::size_t i = 0; i < subjects.size(); ++i) {
      const Start& start = round[i];
      Subject& subject = subjects[i];
      if (last && !frames.empty()) WriteFrames(frames, subject.name, start);
      if (start.wall_ms < 0) continue;
      subject.wall.push_back(start.wall_ms);
      subject.cpu.push_back(start.cpu_ms);
      if (start.final_ms >= 0) {
        subject.final.push_back(start.final_ms);
        subject.later.push_back(start.final_ms - start.wall_ms);
        subject.images.push_back(start.images);
        subject.framed.push_back(start.framed_ms);
        if (yardstick.final_ms > 0) {
          subject.final_ratio.push_back(start.final_ms / yardstick.final_ms);
          subject.framed_ratio.push_back(start.framed_ms / yardstick.framed_ms);
        }
      }
      if (yardstick.wall_ms <= 0 || yardstick.cpu_ms <= 0) continue;
      subject.wall_ratio.push_back(start.wall_ms / yardstick.wall_ms);
      subject.cpu_ratio.push_back(start.cpu_ms / yardstick.cpu_ms);
    }
  }

  bool finals = false;
  for (const Subject& subject : subjects) finals = finals || !subject.final.empty();
  std::printf("first paint%s, median of %d starts (%s)\n", finals ? " and final image" : "", runs,
              shown.c_str());
  std::printf("%-24s %10s %8s %10s %8s", "program", "wall ms", "ratio", "cpu ms", "ratio");
  if (finals) {
    std::printf(" %9s %6s %6s %6s %9s %6s", "final ms", "ratio", "later", "images", "framed ms",
                "ratio");
  }
  std::printf("\n");
  std::vector<double> wall_ratios, cpu_ratios, final_ratios, framed_ratios;
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    const Subject& subject = subjects[i];
    if (subject.wall.empty()) {
      std::printf("%-24s %10s\n", subject.name.c_str(), "failed");
      continue;
    }
    const double wall_ratio = Median(subject.wall_ratio), cpu_ratio = Median(subject.cpu_ratio);
    const double final_ratio = Median(subject.final_ratio);
    std::printf("%-24s %10.1f %8.2f %10.1f %8.2f", subject.name.c_str(), Median(subject.wall),
                wall_ratio, Median(subject.cpu), cpu_ratio);
    if (finals && subject.final.empty()) std::printf(" %9s", "none");
    if (finals && !subject.final.empty()) {
      std::printf(" %9.1f %6.2f %6.1f %6.0f %9.1f %6.2f", Median(subject.final), final_ratio,
                  Median(subject.later), Median(subject.images), Median(subject.framed),
                  Median(subject.framed_ratio));
    }
    std::printf("\n");
    if (i >= kPrograms) {
      wall_ratios.push_back(wall_ratio);
      cpu_ratios.push_back(cpu_ratio);
      if (!subject.final_ratio.empty()) {
        final_ratios.push_back(final_ratio);
        framed_ratios.push_back(Median(subject.framed_ratio));
      }
    }
  }
  if (wall_ratios.size() > 1) {
    std::printf("%-24s %10s %8.2f %10s %8.2f", "median of the programs", "", Median(wall_ratios),
                "", Median(cpu_ratios));
    if (finals) {
      std::printf(" %9s %6.2f %6s %6s %9s %6.2f", "", Median(final_ratios), "", "", "",
                  Median(framed_ratios));
    }
    std::printf("\n");
  }
  const Subject& texts = subjects[kTextFloor];
  const Subject& launcher = subjects[kLauncher];
  if (!texts.wall_ratio.empty() && !launcher.wall_ratio.empty()) {
    std::printf("%-24s %10s %8.2f %10s %8.2f", "launcher / its texts", "",
                Median(launcher.wall_ratio) / Median(texts.wall_ratio), "",
                Median(launcher.cpu_ratio) / Median(texts.cpu_ratio));
    if (finals && !texts.final_ratio.empty() && !launcher.final_ratio.empty()) {
      std::printf(" %9s %6.2f %6s %6s %9s %6.2f", "",
                  Median(launcher.final_ratio) / Median(texts.final_ratio), "", "", "",
                  Median(launcher.framed_ratio) / Median(texts.framed_ratio));
    }
    std::printf("\n");
  }
  if (finals) {
    std::printf(
        "final: the window's inner area, read from the X server, last changed (then stayed "
        "%lld ms);\n"
        "later: final less first paint; images: the distinct images of the inner area;\n"
        "framed: the window with the window manager's frame (title, icon) last changed\n",
        kStaysNs / 1'000'000);
  } else if (!paint_only) {
    std::printf("final image: %s\n", WindowPixels::Built()
                                         ? "read from the X server on X11 only, not measured here"
                                         : "not built (it reads the X server through libxext-dev)");
  }
  return 0;
}

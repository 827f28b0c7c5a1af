// bench [--runs N] [TOOL...]: runs the rows of bench/cases/*.bench through
// formdriver, each in a fresh process, and prints the median handler time of
// each row's last click and the process's peak memory.
//
// A .bench file is named after its tool and holds rows:
//   == N = 9999999967          the input, as the table shows it
//   type Text1 9999999967      driver commands; the last click is timed
//   click Command1
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct Row {
  std::string tool, input, script;
};

struct Run {
  double seconds = -1;
  long peakKiB = 0;
};

std::vector<Row> ReadRows(const std::filesystem::path& file) {
  std::vector<Row> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("== ")) {
      rows.push_back({file.stem().string(), line.substr(3), ""});
    } else if (!rows.empty() && !line.empty() && line.front() != '#') {
      rows.back().script += line + "\n";
    }
  }
  return rows;
}

// A row's script in a file of its own for formdriver to read, removed when
// the row is done.
class ScriptFile {
 public:
  explicit ScriptFile(const std::string& script) {
    const int fd = mkstemp(path_);
    if (fd < 0) return;
    written_ = write(fd, script.data(), script.size()) == static_cast<ssize_t>(script.size());
    close(fd);
  }
  ~ScriptFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  // The file's path, or nullptr when it could not be written.
  const char* Path() const { return written_ ? path_ : nullptr; }

 private:
  char path_[32] = "/tmp/toolbox-bench-XXXXXX";
  bool written_ = false;
};

// Runs formdriver on the row's script; the time of the last click event.
Run RunOnce(const Row& row, const char* scriptPath) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    execl(FORMDRIVER, FORMDRIVER, row.tool.c_str(), scriptPath, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  std::string output;
  char buffer[65536];
  ssize_t got;
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);

  Run run;
  run.peakKiB = usage.ru_maxrss;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("\"event\":\"click\"") == std::string::npos) continue;
    const std::size_t at = line.find("\"seconds\":");
    if (at != std::string::npos) run.seconds = std::atof(line.c_str() + at + 10);
  }
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::set<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      only.insert(arg);
    }
  }

  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(BENCH_CASES)) {
    if (entry.path().extension() == ".bench") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  std::printf("%-12s %-44s %12s %12s\n", "tool", "input", "median ms", "peak MiB");
  for (const auto& file : files) {
    if (!only.empty() && !only.contains(file.stem().string())) continue;
    for (const Row& row : ReadRows(file)) {
      const ScriptFile script(row.script);
      std::vector<double> times;
      long peak = 0;
      for (int r = 0; r < runs && script.Path() != nullptr; ++r) {
        const Run run = RunOnce(row, script.Path());
        if (run.seconds >= 0) times.push_back(run.seconds);
        peak = std::max(peak, run.peakKiB);
      }
      if (times.empty()) {
        std::printf("%-12s %-44s %12s %12.1f\n", row.tool.c_str(), row.input.c_str(), "failed",
                    peak / 1024.0);
        continue;
      }
      std::sort(times.begin(), times.end());
      std::printf("%-12s %-44s %12.2f %12.1f\n", row.tool.c_str(), row.input.c_str(),
                  times[times.size() / 2] * 1000, peak / 1024.0);
    }
  }
  return 0;
}

// sweep [--blind] TOOL [--sessions N] [--steps M] [--seed S]: random sessions
// of one tool through the real form driver. Each session starts formdriver,
// types random texts into the tool's boxes and clicks its buttons; after
// every click it checks that the driver is alive and answered in time, that
// every message is one of the tool's own, that RUN showed the message its
// rules call for (or none), and that an accepted input left the answer of the
// tool's independent check. The first fault stops the sweep with the script
// that led to it, which formdriver replays.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "oracle.h"
#include "runtime/number_text.h"
#include "sweep/sweep.h"

namespace toolbox::sweep {

namespace {
std::vector<Profile>& Registry() {
  static std::vector<Profile> profiles;
  return profiles;
}
}  // namespace

bool Register(Profile profile) {
  Registry().push_back(std::move(profile));
  return true;
}
const std::vector<Profile>& Profiles() { return Registry(); }

std::string Compare(const std::string& what, const std::string& got, const std::string& want) {
  return got == want ? "" : what + " is \"" + got + "\", not \"" + want + "\"";
}

std::string Compare(const std::string& what, const std::vector<std::string>& got,
                    const std::vector<std::string>& want) {
  if (got.size() != want.size()) {
    return what + " has " + std::to_string(got.size()) + " lines, not " +
           std::to_string(want.size()) + (want.empty() ? "" : " (first \"" + want[0] + "\")");
  }
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (got[i] != want[i]) return Compare(what + "[" + std::to_string(i) + "]", got[i], want[i]);
  }
  return "";
}

bool IsWhole(double x) { return std::floor(x) == x; }

bool IsPrime(double n) {
  const auto k = static_cast<std::int64_t>(n);
  return testing::Primality(k, k + 1)[0];
}

namespace {

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Random texts for an input box: values at and beside its bounds, accepted
// values, numbers dressed up (signs, blanks, exponents, trailing letters),
// junk, and very long texts.
class Texts {
 public:
  explicit Texts(std::uint64_t seed) : random_(seed) {}

  std::string For(const Input& input, const std::map<std::string, double>& others) {
    const int kind = Pick(100);
    if (kind < 35) return Number(NearBound(input, others));
    if (kind < 65) return Number(Accepted(input, others));
    if (kind < 80) {
      return Dressed(Number(Pick(2) ? NearBound(input, others) : Accepted(input, others)));
    }
    if (kind < 95) return Junk(Pick(30));
    return Long();
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  static std::string Number(double x) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, IsWhole(x) ? "%.0f" : "%.1f", x);
    return buffer;
  }

  double NearBound(const Input& input, const std::map<std::string, double>& others) {
    std::vector<double> anchors = {input.lo, input.hi, 0};
    if (!input.after.empty() && others.count(input.after)) {
      const double base = others.at(input.after);
      anchors.push_back(base);
      for (double span : input.spans) anchors.push_back(base + span);
    }
    const double anchor = anchors[Pick(static_cast<int>(anchors.size()))];
    static const double kSteps[] = {-1, 0, 1, -0.5, 0.5, -2, 2};
    return anchor + kSteps[Pick(7)];
  }

  // A value the box's rules accept: beyond the box it hangs on, within its
  // widest span, when there is one.
  double Accepted(const Input& input, const std::map<std::string, double>& others) {
    if (!input.after.empty() && others.count(input.after) && !input.spans.empty()) {
      const double base = others.at(input.after);
      if (IsWhole(base) && base >= input.lo - input.spans[0] && base <= input.hi) {
        const double span = input.spans[Pick(static_cast<int>(input.spans.size()))];
        const double within = std::uniform_real_distribution<double>(1, span)(random_);
        return std::clamp(base + std::round(within), input.lo, input.hi);
      }
    }
    const double lo = std::max(input.lo, 1.0), hi = std::max(input.hi, lo);
    // Spread over every order of magnitude of the range.
    const double exponent =
        std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(random_);
    return std::clamp(std::round(std::exp(exponent)), input.lo, input.hi);
  }

  std::string Dressed(std::string number) {
    static const char* const kBefore[] = {"", " ", "  ", "+", "-", "\t", "0", "00"};
    static const char* const kAfter[] = {"",   " ", "abc", "E0", "E1", "e2", "E",   "E+",
                                         "E-", ".", ".0",  ".5", "x1", " 7", "E-1", "D3"};
    return kBefore[Pick(8)] + number + kAfter[Pick(16)];
  }

  std::string Junk(int length) {
    static const std::string kAlphabet = "0123456789+-.eE aZx,;\t$%#&!";
    std::string text;
    for (int i = 0; i < length; ++i) text += kAlphabet[Pick(static_cast<int>(kAlphabet.size()))];
    return text;
  }

  std::string Long() {
    switch (Pick(5)) {
      case 0: return std::string(300 + Pick(3000), '9');
      case 1: return "1" + std::string(400, '0');
      case 2: return "0." + std::string(400, '0') + "1";
      case 3: {
        static const char* const kHuge[] = {"1E308", "1E309", "1E999", "-1E999",  "1E-400",
                                            "-0",    "1E15",  "1E16",  "9.9E307", "4E-324"};
        return kHuge[Pick(10)];
      }
      default: return Junk(200 + Pick(2000));
    }
  }

  std::mt19937_64 random_;
};

// The longest wait for a dump. Writing the form is the driver's work and
// depends on no tool: the longest, a ten-million-line list, takes some 25 s
// in a Release build and several times that under the sanitizers.
constexpr double kDumpSeconds = 600;

// formdriver running one tool, line by line.
class Driver {
 public:
  // timeout: the longest wait for the answer to a click and for the end of
  // the program.
  Driver(const std::string& tool, double timeout) : timeout_(timeout) {
    process_.start(FORMDRIVER, {QString::fromStdString(tool)});
    if (!process_.waitForStarted(30000)) throw Fault("formdriver did not start");
  }
  ~Driver() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) process_.kill();
    process_.waitForFinished(1000);
  }

  void Send(const std::string& line) {
    script_ += line + "\n";
    process_.write((line + "\n").c_str());
  }

  // The next JSON line after a click.
  QJsonObject Next() { return NextWithin(timeout_); }

  // The form as it is now.
  QJsonObject Dump() {
    Send("dump");
    return NextWithin(kDumpSeconds);
  }

  // The session ends: at EXIT the driver has written its end and quits.
  void ExpectExit() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(static_cast<int>(timeout_ * 1000))) throw Fault("no exit");
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
      throw Fault("formdriver ended badly (" + Exit() + ")");
    }
  }

  const std::string& Script() const { return script_; }

 private:
  // The next JSON line; a Fault when the driver died or kept silent for
  // `timeout` seconds. The bytes are gathered here and only the new ones
  // searched for the line's end, so a dump of millions of lines is read in
  // linear time.
  QJsonObject NextWithin(double timeout) {
    const auto start = std::chrono::steady_clock::now();
    qsizetype end;
    while ((end = buffer_.indexOf('\n', searched_)) < 0) {
      searched_ = buffer_.size();
      const double waited =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (process_.state() == QProcess::NotRunning) {
        buffer_ += process_.readAllStandardOutput();
        if (buffer_.indexOf('\n', searched_) >= 0) continue;
        throw Fault("formdriver died (" + Exit() + ")");
      }
      if (waited > timeout) {
        throw Fault("no answer within " + std::to_string(timeout) + " s (a hang)");
      }
      process_.waitForReadyRead(100);
      buffer_ += process_.readAllStandardOutput();
    }
    const QByteArray line = buffer_.left(end);
    buffer_.remove(0, end + 1);
    searched_ = 0;
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject()) throw Fault("not a JSON line: " + line.left(2000).toStdString());
    return document.object();
  }

  std::string Exit() {
    std::string text = process_.exitStatus() == QProcess::CrashExit
                           ? "crashed"
                           : "exit status " + std::to_string(process_.exitCode());
    const std::string errors = process_.readAllStandardError().toStdString();
    return errors.empty() ? text : text + ": " + errors.substr(0, 2000);
  }

  QProcess process_;
  double timeout_;
  std::string script_;
  QByteArray buffer_;       // what formdriver wrote and Next has not yet taken
  qsizetype searched_ = 0;  // the bytes of buffer_ known to hold no line end
};

Form ReadForm(const QJsonObject& dump) {
  Form form;
  for (const QJsonValue& value : dump["form"].toObject()["printed"].toArray())
    form.printed["Form1"].push_back(value.toString().toStdString());
  form.printed.try_emplace("Form1");
  for (const QJsonValue& value : dump["controls"].toArray()) {
    const QJsonObject control = value.toObject();
    const std::string name = control["name"].toString().toStdString();
    const QString type = control["type"].toString();
    if (type == "TextBox") form.text[name] = control["text"].toString().toStdString();
    auto lines = [&](const char* key) {
      std::vector<std::string> out;
      for (const QJsonValue& line : control[key].toArray())
        out.push_back(line.toString().toStdString());
      return out;
    };
    if (type == "ListBox") form.items[name] = lines("items");
    if (type == "PictureBox") form.printed[name] = lines("printed");
  }
  return form;
}

// What formdriver wrote for one click: the messages the handler showed, in
// order, then either the click's end with the handler's time or the end of
// the program.
struct Clicked {
  struct Message {
    std::string text, title;
  };
  std::vector<Message> messages;
  bool ended = false;
  double seconds = 0;
};

// Clicks the button and reads what the driver wrote for it; a Fault for any
// other line.
Clicked ClickAndRead(Driver& driver, const std::string& button) {
  driver.Send("click " + button);
  Clicked clicked;
  for (;;) {
    const QJsonObject line = driver.Next();
    const QString event = line["event"].toString();
    if (event == "message") {
      clicked.messages.push_back(
          {line["text"].toString().toStdString(), line["title"].toString().toStdString()});
    } else if (event == "click" && line["control"].toString().toStdString() == button) {
      clicked.seconds = line["seconds"].toDouble();
      return clicked;
    } else if (event == "end") {
      clicked.ended = true;
      return clicked;
    } else {
      throw Fault("unexpected line " +
                  QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString());
    }
  }
}

// The first fault of a sweep, with the script that led to it; the sweep's
// exit status.
int Report(const std::string& sweep, const std::string& tool, int session, std::uint64_t seed,
           const Fault& fault, const std::string& script) {
  std::cerr << sweep << ": session " << session << " (seed " << seed << "): " << fault.what()
            << "\nthe script so far, for formdriver " << tool << ":\n"
            << script;
  return 1;
}

struct Tally {
  long sessions = 0, steps = 0, typed = 0, clicks = 0, accepted = 0, refused = 0;
  double longest = 0;
};

class Session {
 public:
  Session(const Profile& profile, Texts& texts, std::mt19937_64& random, Tally& tally)
      : profile_(profile),
        texts_(texts),
        random_(random),
        tally_(tally),
        driver_(profile.tool, profile.maxSeconds + 10) {}

  void Run(int steps) {
    const QJsonObject first = driver_.Dump();
    title_ = first["title"].toString().toStdString();
    form_ = ReadForm(first);
    for (int step = 0; step < steps; ++step) {
      ++tally_.steps;
      const int kind = Pick(100);
      if (kind < 40 && !profile_.inputs.empty()) {
        Type(profile_.inputs[Pick(static_cast<int>(profile_.inputs.size()))]);
      } else if (kind < 85 && !profile_.scans.empty() && (profile_.run.empty() || Pick(2) == 0)) {
        ScanClick(profile_.scans[Pick(static_cast<int>(profile_.scans.size()))]);
      } else if (kind < 85 && !profile_.run.empty()) {
        for (const Input& input : profile_.inputs)
          if (Pick(10) < 7) Type(input);
        RunClick();
      } else if (!profile_.others.empty()) {
        OtherClick(profile_.others[Pick(static_cast<int>(profile_.others.size()))]);
      }
    }
    if (Pick(2) == 0) {
      const Clicked clicked = ClickAndRead(driver_, profile_.exit);
      if (!clicked.messages.empty()) throw Fault("EXIT showed a message");
      if (!clicked.ended) throw Fault("EXIT did not end the program");
      driver_.ExpectExit();
    }
  }

  const std::string& Script() const { return driver_.Script(); }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Type(const Input& input) {
    std::map<std::string, double> values;
    for (const Input& other : profile_.inputs)
      values[other.box] = ValueOfText(form_.Text(other.box));
    const std::string text = texts_.For(input, values);
    driver_.Send("type " + input.box + " " + text);
    form_.text[input.box] = text;
    ++tally_.typed;
  }

  // Clicks and returns the messages the click showed, then reads the form.
  std::vector<std::string> Click(const std::string& button) {
    ++tally_.clicks;
    const Clicked clicked = ClickAndRead(driver_, button);
    std::vector<std::string> messages;
    for (const Clicked::Message& message : clicked.messages) {
      if (std::find(profile_.messages.begin(), profile_.messages.end(), message.text) ==
          profile_.messages.end())
        throw Fault("message not in the tool's list: \"" + message.text + "\"");
      if (message.title != title_) throw Fault("message titled \"" + message.title + "\"");
      messages.push_back(message.text);
    }
    if (clicked.ended) throw Fault("the program ended at a click of " + button);
    tally_.longest = std::max(tally_.longest, clicked.seconds);
    if (clicked.seconds > profile_.maxSeconds)
      throw Fault("the click took " + std::to_string(clicked.seconds) + " s");
    form_ = ReadForm(driver_.Dump());
    if (button != profile_.run && !messages.empty()) throw Fault(button + " showed a message");
    return messages;
  }

  // Runs a check with the form before the click at hand; a Fault when wrong.
  template <typename CheckFunction>
  void Verify(const Form& before, const std::string& what, CheckFunction check) {
    form_.before = &before;
    const std::string wrong = check(form_);
    form_.before = nullptr;
    if (!wrong.empty()) throw Fault(what + wrong);
  }

  void ScanClick(const Scan& scan) {
    const Form before = form_;
    Click(scan.button);
    ++tally_.accepted;
    if (scan.check) Verify(before, "wrong answer after " + scan.button + ": ", scan.check);
  }

  void OtherClick(const std::string& button) {
    const Form before = form_;
    Click(button);
    if (profile_.checkOther) {
      Verify(before, "wrong form after " + button + ": ",
             [&](const Form& form) { return profile_.checkOther(button, form); });
    }
  }

  void RunClick() {
    Values values;
    Typed typed;
    for (const Input& input : profile_.inputs) {
      values.push_back(ValueOfText(form_.Text(input.box)));
      typed.push_back(form_.Text(input.box));
    }
    const std::string expected =
        profile_.typedRule ? profile_.typedRule(typed) : profile_.rule(values);
    const Form before = form_;
    const std::vector<std::string> messages = Click(profile_.run);
    if (expected.empty()) {
      if (!messages.empty()) throw Fault("an accepted input showed \"" + messages[0] + "\"");
      ++tally_.accepted;
      if (profile_.typedCheck) {
        Verify(before, "wrong answer: ", [&](const Form& form) {
          return profile_.typedCheck(typed, form);
        });
      } else if (profile_.check) {
        Verify(before,
               "wrong answer: ", [&](const Form& form) { return profile_.check(values, form); });
      }
    } else {
      ++tally_.refused;
      if (messages != std::vector<std::string>{expected}) {
        throw Fault("expected the one message \"" + expected + "\", saw " +
                    std::to_string(messages.size()) +
                    (messages.empty() ? "" : " (first \"" + messages[0] + "\")"));
      }
    }
  }

  const Profile& profile_;
  Texts& texts_;
  std::mt19937_64& random_;
  Tally& tally_;
  Driver driver_;
  std::string title_;
  Form form_;
};

// A tool without a profile, swept blind: its text boxes and buttons are read
// from the form, and a click fails only when the driver dies or hangs, or
// when a message is followed by the end of the program (a runtime error that
// escaped a handler). A button that ends the program without a message is
// taken for EXIT and left alone from then on.
int Blind(const std::string& tool, int sessions, int steps, std::uint64_t seed) {
  const auto start = std::chrono::steady_clock::now();
  Texts texts(seed);
  std::mt19937_64 random(seed * 7919 + 1);
  auto pick = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  std::vector<std::string> exits;
  long clicks = 0, messages = 0;
  for (int s = 0; s < sessions; ++s) {
    Driver driver(tool, 40);
    try {
      std::vector<Input> boxes;
      std::vector<std::string> buttons;
      for (const QJsonValue& value : driver.Dump()["controls"].toArray()) {
        const QJsonObject control = value.toObject();
        const std::string name = control["name"].toString().toStdString();
        if (control["type"] == "TextBox") boxes.push_back({.box = name, .lo = 0, .hi = 1e7});
        if (control["type"] == "CommandButton" &&
            std::find(exits.begin(), exits.end(), name) == exits.end())
          buttons.push_back(name);
      }
      for (int step = 0; step < steps && !buttons.empty(); ++step) {
        if (!boxes.empty() && pick(2) == 0) {
          const Input& box = boxes[pick(boxes.size())];
          driver.Send("type " + box.box + " " + texts.For(box, {}));
          continue;
        }
        const std::string button = buttons[pick(buttons.size())];
        ++clicks;
        const Clicked clicked = ClickAndRead(driver, button);
        messages += static_cast<long>(clicked.messages.size());
        if (clicked.ended && !clicked.messages.empty()) {
          throw Fault("the program ended after the message \"" + clicked.messages.back().text +
                      "\"");
        }
        if (clicked.ended) {
          exits.push_back(button);
          break;
        }
      }
    } catch (const Fault& fault) {
      return Report("sweep --blind " + tool, tool, s, seed, fault, driver.Script());
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("sweep --blind %s: %d sessions, %ld clicks, %ld messages; %.1f s in all; no fault\n",
              tool.c_str(), sessions, clicks, messages, seconds);
  return 0;
}

// A tool that reads no box shows the same at every click: a few short
// sessions click every button in the orders that matter (a list that RUN
// appends to, CLEAR between), and more would only repeat them.
constexpr int kInputFreeSessions = 3, kInputFreeSteps = 20;

int Sweep(const Profile& profile, int sessions, int steps, std::uint64_t seed) {
  if (profile.inputs.empty()) {
    sessions = std::min(sessions, kInputFreeSessions);
    steps = std::min(steps, kInputFreeSteps);
  }
  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  Texts texts(seed);
  std::mt19937_64 random(seed * 7919 + 1);
  for (int s = 0; s < sessions; ++s) {
    Session session(profile, texts, random, tally);
    try {
      session.Run(steps);
    } catch (const Fault& fault) {
      return Report("sweep " + profile.tool, profile.tool, s, seed, fault, session.Script());
    }
    ++tally.sessions;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "sweep %s: %ld sessions, %ld steps, %ld texts typed, %ld clicks, %ld inputs accepted and "
      "checked, %ld refused with the right message; longest click %.3f s; %.1f s in all; no "
      "fault\n",
      profile.tool.c_str(), tally.sessions, tally.steps, tally.typed, tally.clicks, tally.accepted,
      tally.refused, tally.longest, seconds);
  return 0;
}

constexpr const char* kUsage =
    "usage: sweep [--blind] TOOL [--sessions N] [--steps M] [--seed S]\n"
    "       sweep --list | --help\n";

// What --help prints, on standard output.
void Help() {
  std::cout << kUsage
            << "Random sessions of TOOL through formdriver, every answer checked against the\n"
               "tool's profile; a tool without one is swept blind.\n"
               "  --blind       sweep blind even with a profile: only a crash, a hang or an\n"
               "                escaped runtime error is a fault\n"
               "  --sessions N  sessions to run (20)\n"
               "  --steps M     steps of each session (60)\n"
               "  --seed S      seed of the random texts and clicks (1)\n"
               "  --list        the tools with a profile\n"
               "  -h, --help    this text\n";
}

// A mistake in the command line: what is wrong, then the usage, on standard
// error; exit status 2.
int Usage(const std::string& wrong) {
  if (!wrong.empty()) std::cerr << "sweep: " << wrong << '\n';
  std::cerr << kUsage;
  return 2;
}

// The tools this build holds, which formdriver can run.
bool IsBuilt(const std::string& tool) {
  std::istringstream names(SWEEP_BUILT_TOOLS);
  std::string name;
  while (names >> name) {
    if (name == tool) return true;
  }
  return false;
}

// The whole of `text`, digits only, read as a number that fits T; false
// when it is not one.
template <typename T>
bool ReadCount(const std::string& text, T& value) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  try {
    const unsigned long long read = std::stoull(text);
    if (read > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
    value = static_cast<T>(read);
    return true;
  } catch (const std::out_of_range&) {
    return false;
  }
}

}  // namespace
}  // namespace toolbox::sweep

int main(int argc, char** argv) {
  using namespace toolbox::sweep;
  QCoreApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  bool blind = false, list = false;
  std::string tool;
  int sessions = 20, steps = 60;
  std::uint64_t seed = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      Help();
      return 0;
    }
    if (arg == "--blind") {
      blind = true;
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--sessions" || arg == "--steps" || arg == "--seed") {
      if (++i == args.size()) return Usage(arg + " needs a value");
      const std::string& value = args[i];
      const bool read = arg == "--sessions" ? ReadCount(value, sessions)
                        : arg == "--steps"  ? ReadCount(value, steps)
                                            : ReadCount(value, seed);
      if (!read) return Usage(arg + " takes a whole number, not \"" + value + "\"");
    } else if (arg.starts_with('-')) {
      return Usage("unknown option " + arg);
    } else if (!tool.empty()) {
      return Usage("one tool at a time, not \"" + tool + "\" and \"" + arg + "\"");
    } else {
      tool = arg;
    }
  }
  if (list) {
    if (args.size() != 1) return Usage("--list stands alone");
    for (const Profile& profile : Profiles()) std::cout << profile.tool << '\n';
    return 0;
  }
  if (tool.empty()) return Usage(args.empty() ? "" : "no TOOL given");
  if (!IsBuilt(tool)) {
    return Usage("no tool \"" + tool + "\" in this build (formdriver --list names the tools)");
  }
  try {
    if (!blind) {
      for (const Profile& profile : Profiles()) {
        if (profile.tool == tool) return Sweep(profile, sessions, steps, seed);
      }
    }
    // A tool without a profile yet is swept blind.
    return Blind(tool, sessions, steps, seed);
  } catch (const Fault& fault) {  // formdriver did not start
    std::cerr << "sweep " << tool << ": " << fault.what() << '\n';
    return 1;
  }
}

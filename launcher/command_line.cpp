/*
 * Turns the launcher's arguments into a Command and prints its help, version and program list.
 * ReadCommandLine checks the whole line before it acts on an option of the launcher's own, so a
 * bad argument after --help gets the refusal and no help. Help, version and refusals are printed
 * during the reading, while a request for the list is only reported and PrintProgramList is a
 * separate call. Nothing is kept between calls, and argv is left unchanged.
 */
#include "launcher/command_line.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>
#include <utility>

#include "suite/suite.h"

namespace toolbox::launcher {

namespace {

constexpr std::string_view kCommand = "number-theory-toolbox";
// A plain C string because TextShown takes one: the help shows it translated, while Refuse prints
// it as it stands.
constexpr const char* kUsage =
    "Usage: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...";

// Qt's standard options, as QGuiApplication, QApplication and Qt's X11
// platform take them from the command line: each with one dash or two, and
// those of the first list followed by their value (-style and -stylesheet
// also as -style=NAME).
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "geometry",
                                                                  "qwindowtitle",
                                                                  "title",
                                                                  "qwindowicon",
                                                                  "icon",
                                                                  "session",
                                                                  "display",
                                                                  "name",
                                                                  "visual",
                                                                  "style",
                                                                  "stylesheet"};
constexpr std::array<std::string_view, 4> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb"};

// N is a parameter so that both option lists, of different lengths, can be searched. The match is
// exact, case included.
template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The text SOURCE as SHOWN gives it (translated), or as it stands, with
// %1 and %2 replaced by FIRST and SECOND.
std::string Shown(const TextShown& shown, const char* source, std::string_view first = {},
                  std::string_view second = {}) {
  // An empty std::function throws when called, so it is tested first.
  std::string text = shown ? shown(source) : source;
  // The marks may stand in either order in a translation. Only the first of each is replaced, and
  // %2 is sought after %1 has been filled in, so FIRST must not itself contain "%2".
  for (const auto& [mark, value] : {std::pair{"%1", first}, std::pair{"%2", second}}) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, 2, value);
  }
  return text;
}

// Its texts are those of the launcher's translations, context CommandLine.
void PrintHelp(std::ostream& out, const TextShown& shown) {
  out << Shown(shown, kUsage) << "\n\n"
      << Shown(shown,
               "Opens the window of the %1, which lists its %2 programs\n"
               "of elementary number theory by subject. Type words of what you look for to\n"
               "narrow the list; Return starts the chosen program in a window of its own.",
               kToolboxName, std::to_string(Programs().size()))
      << "\n\n"
      << Shown(shown,
               "  -h, --help     print this help and exit\n"
               "      --version  print the version and the licence and exit\n"
               "      --list     print a line per program and exit: its file name, its menu\n"
               "                 name, its subject, what it answers and the program that would\n"
               "                 start (\"-\" where there is none), separated by tabs")
      << "\n\n"
      << Shown(shown,
               "Qt's standard options, such as -platform NAME, -style NAME and -reverse, are\n"
               "handed to Qt.")
      << "\n";
}

void PrintVersion(std::ostream& out) {
  out << kCommand << " (" << kToolboxName << ") " << kToolboxVersion << "\n"
      << "Licence: " << kToolboxLicence << "\n";
}

// WHAT brings its own colon and blank when ARGUMENT follows it.
Command Refuse(std::ostream& err, std::string_view what, std::string_view argument = {}) {
  err << kCommand << ": " << what << argument << "\n" << kUsage << "\n";
  return {Command::Action::kEnd, 2};
}

}  // namespace

Command ReadCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                        const TextShown& shown) {
  std::string_view own;  // the launcher's own option, if any
  int own_options = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // These spellings are exact: "-version" with one dash falls through to the Qt options and is
    // refused as unknown.
    if (argument == "-h" || argument == "--help" || argument == "--version" ||
        argument == "--list") {
      own = argument;
      ++own_options;
      continue;
    }
    if (!argument.starts_with('-')) return Refuse(err, "unexpected argument: ", argument);
    // "-style" and "--style" both become "style". A lone "-" or "--" leaves an empty name, which
    // is in neither list and so is refused.
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    // With "=" the value is part of the same argument, so the next one must not be skipped.
    if (OneOf(kQtFlags, name) || name.starts_with("style=") || name.starts_with("stylesheet=")) {
      continue;
    }
    if (!OneOf(kQtOptionsWithValue, name)) return Refuse(err, "unknown option: ", argument);
    // Steps over the value without looking at it, so it may begin with a dash: in "-title --list",
    // "--list" is the title and not a request for the list.
    if (++i == argc) return Refuse(err, "a value must follow ", argument);
  }
  // Repeats count too, so "--help --help" is refused.
  if (own_options > 1) return Refuse(err, "too many arguments");
  if (own == "-h" || own == "--help") {
    PrintHelp(out, shown);
    return {Command::Action::kEnd, 0};
  }
  if (own == "--version") {
    PrintVersion(out);
    return {Command::Action::kEnd, 0};
  }
  if (own == "--list") return {Command::Action::kListPrograms};
  // Reached with no arguments or with Qt's options alone.
  return {Command::Action::kOpenWindow};
}

void PrintProgramList(const std::vector<ProgramInfo>& programs,
                      const std::function<std::string(const char* name)>& path_of,
                      std::ostream& out, const TextShown& shown) {
  const auto text = [&](const char* source) { return shown ? shown(source) : source; };
  for (const ProgramInfo& program : programs) {
    const std::string path = path_of(program.name);
    // The file name stays untranslated. Fields are written without escaping, so a text must hold
    // no tab or newline if each program is to keep one line of five fields.
    out << program.name << '\t' << text(program.menu_name) << '\t' << text(program.subject) << '\t'
        << text(program.summary) << '\t' << (path.empty() ? "-" : path) << '\n';
  }
}

}  // namespace toolbox::launcher

/*
 * Answers the launcher's informational options and refuses any other argument, writing to the
 * streams the caller passes and returning an exit status rather than exiting. An empty result
 * tells the caller to carry on. The help counts the entries of Programs() when it is printed, so
 * the number follows the list.
 */
#include "launcher/command_line.h"

#include <ostream>
#include <string_view>

#include "catalogue/catalogue_list.h"
#include "suite/suite.h"

namespace toolbox::launcher {

namespace {

constexpr std::string_view kCommand = "number-theory-toolbox";
constexpr std::string_view kUsage = "usage: number-theory-toolbox [--help | --version]";

void PrintHelp(std::ostream& out) {
  out << kUsage << "\n\n"
      << "Opens the window of the " << kToolboxName << ", which lists its " << Programs().size()
      << " programs\n"
      << "of elementary number theory by subject. Type words of what you look for to\n"
      << "narrow the list; Return starts the chosen program in a window of its own.\n\n"
      << "  -h, --help     print this help and exit\n"
      << "      --version  print the version and the licence and exit\n";
}

void PrintVersion(std::ostream& out) {
  out << kCommand << " (" << kToolboxName << ") " << kToolboxVersion << "\n"
      << "Licence: " << kToolboxLicence << "\n";
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
  // Must come before argv[1] is read: with no argument that pointer is null, which a string_view
  // cannot be built from.
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  if (argc == 2 && (first == "--help" || first == "-h")) {
    PrintHelp(out);
    return 0;
  }
  if (argc == 2 && first == "--version") {
    PrintVersion(out);
    return 0;
  }
  err << kCommand << ": ";
  // A known option gets here only with company: "--help x" is too many arguments, while "x --help"
  // is refused for x.
  if (first == "--help" || first == "-h" || first == "--version") {
    err << "too many arguments";
  } else {
    err << (first.starts_with('-') ? "unknown option: " : "unexpected argument: ") << first;
  }
  err << "\n" << kUsage << "\n";
  return 2;
}

}  // namespace toolbox::launcher

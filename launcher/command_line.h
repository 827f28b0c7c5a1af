#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "catalogue/catalogue_list.h"

namespace toolbox::launcher {

// A text as the user reads it: SOURCE translated, or as it stands.
using TextShown = std::function<std::string(const char* source)>;

// What the launcher's command line asks for.
struct Command {
  enum class Action {
    kOpenWindow,    // no option of the launcher's: open the window
    kListPrograms,  // --list
    kEnd,           // --help, --version or a refused command line: end with `status`
  };
  Action action;
  int status = 0;
};

// Reads the launcher's command line. --help (or -h) prints the help on OUT,
// in the desktop's language where SHOWN translates its texts (context
// CommandLine), --version the name, version and licence, and the launcher
// ends with status 0; --list asks for the list of programs. Qt's standard options (-platform
// NAME, -style NAME, -reverse ...) are left in place for Qt to take, with any
// of these or alone. Anything else is refused with the usage line on ERR and
// status 2. Plain C++, read before Qt starts, so that none of it needs a
// display.
Command ReadCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                        const TextShown& shown = {});

// What --list prints: one line per program, with its file name, its menu
// name, its subject, what it answers and the full path of the program the
// launcher would start (PATH_OF gives it, empty when there is none: "-"),
// separated by tabs. SHOWN gives the menu name, the subject and what it
// answers as the user reads them (translated), where it is given.
void PrintProgramList(const std::vector<ProgramInfo>& programs,
                      const std::function<std::string(const char* name)>& path_of,
                      std::ostream& out, const TextShown& shown = {});

}  // namespace toolbox::launcher

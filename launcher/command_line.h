#pragma once

#include <iosfwd>
#include <optional>

namespace toolbox::launcher {

// The launcher's command line: --help (or -h) prints the help, --version the
// name, version and licence, and the launcher ends with status 0; anything
// else is refused with the usage line on ERR and status 2. Without arguments
// it opens its window: the result is empty. Plain C++, read before Qt starts,
// so that --help works where there is no display.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

}  // namespace toolbox::launcher

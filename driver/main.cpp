// formdriver TOOL [SCRIPT]: runs TOOL's real form without a window, under the
// commands of SCRIPT (or standard input), writing JSON lines.
#include <fstream>
#include <iomanip>
#include <iostream>

#include "catalogue/catalogue.h"
#include "driver/session.h"

int main(int argc, char** argv) {
  using namespace toolbox;
  const std::string first = argc > 1 ? argv[1] : "";
  // --list stands alone; any other option, or a word too many, gets the usage.
  if (argc < 2 || argc > 3 || (first.starts_with('-') && (first != "--list" || argc != 2))) {
    std::cerr << "usage: formdriver TOOL [SCRIPT]\n       formdriver --list\n"
                 "commands, one a line: type CONTROL TEXT, click CONTROL, clickrow CONTROL ROW,\n"
                 "  clickline CONTROL LINE, scroll CONTROL VALUE, key [Shift+][Ctrl+]NAME, dump,\n"
                 "  shot FILE\n";
    return 2;
  }
  if (first == "--list") {
    for (const CatalogueEntry& entry : Catalogue()) {
      std::cout << std::left << std::setw(14) << entry.name << entry.summary
                << (entry.definition ? "" : "  (not built yet)") << '\n';
    }
    return 0;
  }
  const ToolDefinition* tool = FindTool(argv[1]);
  if (tool == nullptr) {
    std::cerr << "formdriver: unknown tool: " << argv[1] << '\n';
    return 2;
  }
  std::ifstream file;
  if (argc == 3) {
    file.open(argv[2]);
    if (!file) {
      std::cerr << "formdriver: cannot read " << argv[2] << '\n';
      return 2;
    }
  }
  std::istream& in = argc == 3 ? static_cast<std::istream&>(file) : std::cin;

  HeadlessApplication app(argc, argv);
  driver::Session session(*tool, std::cout);
  std::string line;
  try {
    while (std::getline(in, line)) {
      if (!session.Execute(line)) return 0;
    }
  } catch (const driver::DriverError& error) {
    std::cerr << "formdriver: " << error.what() << '\n';
    return 2;
  }
  return 0;
}

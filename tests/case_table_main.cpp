// casetable [--skip TEXT] FILE...: runs the case tables, each against the
// tool its file is named after, and reports every failed case. --skip leaves
// out the cases whose title holds TEXT.
#include <iostream>
#include <string>

#include "case_table.h"
#include "driver/host.h"

int main(int argc, char** argv) {
  toolbox::HeadlessApplication app(argc, argv);
  int failed = 0;
  std::string skip;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--skip") skip = argv[2], first = 3;
  for (int i = first; i < argc; ++i) {
    for (const auto& failure : toolbox::cases::RunCaseFile(argv[i], skip)) {
      std::cout << "FAIL " << failure.where << ": " << failure.what << '\n';
      ++failed;
    }
  }
  std::cout << (failed == 0 ? "all cases passed" : std::to_string(failed) + " case(s) failed")
            << '\n';
  return failed == 0 ? 0 : 1;
}

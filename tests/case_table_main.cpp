// casetable FILE...: runs the case tables, each against the tool its file is
// named after, and reports every failed case.
#include <iostream>

#include "case_table.h"
#include "driver/host.h"

int main(int argc, char** argv) {
  toolbox::HeadlessApplication app(argc, argv);
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& failure : toolbox::cases::RunCaseFile(argv[i])) {
      std::cout << "FAIL " << failure.where << ": " << failure.what << '\n';
      ++failed;
    }
  }
  std::cout << (failed == 0 ? "all cases passed" : std::to_string(failed) + " case(s) failed")
            << '\n';
  return failed == 0 ? 0 : 1;
}

/*
 * Launches the quadratic congruence form with RunProgram, whose result is the exit status.
 */
#include "forms/application.h"

namespace tools::sqrootmod {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::sqrootmod::Definition());
}

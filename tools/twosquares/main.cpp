/*
 * Shows the sum of two squares form through RunProgram and returns its result as the exit status.
 */
#include "forms/application.h"

namespace tools::twosquares {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::twosquares::Definition());
}

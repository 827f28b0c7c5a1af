/*
 * Starts the hypoten program with its definition and the command line.
 */
#include "forms/application.h"

namespace tools::hypoten {
const toolbox::ToolDefinition& Definition();
}

// The exit status is whatever RunProgram returns.
int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::hypoten::Definition());
}

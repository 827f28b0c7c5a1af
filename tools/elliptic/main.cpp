/*
 * Starts the elliptic program: RunProgram gets its definition and the command line.
 */
#include "forms/application.h"

namespace tools::elliptic {
const toolbox::ToolDefinition& Definition();
}

// The result of RunProgram becomes the exit status of the process.
int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::elliptic::Definition());
}

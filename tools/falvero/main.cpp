/*
 * Starts the falvero program with its definition and the command line.
 */
#include "forms/application.h"

namespace tools::falvero {
const toolbox::ToolDefinition& Definition();
}

// What RunProgram returns is passed on as the exit status.
int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::falvero::Definition());
}

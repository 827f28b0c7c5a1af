/*
 * Gives the command line and this tool's definition to the shared runner.
 */
#include "forms/application.h"

namespace tools::circlemeter {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::circlemeter::Definition());
}

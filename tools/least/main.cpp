/*
 * Passes the table from Definition() to RunProgram and returns its result to the system.
 */
#include "forms/application.h"

namespace tools::least {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::least::Definition());
}

/*
 * Starts the fortyone program with its definition and the command line.
 */
#include "forms/application.h"

namespace tools::fortyone {
// A change to this signature has to be made where the function is defined as well.
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::fortyone::Definition());
}

/*
 * Hands the command line and the form's table to RunProgram, whose result becomes the exit code.
 */
#include "forms/application.h"

namespace tools::ladderroot {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::ladderroot::Definition());
}

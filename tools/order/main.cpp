/*
 * Starts the program with the table from Definition() and returns RunProgram's result as exit
 * code.
 */
#include "forms/application.h"

namespace tools::order {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::order::Definition());
}

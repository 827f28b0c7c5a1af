/*
 * Starts the exprem program with its definition and the command line.
 */
#include "forms/application.h"

namespace tools::exprem {
// This must agree with the function in form.cpp, which the linker joins to it by name and
// namespace.
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::exprem::Definition());
}

/*
 * Starts the divisors program by handing its definition and the command line to RunProgram.
 */
#include "forms/application.h"

namespace tools::divisors {
// Declared by hand, so name, namespace and return type must match the definition in form.cpp, or
// the program does not link.
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::divisors::Definition());
}

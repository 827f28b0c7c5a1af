/*
 * Runs the form described by Definition() and ends with the code RunProgram returns.
 */
#include "forms/application.h"

namespace tools::marwick {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::marwick::Definition());
}

/*
 * Starts upstep by passing Definition(), declared here by hand, to RunProgram.
 */
#include "forms/application.h"

namespace tools::upstep {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::upstep::Definition());
}

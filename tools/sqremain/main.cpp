/*
 * Runs the quadratic residue form through RunProgram and passes its result back as the exit
 * status.
 */
#include "forms/application.h"

namespace tools::sqremain {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::sqremain::Definition());
}

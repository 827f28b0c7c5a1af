/*
 * Starts the pairscan tool by passing its definition to RunProgram, whose result becomes the exit
 * status.
 */
#include "forms/application.h"

namespace tools::pairscan {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::pairscan::Definition());
}

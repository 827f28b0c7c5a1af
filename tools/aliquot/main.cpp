/*
 * Starts the aliquot program by handing its form table to the toolbox.
 */
#include "forms/application.h"

namespace tools::aliquot {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::aliquot::Definition());
}

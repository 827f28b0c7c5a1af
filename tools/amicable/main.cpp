/*
 * Starts the amicable program by handing its form table to the toolbox.
 */
#include "forms/application.h"

namespace tools::amicable {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::amicable::Definition());
}

/*
 * Opens the form that lists primes in a range and returns RunProgram's result as the exit status.
 */
#include "forms/application.h"

namespace tools::sweeper {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::sweeper::Definition());
}

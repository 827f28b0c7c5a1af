/*
 * Brings up the primality test form and returns what RunProgram returns as the exit status.
 */
#include "forms/application.h"

namespace tools::test {
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::test::Definition());
}

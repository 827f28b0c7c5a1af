/*
 * Hands the rootratio form to RunProgram and returns its result as the exit status.
 */
#include "forms/application.h"

namespace tools::rootratio {
// Declared by hand, since handlers.h does not offer it; namespace and signature must match the
// function in form.cpp.
const toolbox::ToolDefinition& Definition();
}

int main(int argc, char** argv) {
  return toolbox::RunProgram(argc, argv, tools::rootratio::Definition());
}

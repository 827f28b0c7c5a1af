#pragma once

#include <functional>
#include <memory>
#include <string>

#include "forms/description.h"

namespace toolbox {

class Form;

namespace detail {

// Where messages and the end of the program go. A program shows real
// message boxes and quits its event loop; the form driver writes both as
// events instead.
struct ProgramHooks {
  std::string title;  // the application title of every message box
  std::function<void(const std::string& text, const std::string& title)> message;
  std::function<void()> end;
};

ProgramHooks& Hooks();

// Runs a handler as the event loop would. A runtime error that escapes it is
// reported in a message box and ends the program, as no tool catches one;
// a failed allocation empties the lists, says "NOT ENOUGH MEMORY" and the
// program goes on.
void RunHandler(const Handler& handler, Form& form);

// The style and palette every form is drawn with, set before any widget.
void PrepareApplication();

class LiveForm;

// Sets the title of the tool's message boxes, builds its form and shows it.
std::unique_ptr<LiveForm> OpenForm(const ToolDefinition& tool);

// What a program does before its event loop runs, in an application that
// exists already: names the application, gives its windows the icon
// :/window-icons/NAME/ where the program holds one (the build gives each
// program its menu entry's icon so), sets the title of its message boxes,
// builds the form and shows it.
std::unique_ptr<LiveForm> StartProgram(const ToolDefinition& tool);

}  // namespace detail

// Starts a program: its form is shown and the event loop runs until the
// program ends.
int RunProgram(int argc, char** argv, const ToolDefinition& tool);

}  // namespace toolbox

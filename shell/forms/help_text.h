#pragma once

#include <span>
#include <string_view>

namespace toolbox {

// One entry of a program's help, as its help file (tools/NAME/help.txt)
// gives it; the build turns the file into a table of these.
struct HelpEntry {
  enum class Kind {
    kAnswers,  // what the program answers
    kBox,      // an input box, named as the form names it: what it takes
    kButton,   // a button or menu item beyond RUN, CLEAR and EXIT
    kShows,    // a text the answer can read, and what it means
    kMessage,  // a message box the program can show, and when
    kExample,  // a worked example with its answer
    kCheck,    // a form-driver command that works the example (not shown)
  };
  Kind kind;
  std::string_view label;  // the box's name, the caption or the text quoted; "" if none
  std::string_view text;
};

// The help of a program, or an empty span when its build holds none.
std::span<const HelpEntry> HelpOf(std::string_view tool);

namespace detail {

// Made once per program by the generated source of its help file: adds the
// program's entries to the ones HelpOf finds.
struct HelpRegistration {
  HelpRegistration(std::string_view tool, std::span<const HelpEntry> entries);
};

}  // namespace detail

}  // namespace toolbox

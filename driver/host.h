#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "forms/description.h"

class QApplication;

namespace toolbox {

class Form;

namespace detail {
class LiveForm;
}

// The application object for runs without a screen: Qt's offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
class HeadlessApplication {
 public:
  HeadlessApplication(int& argc, char** argv);
  ~HeadlessApplication();

 private:
  std::unique_ptr<QApplication> app_;
};

// A command that does not fit the form: an unknown control, or a control of
// the wrong type for the command.
struct HostError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A tool's real form, worked as a user would, for the driver and the tests.
// While it lives, message boxes and the end of the program are reported to
// the callbacks instead of being shown.
class FormHost {
 public:
  struct Events {
    std::function<void(const std::string& text, const std::string& title)> message;
    std::function<void()> end;
  };

  FormHost(const ToolDefinition& tool, Events events);
  ~FormHost();

  void Type(const std::string& control, const std::string& text);
  // Clicks a button or menu item and returns the handler's wall-clock time.
  double Click(const std::string& control);
  void Scroll(const std::string& control, int value);
  // Clicks row `row` (counted from 0) of list box `control`, which must show
  // at least part of it, as a user's press and release of the left button.
  void ClickRow(const std::string& control, int row);
  // Clicks printed line `line` (counted from 0) of the form or picture box
  // `control`, which must show at least part of it, as a user's press and
  // release of the left button on its text.
  void ClickLine(const std::string& control, int line);
  // Presses `key` (Tab, Return, Escape, PageUp, PageDown, Home, End, Up,
  // Down, Left, Right, F1 or a letter A to Z), after Shift+ or Ctrl+ for
  // those held down.
  void Key(const std::string& key);
  // The state of the form as one JSON object on one line.
  std::string Dump() const;
  void Dump(std::ostream& out) const;  // the same, written as it is made
  void Shot(const std::string& file) const;
  bool Ended() const { return ended_; }
  // The live form, for tests that read many results without a dump.
  Form& TheForm();

 private:
  std::unique_ptr<detail::LiveForm> live_;
  bool ended_ = false;
};

}  // namespace toolbox

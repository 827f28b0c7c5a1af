#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "driver/host.h"
#include "forms/description.h"

namespace toolbox::driver {

// A script line that does not fit: an unknown command, control or key, or a
// command that does not fit its control.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One run of a tool's form under the driver's commands, writing JSON lines.
class Session {
 public:
  Session(const ToolDefinition& tool, std::ostream& out);

  // Runs one script line. Returns false once the program has ended: later
  // lines are not to be read.
  bool Execute(const std::string& line);

 private:
  std::ostream& out_;
  FormHost host_;
};

}  // namespace toolbox::driver

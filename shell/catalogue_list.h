#pragma once

#include <vector>

namespace toolbox {

// One of the 27 deliverables as the suite presents it: its name, what it
// answers, the subject it belongs to and its application title. Plain data
// with no tool behind it, so that the launcher can list every program
// without linking one.
struct ProgramInfo {
  const char* name;
  const char* summary;
  const char* subject;
  const char* title;
};

// Every deliverable, in the order of the suite, grouped by subject.
const std::vector<ProgramInfo>& Programs();

// The subjects, in the order of the suite.
const std::vector<const char*>& Subjects();

}  // namespace toolbox

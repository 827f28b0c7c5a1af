#pragma once

#include <vector>

namespace toolbox {

// One deliverable as the suite presents it: its file name, its menu name
// (what it does, in title case: its desktop entry's name), what it answers,
// the subject it belongs to, its application title, its window's caption and
// the words a desktop search finds it by (separated by commas).
// Plain data with no tool behind it, so that the launcher can list every
// program without linking one. Generated from catalogue/programs.txt.
struct ProgramInfo {
  const char* name;
  const char* menu_name;
  const char* summary;
  const char* subject;
  const char* title;
  const char* caption;
  const char* keywords;
};

// A subject: its key, its name as shown (what a ProgramInfo's subject holds)
// and the name of its icon in the desktop's icon theme.
struct SubjectInfo {
  const char* key;
  const char* name;
  const char* icon;
};

// Every deliverable, in the order of the suite, grouped by subject.
const std::vector<ProgramInfo>& Programs();

// The subjects, in the order of the suite.
const std::vector<SubjectInfo>& Subjects();

}  // namespace toolbox

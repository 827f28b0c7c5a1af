#pragma once

#include <string>
#include <vector>

namespace toolbox::cases {

// A case table is a file of driver scripts, one case after another:
//
//   # a comment
//   == N = 15 names its smallest divisor      starts a case on a fresh form
//   type Text1 15                             any driver command
//   click Command1
//   message "N MUST BE AN INTEGER > = 2"      the next message box, in order
//   expect Text2.text " 3"                    a key of the dump, as JSON
//   expect List1.items# 20                    the length of a list
//   expect List1.items[-1] "  311 313"        one item; negative from the end
//   expect focus "Text1"                      a key of the dump itself
//   end                                       the program has ended
//
// Every message box must be expected: one that is left over when the next
// expectation or the case's end comes fails the case.
struct Failure {
  std::string where;  // file:line and the case's title
  std::string what;
};

// skip: the cases whose title holds this text are left out (none when
// empty); that no case's title holds it is a failure, so that a renamed
// case cannot slip back in unnoticed.
std::vector<Failure> RunCaseText(const std::string& tool, const std::string& text,
                                 const std::string& source, const std::string& skip = "");
std::vector<Failure> RunCaseFile(const std::string& path, const std::string& skip = "");

}  // namespace toolbox::cases

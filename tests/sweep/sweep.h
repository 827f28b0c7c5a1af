#pragma once

// What the random-input sweep needs to know of one tool: its input boxes and
// their bounds, its buttons, the messages it may show, the rules that decide
// which one, and a check of its outputs against an independent computation.
// One file per tool (tests/sweep/NAME.cpp) registers its profile; see README.md.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shown.h"

namespace toolbox::sweep {

// A whole number as NumberText writes it (a blank, then the digits; "-" for a
// negative number in place of the blank): the tests' own, shared with the
// checks.
using toolbox::testing::Shown;

// An input box and the values its rules accept, [lo, hi]. A box whose span is
// bounded by another box's value names that box and the widest accepted
// distances from it (B - A <= 10000: after = "Text1", spans = {10000}).
struct Input {
  std::string box;
  double lo = 0, hi = 0;
  std::string after = "";
  std::vector<double> spans = {};
};

// The form after a click, read from the driver's dump.
struct Form {
  std::map<std::string, std::string> text;                  // text boxes
  std::map<std::string, std::vector<std::string>> items;    // list boxes
  std::map<std::string, std::vector<std::string>> printed;  // Form1, picture boxes
  const std::string& Text(const std::string& box) const { return text.at(box); }
  const std::vector<std::string>& Items(const std::string& list) const { return items.at(list); }
  const std::vector<std::string>& Printed(const std::string& surface = "Form1") const {
    return printed.at(surface);
  }
  // In a check: the form as it was before the click.
  const Form* before = nullptr;
};

// The values of the input boxes, read with ValueOfText, in the order of the
// profile's inputs.
using Values = std::vector<double>;
// The texts of the input boxes as typed, in the same order.
using Typed = std::vector<std::string>;

// A button that reads no box and shows no message, and whose result is
// checked on the form (a scan over a fixed range).
struct Scan {
  std::string button;
  std::function<std::string(const Form&)> check = nullptr;
};

struct Profile {
  std::string tool;
  std::vector<Input> inputs;
  std::string run;                    // the RUN button ("" when the tool has scans only)
  std::vector<Scan> scans = {};       // buttons that scan a fixed range
  std::vector<std::string> others;    // every other button but EXIT (CLEAR, ...)
  std::string exit;                   // EXIT
  std::vector<std::string> messages;  // every message the tool may show
  // The message RUN must show for these values, "" when it accepts them.
  std::function<std::string(const Values&)> rule;
  // After an accepted RUN: "" when the form shows what an independent
  // computation gives, otherwise what differs. May be empty (no check).
  std::function<std::string(const Values&, const Form&)> check = nullptr;
  // For a tool that reads its boxes as the exact numbers typed, not as
  // doubles: the rule and the check on the texts, in place of the two above.
  std::function<std::string(const Typed&)> typedRule = nullptr;
  std::function<std::string(const Typed&, const Form&)> typedCheck = nullptr;
  // After a click of one of `others` (CLEAR): "" when the form is as that
  // button leaves it, otherwise what differs. May be empty (no check).
  std::function<std::string(const std::string& button, const Form&)> checkOther = nullptr;
  // A click that takes longer is a fault. (The dump that follows a click has
  // a generous limit of its own: writing a long list is the driver's work,
  // not the tool's.)
  double maxSeconds = 20;
};

// Adds a profile to the sweep; returns true so that a file can register with
//   const bool registered = toolbox::sweep::Register({...});
bool Register(Profile profile);
const std::vector<Profile>& Profiles();

// Helpers for checks: the text of what differs, or "".
std::string Compare(const std::string& what, const std::string& got, const std::string& want);
std::string Compare(const std::string& what, const std::vector<std::string>& got,
                    const std::vector<std::string>& want);
bool IsWhole(double x);
// Whether the whole number n >= 0 is prime, from the tests' own sieve.
bool IsPrime(double n);

}  // namespace toolbox::sweep

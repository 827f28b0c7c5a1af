#pragma once

#include <stdexcept>

namespace toolbox {

// The runtime's errors. No tool catches them: a program reports an uncaught
// one in a message box and ends (see the forms layer).
struct RuntimeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TypeMismatch : RuntimeError {
  TypeMismatch() : RuntimeError("Type mismatch") {}
};

struct Overflow : RuntimeError {
  Overflow() : RuntimeError("Overflow") {}
};

struct DivisionByZero : RuntimeError {
  DivisionByZero() : RuntimeError("Division by zero") {}
};

struct InvalidCall : RuntimeError {
  InvalidCall() : RuntimeError("Invalid procedure call or argument") {}
};

}  // namespace toolbox

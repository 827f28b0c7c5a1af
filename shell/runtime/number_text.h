#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolbox {

// The number at the start of a text: leading blanks, a sign, digits, a point
// and an exponent. 0 when the text does not begin with a number. A value too
// large for a double reads as the largest double of its sign, so that every
// size rule rejects it.
double ValueOfText(std::string_view text);

// The whole text (blanks around it allowed) as a number; TypeMismatch when
// the text is anything else.
double NumberOfText(std::string_view text);

// Decimal text of a value: "-" before negatives, one blank before others.
// Integers below 10^15 show as plain digits; other values with up to 15
// significant digits, trailing zeros dropped, and an exponent ("1E+15",
// "1.5E-07") where plain digits would not do.
std::string NumberText(double value);

// NumberText without the blank before values that are not negative.
std::string PlainNumberText(double value);

// A whole number as NumberText shows one below 10^15, a blank and its
// digits, for every 64-bit value: written from the integer itself, so it
// never passes through a double or turns to exponent form.
std::string WholeNumberText(std::uint64_t value);

// As NumberText and PlainNumberText, for single-precision values: up to seven
// significant digits.
std::string SingleNumberText(float value);
std::string PlainSingleNumberText(float value);

}  // namespace toolbox

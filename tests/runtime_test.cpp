// The runtime's conversions and arithmetic, as tables of named rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace {

using namespace toolbox;

// A number far past the largest double, written out.
const std::string kNines(400, '9');
// The pointer looks into the buffer of kNines, which is why kNines is defined first: within one
// source file such objects are built in the order they are written. A table row holds a bare
// pointer, so the string has to outlive every test that reads it and must not be changed.
const char* const kFourHundredNines = kNines.c_str();

// One row: the text handed to ValueOfText and the double it must give.
struct TextToValue {
  const char* name;
  const char* text;
  double value;
};
// GoogleTest finds this overload through the row's own namespace and prints the row's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const TextToValue& row, std::ostream* out) { *out << row.name; }

class ValueOfTextRows : public ::testing::TestWithParam<TextToValue> {};

// Reading stops at the first character that cannot continue the number, and what was read up to
// there counts: "1.2.3" gives 1.2 and "3E+" gives 3. Text with no number at its start gives 0 and
// does not throw. A number too large for a double stops at DBL_MAX with its sign kept, and one too
// small becomes 0.
TEST_P(ValueOfTextRows, ReadsTheLeadingNumber) {
  // The doubles are compared exactly, with no tolerance. Since -0.0 equals 0, the row for "-0"
  // does not tell which zero comes back.
  EXPECT_EQ(ValueOfText(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueOfTextRows,
    ::testing::Values(
        TextToValue{"Digits", "12", 12}, TextToValue{"Empty", "", 0},
        TextToValue{"Blanks", "   ", 0}, TextToValue{"Letters", "abc", 0},
        TextToValue{"LeadingBlanks", "  42", 42}, TextToValue{"TrailingLetters", "15abc", 15},
        TextToValue{"TrailingBlanksAndDigits", "1 2", 1}, TextToValue{"Minus", "-3", -3},
        TextToValue{"Plus", "+7", 7}, TextToValue{"SignAlone", "-", 0},
        TextToValue{"BlankAfterSign", "- 5", 0}, TextToValue{"Point", "2.5", 2.5},
        TextToValue{"LeadingPoint", ".5", 0.5}, TextToValue{"TrailingPoint", "7.", 7},
        TextToValue{"TwoPoints", "1.2.3", 1.2}, TextToValue{"Exponent", "1E3", 1000},
        TextToValue{"LowerExponent", "2e2", 200}, TextToValue{"SignedExponent", "25E-1", 2.5},
        TextToValue{"ExponentWithoutDigits", "3E", 3}, TextToValue{"ExponentSignOnly", "3E+", 3},
        TextToValue{"HugeExponent", "1E999", DBL_MAX},
        TextToValue{"NegativeHuge", "-1E999", -DBL_MAX}, TextToValue{"TinyExponent", "1E-999", 0},
        TextToValue{"LongDigits", kFourHundredNines, DBL_MAX},
        TextToValue{"TenToFifteen", "1000000000000000", 1e15},
        TextToValue{"NegativeZero", "-0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks around the number are allowed, but anything else left over throws: "12a", from which
// ValueOfText would take 12, is refused here, and so is empty text, which ValueOfText reads as 0.
TEST(NumberOfText, AcceptsOnlyAWholeNumber) {
  EXPECT_EQ(NumberOfText(" 12 "), 12);
  EXPECT_EQ(NumberOfText("-2.5E1"), -25);
  EXPECT_EQ(NumberOfText("3E+0"), 3);
  // An exponent letter without digits is not part of the number, so the
  // whole text is not one.
  for (const char* bad : {"", " ", "12a", "a12", "1 2", "-", ".", "3E", "3E+", "3e-", "3E 1"}) {
    EXPECT_THROW(NumberOfText(bad), TypeMismatch) << '"' << bad << '"';
  }
}

// The expected text includes the sign place: a blank before zero or a positive value, a minus
// before a negative one.
struct ValueToText {
  const char* name;
  double value;
  const char* text;
};
void PrintTo(const ValueToText& row, std::ostream* out) { *out << row.name; }

class NumberTextRows : public ::testing::TestWithParam<ValueToText> {};

// At most fifteen significant digits are written. 999999999999999 has just fifteen and stays
// plain, while 1E+15 needs a sixteenth and takes the exponent form, whose exponent has at least
// two digits, as in 1.5E-07.
TEST_P(NumberTextRows, WritesTheValueAfterItsSignPlace) {
  const ValueToText& row = GetParam();
  EXPECT_EQ(NumberText(row.value), row.text);
  // The plain form is derived from the same row by dropping a blank sign place: " 7" becomes "7",
  // while "-12" keeps its minus.
  const std::string plain = row.text[0] == ' ' ? row.text + 1 : row.text;
  EXPECT_EQ(PlainNumberText(row.value), plain);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextRows,
    ::testing::Values(ValueToText{"Zero", 0, " 0"}, ValueToText{"NegativeZero", -0.0, " 0"},
                      ValueToText{"Small", 7, " 7"}, ValueToText{"Negative", -12, "-12"},
                      ValueToText{"BelowTenToFifteen", 999999999999999, " 999999999999999"},
                      ValueToText{"TenToFifteen", 1e15, " 1E+15"}, ValueToText{"Half", 0.5, " 0.5"},
                      ValueToText{"NegativeFraction", -2.25, "-2.25"},
                      ValueToText{"FifteenDigits", 3.14159265358979323, " 3.14159265358979"},
                      ValueToText{"Tiny", 1.5e-7, " 1.5E-07"},
                      ValueToText{"Largest", DBL_MAX, " 1.79769313486232E+308"}),
    [](const auto& info) { return std::string(info.param.name); });

// A float gets seven significant digits, so 3.14159265 rounds to 3.141593, and 1234567, with seven
// digits exactly, still shows whole.
TEST(SingleNumberText, ShowsSevenDigits) {
  EXPECT_EQ(SingleNumberText(3.14159265f), " 3.141593");
  EXPECT_EQ(PlainSingleNumberText(1234567.0f), "1234567");
}

// Below 10^15 exactly NumberText's text; above it every digit, where a
// double would round or switch to exponent form.
TEST(WholeNumberText, MatchesNumberTextAndStaysExactBeyondIt) {
  // These values lie below 2^53, so the cast to double is exact and both functions are given the
  // same number.
  for (const std::uint64_t n : {0ull, 7ull, 999999999999999ull})
    EXPECT_EQ(WholeNumberText(n), NumberText(static_cast<double>(n))) << n;
  EXPECT_EQ(WholeNumberText(1414236446719942480ull), " 1414236446719942480");
  // This is 2^64 - 1, the largest value the type holds; as a double it would round up to 2^64.
  EXPECT_EQ(WholeNumberText(18446744073709551615ull), " 18446744073709551615");
}

// A tie goes to the even neighbour, so 0.5 gives 0 and 2.5 gives 2. Adding a half and taking the
// floor would give 1 and 3, and these rows would fail.
TEST(ToInt, RoundsToNearestWithTiesToEven) {
  const std::vector<std::pair<double, std::int32_t>> rows = {{0.5, 0},
                                                             {1.5, 2},
                                                             {2.5, 2},
                                                             {-0.5, 0},
                                                             {-1.5, -2},
                                                             {2.4999, 2},
                                                             {2.5001, 3},
                                                             {2147483647, 2147483647},
                                                             {-2147483648, -2147483648}};
  for (const auto& [x, n] : rows) EXPECT_EQ(ToInt32(x), n) << x;
  EXPECT_EQ(ToInt16(32767), 32767);
  // The range is judged after rounding: -32768.4 lies below the smallest value but rounds to it,
  // so it is accepted.
  EXPECT_EQ(ToInt16(-32768.4), -32768);
}

TEST(ToInt, OverflowsOutsideTheSignedRange) {
  // 2147483647.5 is a tie whose even neighbour is 2147483648, one past the largest value, so it
  // throws; 32767.5 does the same for sixteen bits.
  for (double x : {2147483647.5, -2147483649.0, 1e300, DBL_MAX})
    EXPECT_THROW(ToInt32(x), Overflow) << x;
  for (double x : {32767.5, -32769.0, 40000.0}) EXPECT_THROW(ToInt16(x), Overflow) << x;
}

// The quotient is cut toward zero and the remainder fits it: -7 / 2 gives -3, and -7 - (-3 * 2)
// leaves -1. The divisor's sign does not affect the remainder, so 7 and -2 leave 1.
TEST(IntegerDivision, TruncatesAndKeepsTheDividendsSign) {
  EXPECT_EQ(IntegerQuotient(7, 2), 3);
  EXPECT_EQ(IntegerQuotient(-7, 2), -3);
  EXPECT_EQ(Remainder(-7, 2), -1);
  EXPECT_EQ(Remainder(7, -2), 1);
  EXPECT_EQ(Remainder(7.6, 2), 0);  // operands round first: 8 mod 2
  EXPECT_THROW(Remainder(5, 0), DivisionByZero);
  EXPECT_THROW(IntegerQuotient(5, 0.4), DivisionByZero);  // 0.4 rounds to 0
  // 3e9 does not fit a signed 32-bit integer, so the operand overflows even though the remainder
  // itself would be small.
  EXPECT_THROW(Remainder(3e9, 7), Overflow);
}

TEST(Arithmetic, FloorRootAndPower) {
  // Floor goes down, not toward zero: cutting off the fraction would give -2.
  EXPECT_EQ(Floor(-2.5), -3);
  // Near 1e15 doubles are 0.125 apart, so the half is really held in the argument and Floor has
  // something to remove.
  EXPECT_EQ(Floor(1e15 + 0.5), 1e15);
  EXPECT_EQ(SquareRoot(49), 7);
  EXPECT_THROW(SquareRoot(-1), InvalidCall);
  EXPECT_EQ(Power(2, 10), 1024);
  EXPECT_EQ(Power(10, -2), 0.01);
  EXPECT_THROW(Power(0, -1), DivisionByZero);
  // A negative base with a fractional exponent has no real result, so it is refused rather than
  // returned as NaN.
  EXPECT_THROW(Power(-8, 0.5), InvalidCall);
  // The clock differs from run to run, so only its range is checked: from 0 up to, but not
  // including, the 86400 seconds of a day.
  const double now = ClockSeconds();
  EXPECT_GE(now, 0);
  EXPECT_LT(now, 86400);
}

TEST(CountedLoop, EvaluatesItsEndOnceAndIncludesIt) {
  double end = 5;
  std::vector<double> seen;
  // The passes are 1, 3 and 5; the next value, 7, is past the end. Had the loop kept a reference
  // to end, the assignment in the body would let it run on toward 100.
  for (double i : CountedLoop(1, end, 2)) {
    seen.push_back(i);
    end = 100;  // a change of the end inside the body does not count
  }
  EXPECT_EQ(seen, (std::vector<double>{1, 3, 5}));

  // The list is emptied before each further loop, or the values of the loop before would be
  // compared too.
  seen.clear();
  // With a negative step the loop counts down, and the end, 1, is still included.
  for (double i : CountedLoop(3, 1, -1)) seen.push_back(i);
  EXPECT_EQ(seen, (std::vector<double>{3, 2, 1}));

  seen.clear();
  for (double i : CountedLoop(3, SquareRoot(8))) seen.push_back(i);  // 3 > 2.83: no pass
  EXPECT_TRUE(seen.empty());
}

struct Pattern {
  const char* name;
  double value;
  const char* pattern;
  const char* text;
};
void PrintTo(const Pattern& row, std::ostream* out) { *out << row.name; }

class FormatTextRows : public ::testing::TestWithParam<Pattern> {};

TEST_P(FormatTextRows, FollowsThePattern) {
  EXPECT_EQ(FormatText(GetParam().value, GetParam().pattern), GetParam().text);
}

// The patterns that print the digits of pi in groups of three, four digits a limb.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTextRows,
    ::testing::Values(Pattern{"ThreeThenOne", 1415, "000\\ 0", "141 5"},
                      Pattern{"ThreeThenOneLeadingZeros", 7, "000\\ 0", "000 7"},
                      Pattern{"TwoThenTwo", 9265, "00\\ 00", "92 65"},
                      Pattern{"TwoThenTwoLeadingZeros", 35, "00\\ 00", "00 35"},
                      Pattern{"OneThenThreeAndBlank", 3589, "0\\ 000\\ ", "3 589 "},
                      Pattern{"OneThenThreeZero", 0, "0\\ 000\\ ", "0 000 "},
                      Pattern{"WiderThanThePattern", 12345, "00\\ 00", "123 45"},
                      Pattern{"OptionalDigits", 42, "##0", "42"},
                      Pattern{"Decimals", 2.5, "0.00", "2.50"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounding is half away from zero on the value's exact decimal expansion, so
// a double that lies just below a half (2.675 is 2.67499999...) rounds down.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatTextRows,
                         ::testing::Values(Pattern{"HalfRoundsUp", 0.125, "0.00", "0.13"},
                                           Pattern{"NegativeHalfRoundsAway", -0.5, "0", "-1"},
                                           Pattern{"HalfCarriesIntoANewDigit", 99.5, "0", "100"},
                                           Pattern{"JustBelowAHalf", 2.675, "0.00", "2.67"},
                                           Pattern{"NegativeRoundsToZero", -0.4, "0", "0"},
                                           Pattern{"TinyRoundsToZero", 5e-324, "0.00", "0.00"},
                                           Pattern{"ExactFractionDigits", 0.1,
                                                   "0.000000000000000000000000000000",
                                                   "0.100000000000000005551115123126"},
                                           Pattern{"NoIntegerPlaces", 12.5, ".0", "12.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where value times ten to the fraction places is no longer exact, or no
// longer finite, the digits are still the value's own.
INSTANTIATE_TEST_SUITE_P(
    Large, FormatTextRows,
    ::testing::Values(Pattern{"TenToTwentyTwo", 1e22, "0.0", "10000000000000000000000.0"},
                      Pattern{"TenToThreeHundredEight", 1e308, "0.0",
                              "10000000000000000109790636294404554174049230967731184633681068290315"
                              "75854049114915371633289784946888990612496697211725156115902837431400"
                              "88328307009198146046031271664502933027185697489699588559043338384466"
                              "16500117842689762621294517762809119578670745812278397017178441510529"
                              "1802893207873272974885715430223118336.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A value that is not a number, or is infinite, has no digits: it shows as a
// word of its own whatever the pattern.
INSTANTIATE_TEST_SUITE_P(NotFinite, FormatTextRows,
                         ::testing::Values(Pattern{"NotANumber", std::nan(""), "0.00", "NAN"},
                                           Pattern{"Infinity", HUGE_VAL, "0.0", "INF"},
                                           Pattern{"NegativeInfinity", -HUGE_VAL, "000\\ 0",
                                                   "-INF"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

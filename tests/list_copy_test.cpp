// A list's lines as they are kept and as a copy hands them on: lines added one
// by one, packed with their lengths in blocks, read at any row and walked in
// order; the copied text as UTF-8 bytes under both its names and as a string,
// the same text, whatever the lines (long, empty, not ASCII, or lines that a
// sample of them misjudges), made in one pass or in parts side by side; and
// the start of it that a paste into a box asks for.
#include <gtest/gtest.h>

#include <QMimeData>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/list_copy.h"
#include "forms/list_lines.h"

namespace {

using toolbox::detail::CopiedLines;
using toolbox::detail::ListLines;
using Rows = std::vector<std::pair<std::size_t, std::size_t>>;

// Lines whose lengths cross what a length byte holds (127, 128, 16383,
// 16384), lines longer than a block and empty lines, among enough short ones
// that the lines fill many blocks and pass many of the places kept.
std::vector<std::string> MixedLines() {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < 3000; ++i) {
    switch (i % 500) {
      case 7: lines.emplace_back(); break;
      case 63: lines.emplace_back(127, 'a'); break;
      case 64: lines.emplace_back(128, 'b'); break;
      case 200: lines.emplace_back(16383, 'c'); break;
      case 201: lines.emplace_back(16384, 'd'); break;
      case 300: lines.emplace_back(100000, 'e'); break;
      default: lines.push_back("line " + std::to_string(i));
    }
  }
  return lines;
}

std::vector<std::string> Walked(const ListLines& lines, std::size_t first, std::size_t last) {
  std::vector<std::string> walked;
  lines.ForEach(first, last, [&](std::string_view line) {
    walked.emplace_back(line);
    return true;
  });
  return walked;
}

TEST(ListLines, GiveBackEveryLineAddedOneByOneAtAnyRowAndInAnyWalk) {
  const std::vector<std::string> expected = MixedLines();
  ListLines lines;
  for (const std::string& line : expected) lines.Append(line);
  ASSERT_EQ(lines.Count(), expected.size());

  std::string line;
  for (std::size_t row = 0; row < expected.size(); ++row) {
    lines.Read(row, line);
    ASSERT_EQ(line, expected[row]) << "row " << row;
  }
  // Walks that start and end on either side of the places kept (every 64th
  // line) and of the blocks.
  for (const auto& [first, last] : Rows{{0, 2999}, {63, 64}, {64, 64}, {127, 1000}, {2990, 2999}})
    EXPECT_EQ(Walked(lines, first, last),
              std::vector<std::string>(expected.begin() + first, expected.begin() + last + 1))
        << first << ".." << last;
}

TEST(ListLines, AWalkAcrossRunsStopsWhereItsVisitSays) {
  ListLines lines;
  lines.Append("a");
  lines.Append("b");
  lines.AppendRule(3, [](std::size_t row, std::string& line) { line = "r" + std::to_string(row); });
  lines.Append("c");
  EXPECT_EQ(Walked(lines, 1, 5), (std::vector<std::string>{"b", "r0", "r1", "r2", "c"}));

  std::vector<std::string> seen;
  const bool whole = lines.ForEach(0, 5, [&](std::string_view line) {
    seen.emplace_back(line);
    return line != "r1";
  });
  EXPECT_FALSE(whole);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "r0", "r1"}));
}

// The copy of `rows` of `lines`, and the text it must give.
struct Copy {
  CopiedLines data;
  std::string text;
};

Copy CopyOf(const std::vector<std::string>& all, const ListLines& lines, const Rows& rows) {
  std::string text;
  for (const auto& [first, last] : rows)
    for (std::size_t row = first; row <= last; ++row) text += all[row] + '\n';
  return {CopiedLines(lines, rows), text};
}

// Every name of the text gives the same bytes, and the string is those bytes
// read as UTF-8.
void ExpectText(const CopiedLines& data, const std::string& text) {
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  EXPECT_EQ(data.data(QStringLiteral("text/plain")), bytes);
  EXPECT_EQ(data.data(QStringLiteral("text/plain;charset=utf-8")), bytes);
  EXPECT_EQ(data.text(), QString::fromUtf8(bytes));
}

TEST(CopiedLines, OfferTheirTextAsPlainTextAndAsUtf8ByName) {
  ListLines lines;
  lines.Append("x");
  const CopiedLines data(lines, {{0, 0}});
  EXPECT_TRUE(data.hasText());
  EXPECT_TRUE(data.hasFormat(QStringLiteral("text/plain;charset=utf-8")));
  EXPECT_EQ(data.formats(), QStringList({QStringLiteral("text/plain"),
                                         QStringLiteral("text/plain;charset=utf-8")}));
  EXPECT_TRUE(data.data(QStringLiteral("text/html")).isEmpty());
}

TEST(CopiedLines, GiveTheSameTextUnderEveryNameForEveryKindOfLine) {
  std::vector<std::string> all = MixedLines();
  all.insert(all.begin() + 10, {"π ≈ 3.14159", "Käse", "日本", "𝄞 clef"});
  ListLines lines;
  for (const std::string& line : all) lines.Append(line);
  for (const Rows& rows : {Rows{{0, all.size() - 1}}, Rows{{2, 2}, {9, 14}, {400, 3003}}}) {
    const Copy copy = CopyOf(all, lines, rows);
    ExpectText(copy.data, copy.text);
  }
}

// Rows 0, 100, 200... (where a sample of 64 of 6400 lines looks) are short
// and the others long: the text outgrows what the sample foretold many times
// over, and grows as it is made.
TEST(CopiedLines, GiveTheWholeTextWhereASampleOfItsLinesMisjudgesIt) {
  ListLines lines;
  std::vector<std::string> all;
  for (std::size_t row = 0; row < 6400; ++row)
    all.push_back(row % 100 == 0 ? "s" : std::string(200, static_cast<char>('A' + row % 26)));
  lines.AppendRule(all.size(), [&all](std::size_t row, std::string& line) { line = all[row]; });
  const Copy copy = CopyOf(all, lines, {{0, all.size() - 1}});
  ExpectText(copy.data, copy.text);
}

// A long copy is made in parts of 16384 lines side by side: parts that begin
// and end inside runs, inside the copied ranges and across the gaps between
// them give the text line for line.
TEST(CopiedLines, GiveTheSameTextWhenMadeInParts) {
  std::vector<std::string> all;
  for (int i = 0; i < 7; ++i)
    for (std::string& line : MixedLines()) all.push_back(std::move(line));
  all.insert(all.begin() + 16383, {"π ≈ 3.14159", "𝄞 clef"});
  const std::size_t packed = all.size();
  for (std::size_t row = 0; row < 40000; ++row) all.push_back("r " + std::to_string(row));
  ListLines lines;
  for (std::size_t row = 0; row < packed; ++row) lines.Append(all[row]);
  lines.AppendRule(
      40000, [&all, packed](std::size_t row, std::string& line) { line = all[packed + row]; });
  for (const Rows& rows : {Rows{{0, all.size() - 1}},
                           Rows{{5, 16390}, {16392, 16392}, {20000, 50000}, {50002, 61001}}}) {
    const Copy copy = CopyOf(all, lines, rows);
    ExpectText(copy.data, copy.text);
  }
}

// A rule that gives another line each time it is asked for one still gives a
// text of one line a row, and never one longer than its place.
TEST(CopiedLines, OfARuleThatChangesItsLinesAreWholeLines) {
  ListLines lines;
  auto asked = std::make_shared<std::atomic<std::size_t>>(0);
  lines.AppendRule(
      100000, [asked](std::size_t, std::string& line) { line.assign(1 + (*asked)++ % 5, 'x'); });
  const CopiedLines data(lines, {{0, 99999}});
  const QByteArray text = data.data(QStringLiteral("text/plain"));
  EXPECT_EQ(text.count('\n'), 100000);
  EXPECT_TRUE(text.endsWith('\n'));
}

TEST(CopiedLines, OfNoLinesAreAnEmptyText) {
  const CopiedLines data(ListLines(), {});
  EXPECT_TRUE(data.data(QStringLiteral("text/plain")).isEmpty());
  EXPECT_TRUE(data.text().isEmpty());
  EXPECT_TRUE(data.TextPrefix(10).isEmpty());
}

TEST(CopiedLines, GiveAPasteTheStartItAsksFor) {
  ListLines lines;
  lines.Append("first");
  lines.AppendRule(1000000, [](std::size_t row, std::string& line) { line = std::to_string(row); });
  const CopiedLines data(lines, {{0, 2}, {999999, 1000000}});
  EXPECT_EQ(data.TextPrefix(9), "first\n0\n1");
  EXPECT_EQ(data.TextPrefix(1000), "first\n0\n1\n999998\n999999\n");
  EXPECT_TRUE(data.TextPrefix(0).isEmpty());
}

}  // namespace

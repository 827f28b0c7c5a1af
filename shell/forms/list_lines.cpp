/*
 * Stores lines as consecutive runs, either packed text or a rule, and finds a line by searching
 * for its run and then reading within it.
 */
#include "forms/list_lines.h"

#include <algorithm>

namespace toolbox::detail {

void ListLines::Append(std::string_view line) {
  // A packed run that a copy shares is left as the copy saw it.
  if (runs_.empty() || !runs_.back().packed || runs_.back().packed.use_count() > 1)
    runs_.push_back({.first = count_, .count = 0, .packed = std::make_shared<Packed>()});
  Run& run = runs_.back();
  run.packed->text.append(line);
  run.packed->ends.push_back(run.packed->text.size());
  ++run.count;
  ++count_;
}

void ListLines::AppendRule(std::size_t count, LineRule rule) {
  if (count == 0) return;
  runs_.push_back(
      {.first = count_, .count = count, .rule = std::make_shared<const LineRule>(std::move(rule))});
  count_ += count;
}

void ListLines::Read(std::size_t index, std::string& line) const {
  // With runs starting at 0, 5 and 8, index 6 stops at the run at 8; the one before it holds the
  // line as its row 1.
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                      [](std::size_t i, const Run& run) { return i < run.first; });
  const Run& run = *(after - 1);
  const std::size_t row = index - run.first;
  if (run.rule) {
    line.clear();
    (*run.rule)(row, line);
    return;
  }
  // Packed "ab" and "c" have ends 2 and 3, so row 1 is the one byte from 2.
  const std::size_t begin = row == 0 ? 0 : run.packed->ends[row - 1];
  line.assign(run.packed->text, begin, run.packed->ends[row] - begin);
}

}  // namespace toolbox::detail

/*
 * Stores a list's lines as consecutive runs, either packed text or a rule called on reading.
 * Appending extends the last run or starts a new one, and reading finds the run by index, then
 * decodes or makes the line. Copies share packed runs, so a shared one is not appended to.
 */
#include "forms/list_lines.h"

#include <algorithm>

namespace toolbox::detail {

void ListLines::Packed::Append(std::string_view line) {
  char length[10];
  std::size_t lengthBytes = 0;
  for (std::size_t rest = line.size();; rest >>= 7) {
    // Low seven bits go first, the high bit marking that more follow: 300 becomes 0xAC 0x02, and
    // an empty line one zero byte.
    length[lengthBytes++] = static_cast<char>(rest < 0x80 ? rest : (rest & 0x7f) | 0x80);
    if (rest < 0x80) break;
  }
  const std::size_t bytes = lengthBytes + line.size();
  // Room is made first, so that a failed allocation leaves the lines as
  // they were (at most with an empty block at the end, which the next line
  // fills).
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < bytes) {
    constexpr std::size_t kFirstBlock = 256, kLargestBlock = 4 << 10;
    std::string block;
    block.reserve(std::max(bytes, blocks_.empty()
                                      ? kFirstBlock
                                      : std::min(2 * blocks_.back().capacity(), kLargestBlock)));
    blocks_.push_back(std::move(block));
  }
  // Taken once the block is settled, so the mark names the block that receives the line.
  if (count_ % kMarkEvery == 0) marks_.push_back({blocks_.size() - 1, blocks_.back().size()});
  blocks_.back().append(length, lengthBytes).append(line);
  ++count_;
}

ListLines::Packed::Cursor::Cursor(const Packed& packed, std::size_t row)
    : blocks_(&packed.blocks_),
      block_(packed.marks_[row / kMarkEvery].block),
      offset_(packed.marks_[row / kMarkEvery].offset) {
  for (std::size_t skip = row % kMarkEvery; skip > 0; --skip) Next();
}

void ListLines::Append(std::string_view line) {
  // A packed run that a copy shares is left as the copy saw it.
  if (runs_.empty() || !runs_.back().packed || runs_.back().packed.use_count() > 1)
    runs_.push_back({.first = count_, .count = 0, .packed = std::make_shared<Packed>()});
  Run& run = runs_.back();
  run.packed->Append(line);
  ++run.count;
  ++count_;
}

void ListLines::AppendRule(std::size_t count, LineRule rule) {
  if (count == 0) return;
  runs_.push_back(
      {.first = count_, .count = count, .rule = std::make_shared<const LineRule>(std::move(rule))});
  count_ += count;
}

std::vector<ListLines::Run>::const_iterator ListLines::RunOf(std::size_t index) const {
  // The first run starting after the index follows the one holding it: with runs at 0 and 100,
  // index 99 gives the first.
  return std::upper_bound(runs_.begin(), runs_.end(), index,
                          [](std::size_t i, const Run& run) { return i < run.first; }) -
         1;
}

void ListLines::Read(std::size_t index, std::string& line) const {
  const Run& run = *RunOf(index);
  const std::size_t row = index - run.first;
  if (run.rule) {
    // The rule may append, so the previous line must go first.
    line.clear();
    (*run.rule)(row, line);
    return;
  }
  line.assign(Packed::Cursor(*run.packed, row).Next());
}

}  // namespace toolbox::detail

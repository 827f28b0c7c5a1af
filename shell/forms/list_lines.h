#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace toolbox::detail {

// Writes the line at `row` of a run of lines given by a rule into `line`, the
// same line each time; it may be called from several threads at once.
using LineRule = std::function<void(std::size_t row, std::string& line)>;

// The lines of a list box, as runs: lines added one by one are packed
// together, at a byte or two a line beyond their text; lines given by a rule
// store nothing per line and are made when they are read. A copy shares the
// runs, so the lines a copy holds stay as they were when it was made,
// whatever the list does next, at the cost of no line.
class ListLines {
 public:
  void Append(std::string_view line);
  void AppendRule(std::size_t count, LineRule rule);
  void Clear() { runs_.clear(), count_ = 0; }
  std::size_t Count() const { return count_; }
  // The line at `index` (below Count()) into `line`, replacing what it held.
  void Read(std::size_t index, std::string& line) const;
  // Calls visit(line) with each line from `first` to `last`, both included
  // and below Count(), in order, while it returns true; returns false where
  // it stopped. The line is valid during the call only. A walk finds each
  // run once, and gives a line added one by one where it is kept.
  template <typename Visit>
  bool ForEach(std::size_t first, std::size_t last, Visit visit) const;

 private:
  // Lines added one by one, one after another, each its length (seven bits
  // a byte, the last byte below 128) and then its bytes, in blocks that are
  // filled and never moved, each twice the last up to 4 KiB (a page), so that
  // the room a list holds beyond its lines stays below a page; with where
  // every 64th line begins, from which a line is found in at most 63 steps.
  class Packed {
   public:
    void Append(std::string_view line);

    // Reads the lines in order, from the one at `row`.
    class Cursor {
     public:
      Cursor(const Packed& packed, std::size_t row);
      std::string_view Next();

     private:
      const std::vector<std::string>* blocks_;
      std::size_t block_, offset_;
    };

   private:
    static constexpr std::size_t kMarkEvery = 64;
    struct Place {
      std::size_t block, offset;
    };

    std::vector<std::string> blocks_;
    std::vector<Place> marks_;  // of lines 0, 64, 128...
    std::size_t count_ = 0;
  };

  struct Run {
    std::size_t first;  // the index of the run's first line in the list
    std::size_t count;
    std::shared_ptr<Packed> packed;  // lines added one by one, or
    std::shared_ptr<const LineRule> rule;
  };

  std::vector<Run>::const_iterator RunOf(std::size_t index) const;

  std::vector<Run> runs_;
  std::size_t count_ = 0;
};

inline std::string_view ListLines::Packed::Cursor::Next() {
  if (offset_ == (*blocks_)[block_].size()) ++block_, offset_ = 0;
  const std::string& block = (*blocks_)[block_];
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(block[offset_++]);
    length |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if (byte < 0x80) break;
  }
  const std::string_view line(block.data() + offset_, length);
  offset_ += length;
  return line;
}

template <typename Visit>
bool ListLines::ForEach(std::size_t first, std::size_t last, Visit visit) const {
  std::string line;
  for (auto run = RunOf(first); first <= last; ++run) {
    const std::size_t end = std::min(last + 1, run->first + run->count);
    if (run->rule) {
      for (std::size_t row = first - run->first; first < end; ++first, ++row) {
        line.clear();
        (*run->rule)(row, line);
        if (!visit(std::string_view(line))) return false;
      }
    } else {
      Packed::Cursor cursor(*run->packed, first - run->first);
      for (; first < end; ++first)
        if (!visit(cursor.Next())) return false;
    }
  }
  return true;
}

}  // namespace toolbox::detail

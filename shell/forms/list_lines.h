#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace toolbox::detail {

// Writes the line at `row` of a run of lines given by a rule into `line`.
using LineRule = std::function<void(std::size_t row, std::string& line)>;

// The lines of a list box, as runs: lines added one by one are packed into
// one buffer; lines given by a rule store nothing per line and are made when
// they are read. A copy shares the runs, so the lines a copy holds stay as
// they were when it was made, whatever the list does next, at the cost of no
// line.
class ListLines {
 public:
  void Append(std::string_view line);
  void AppendRule(std::size_t count, LineRule rule);
  void Clear() { runs_.clear(), count_ = 0; }
  std::size_t Count() const { return count_; }
  // The line at `index` (below Count()) into `line`, replacing what it held.
  void Read(std::size_t index, std::string& line) const;

 private:
  struct Packed {
    std::string text;
    std::vector<std::size_t> ends;  // the end of each line in text
  };
  struct Run {
    std::size_t first;  // the index of the run's first line in the list
    std::size_t count;
    std::shared_ptr<Packed> packed;  // lines added one by one, or
    std::shared_ptr<const LineRule> rule;
  };

  std::vector<Run> runs_;
  std::size_t count_ = 0;
};

}  // namespace toolbox::detail

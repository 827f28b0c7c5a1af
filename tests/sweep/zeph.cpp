// Ax + By = C for A, B in [1, 1000000] and C in [1, 10000000]: every positive
// (x, y), one line each in increasing x, or " NO POSITIVE SOLUTION". The
// solutions come from a search over y. Small coefficients with a large C give
// up to 9999999 lines; a list over 100000 lines is checked by its count, its
// first and last lines and an even sample between, any shorter one in full.
#include <vector>

#include "oracles/zeph.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
namespace zeph = toolbox::testing::zeph;

constexpr std::size_t kFull = 100000;  // lists up to this long are compared line by line
constexpr std::size_t kEnds = 1000;    // lines compared at each end of a longer list
constexpr std::size_t kSample = 5000;  // lines sampled evenly between the ends

const bool registered = Register({
    .tool = "zeph",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 1000000},
               {.box = "Text2", .lo = 1, .hi = 1000000},
               {.box = "Text3", .lo = 1, .hi = 10000000}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"A MUST BE INTEGER > 0", "NUMBERS TOO LARGE", "B MUST BE INTEGER > 0",
                 "C MUST BE INTEGER > 0"},
    .rule = [](const Values& v) -> std::string {
      const double a = v[0], b = v[1], c = v[2];
      if (!IsWhole(a) || a < 1) return "A MUST BE INTEGER > 0";
      if (a > 1000000) return "NUMBERS TOO LARGE";
      if (b > 1000000) return "NUMBERS TOO LARGE";
      if (!IsWhole(b) || b < 1) return "B MUST BE INTEGER > 0";
      if (c > 10000000) return "NUMBERS TOO LARGE";
      if (!IsWhole(c) || c < 1) return "C MUST BE INTEGER > 0";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          const auto solutions = zeph::PositiveSolutions(static_cast<std::int64_t>(v[0]),
                                                         static_cast<std::int64_t>(v[1]),
                                                         static_cast<std::int64_t>(v[2]));
          const std::vector<std::string>& items = form.Items("List1");
          if (solutions.size() <= kFull)
            return Compare("List1.items", items, zeph::Lines(solutions));
          if (items.size() != solutions.size()) {
            return "List1 has " + std::to_string(items.size()) + " lines, not " +
                   std::to_string(solutions.size());
          }
          // The first and last kEnds lines, and kSample lines evenly between.
          const std::size_t n = items.size(), stride = (n - 2 * kEnds) / kSample;
          std::vector<std::size_t> sample;
          for (std::size_t i = 0; i < kEnds; ++i) sample.push_back(i), sample.push_back(n - 1 - i);
          for (std::size_t i = kEnds; i < n - kEnds; i += stride) sample.push_back(i);
          for (const std::size_t i : sample) {
            const std::string wrong = Compare("List1.items[" + std::to_string(i) + "]", items[i],
                                              zeph::Line(solutions[i].first, solutions[i].second));
            if (!wrong.empty()) return wrong;
          }
          return std::string();
        },
});

}  // namespace

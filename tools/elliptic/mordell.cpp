#include "tools/elliptic/mordell.h"

namespace tools::elliptic {

std::vector<std::pair<std::int64_t, std::int64_t>> Solutions(std::int64_t k, std::int64_t limit) {
  // As A grows, A*A - k grows, and so does the largest B whose cube stays
  // within it: B is carried from one A to the next and only ever moves up,
  // so the whole search takes whole-number steps and no cube root.
  std::vector<std::pair<std::int64_t, std::int64_t>> found;
  std::int64_t b = 0;
  for (std::int64_t a = 1; a <= limit; ++a) {
    const std::int64_t rest = a * a - k;
    if (rest <= 0) continue;
    while ((b + 1) * (b + 1) * (b + 1) <= rest) ++b;
    if (b * b * b == rest) found.emplace_back(a, b);
  }
  return found;
}

}  // namespace tools::elliptic

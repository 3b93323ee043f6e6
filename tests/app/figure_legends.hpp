#pragma once
// The legend of a figure, entry by entry, for compact assertions.
#include <string>
#include <vector>

#include "app/figure.hpp"

namespace test {

inline std::vector<std::string> legends(const app::Figure& f) {
  std::vector<std::string> result;
  for (const app::FigureSeries& s : f.series)
    if (!s.legend.empty()) result.push_back(s.legend);
  return result;
}

}  // namespace test

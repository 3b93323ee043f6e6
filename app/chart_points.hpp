#pragma once
// Chart series turned into the polylines a chart component draws: step lines and
// error bars as broken lines (a gap point between pieces).
#include "core/series.hpp"

namespace app {

// A step line: from each point horizontally to the next point's x, then vertically to
// its y. Gaps stay gaps.
core::LineSeries stepLine(const core::LineSeries& series);

// The bars of the given colour (red or not) as vertical pieces from low to high.
core::LineSeries errorBarLines(const core::ErrorBarSeries& bars, bool red);

// Labels of the lognormal chart at +2, +1, 0, -1, -2 on its vertical axis.
struct SigmaLabel {
  const char* text;
  double sigma;
};
inline constexpr SigmaLabel SigmaLabels[] = {{"98%", 2}, {"84%", 1}, {"50%", 0}, {"16%", -1}, {" 2%", -2}};

}  // namespace app

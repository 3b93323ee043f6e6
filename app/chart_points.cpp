/*
 * Rebuilds chart series as point lists that can be drawn as connected lines, with gaps marking
 * where the pen lifts.
 */
#include "app/chart_points.hpp"

namespace app {

core::LineSeries stepLine(const core::LineSeries& series) {
  core::LineSeries steps;
  const auto& p = series.points;
  for (size_t i = 0; i < p.size(); ++i) {
    // The corner takes the new x and the old y: (1, 5) then (2, 8) gains (2, 5) between them. Next
    // to a gap there is no corner.
    if (i > 0 && !p[i].isGap() && !p[i - 1].isGap()) steps.add(p[i].x, p[i - 1].y);
    steps.points.push_back(p[i]);
  }
  return steps;
}

core::LineSeries errorBarLines(const core::ErrorBarSeries& bars, bool red) {
  core::LineSeries lines;
  for (const core::ErrorBar& bar : bars.bars) {
    if (bar.red != red) continue;
    lines.add(bar.x, bar.low);
    lines.add(bar.x, bar.high);
    lines.addGap();
  }
  return lines;
}

}  // namespace app

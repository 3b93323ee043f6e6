// The orientation analysis of the outlines' angles and its table and rose diagram.
#include "app/main_controller.hpp"
#include "core/orientation_display.hpp"

namespace app {

bool MainController::hasOrientationData() const { return calc.sample.dataSets[0].hasAngle; }

// Callers may run it unconditionally: without angles the grid keeps what it shows.
void MainController::CalcOrientation() {
  if (!hasOrientationData()) return;
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  calc.orientation = core::analyseOrientation(calc.sample.dataSets[0], ds2.present ? &ds2 : nullptr, calc.sizeWindow);
  core::writeOrientationGrid(calc.orientation.statistics, w.decimalSeparator, w.orient_grid);
}

void MainController::showOrientationTableAndRose() {
  Charts& charts = w.charts;
  charts.orient_series.clear();
  w.orient_table.clear();
  charts.orient_chart_visible = hasOrientationData();
  if (!charts.orient_chart_visible) return;
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  const core::OrientationCounts& counts = calc.orientation.counts;
  charts.orient_range = core::roseRange(counts);
  core::writeOrientationTable(counts, ds2.present && ds2.hasAngle, w.orient_table);
  charts.orient_series = core::roseSeries(counts);
}

}  // namespace app

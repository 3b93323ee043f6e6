// The "Shape" page: width/length distributions of the outlines and of the shape model.
#include "app/main_controller.hpp"
#include "core/shape_analysis.hpp"

namespace app {

// Rebuilds the page from the last calculation's sample, size window and model, so it needs no new
// Calculate when only the window or the smoothing changes.
void MainController::ShowShapeAnalysis() {
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  const core::ShapeAnalysis analysis = core::analyseShape(calc.sample.dataSets[0], ds2.present ? &ds2 : nullptr,
                                                          calc.sizeWindow, calc.model, w.smoothing);
  // With nothing to show, the table and the curves keep their contents.
  if (!analysis.shown) return;
  Charts& charts = w.charts;
  core::writeWidthLengthTable(analysis, w.decimalSeparator, w.wid_len_table);
  charts.wl_chart_sample_series = analysis.sampleCurve;
  charts.wl_chart_model_series = analysis.modelCurve;
  // Markers are replaced only when the analysis is binned.
  if (analysis.binned) charts.wl_markers = analysis.markers;
  charts.len_vs_wl_series1 = analysis.scatter1;
  charts.len_vs_wl_Series2 = analysis.scatter2;
}

void MainController::wid_len_tableKeyDown(bool alt, char key) {
  // Alt+M, in either case, copies the model's sections as text.
  if (alt && (key == 'M' || key == 'm')) host.setClipboardText(core::modelSectionsText(calc.model, w.decimalSeparator));
}

}  // namespace app

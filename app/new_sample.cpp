/*
 * Puts the window back to an empty sample: inputs, result tables, charts, choices and the stored
 * calculation. The helpers empty one group of window fields each, and resetToNewSample runs them
 * among its own assignments, sparing the first data set on request. A new window field that holds
 * sample data needs its reset here, or it keeps showing the previous sample.
 */
#include "app/new_sample.hpp"

#include "core/size_scale.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

// Shows the busy cursor while the window is reset; whatever way the reset ends, the normal
// cursor comes back and the sample counts as unchanged.
struct ResetRun {
  MainController& c;
  explicit ResetRun(MainController& controller) : c(controller) { c.host.setBusy(true); }
  ~ResetRun() {
    c.host.setBusy(false);
    c.w.modified = false;
  }
};

void emptyDataSet(TextGrid& grid, int& currentRow, Label& points, std::string& area) {
  // Sorting carries column 0 along with its row, so the row numbers are written anew; the clear
  // that follows starts at column 1 and leaves them.
  for (int r = 1; r < grid.rows(); ++r) grid.set(r, 0, std::to_string(r));
  grid.clear(1, 1);
  currentRow = 1;
  points.caption = "No points";
  area.clear();
}

void emptyResults(WindowState& w) {
  w.paramgrid.clear(0, 1);
  w.regress_table.clear(0, 1);
  w.cdf_res.clear();
  w.fractal_res.clear();
  w.PD_Table.clear();
  w.caption = "Granostereo Lab -- New Sample";
  w.CSDData.clear(1, 1);
  // Has to follow the clear above, which empties this column too.
  for (int r = 1; r <= 50; ++r) w.CSDData.set(r, 5, "0");
  w.ResultsGrid.clear();
  w.ResultsGridRow = 1;
  w.orient_table.clear();
  w.wid_len_table.clear();
  w.orient_grid.clear(0, 1);
  w.dist_grid.clear(1, 1);
}

void emptyCharts(WindowState& w) {
  Charts& charts = w.charts;
  // The list holds pointers, so the loop empties the charts' own series and not copies.
  for (core::LineSeries* series : {&charts.semi_log_data, &charts.semi_log_line, &charts.lognormal_data,
                                   &charts.fractal_data, &charts.pd_hist_data, &charts.orient_series,
                                   &charts.wl_chart_model_series, &charts.wl_chart_sample_series,
                                   &charts.len_vs_wl_series1, &charts.len_vs_wl_Series2})
    series->clear();
  charts.semi_log_errors.clear();
  charts.fractal_errors.clear();
  charts.visible = false;
  w.simple_view_visible = false;
  w.pos_box_visible = false;
  w.size_label1.caption = " ";
  w.size_label2.caption = " ";
}

}  // namespace

void showFabric(WindowState& w) {
  w.qualityGroupVisible = w.FabricRadio == 1 || w.FabricRadio == 2;
  // The quality is held in tenths: the reset value 10 reads 1.0.
  w.QFVal.caption = core::formatFixed(w.QualityFabric / 10.0, 1, w.decimalSeparator);
}

void resetToNewSample(MainController& c, bool keepFirstDataSet) {
  // Declared first, so its destructor runs after all the assignments below, also when one of them
  // throws.
  ResetRun run(c);
  WindowState& w = c.w;
  w.vesicle_percent = "0";
  w.rawfreq = PageRawDS1;
  w.freq_data.clear(1, 0);
  w.vpa_box = "0";
  w.vpa_correct = false;
  emptyResults(w);
  w.scale_choice = static_cast<int>(core::SizeScaleKind::Log10);
  w.int_box.clear();
  w.custom.clear(1, 0);
  w.customRow = 1;
  if (!keepFirstDataSet) emptyDataSet(w.lengths, w.lengthsRow, w.Numpoint, w.AreaMM);
  emptyDataSet(w.lengths2, w.lengths2Row, w.numpoint2, w.areamm2);
  w.area_freq.clear();
  w.Model_Dim.set(1, 1, "1");
  w.Model_Dim.set(2, 1, "");
  w.Model_Dim.set(3, 1, "");
  w.Measurement = 0;
  w.FabricRadio = 0;
  w.roundness = 0;
  w.QualityFabric = 10;
  w.CorrectionMethod = static_cast<int>(core::CorrectionKind::Standard);
  // Comes after FabricRadio and QualityFabric are set, as it reads both; with FabricRadio 0 the
  // quality group is hidden.
  showFabric(w);
  w.binsbox = "5";
  w.binsbox2 = 1;
  w.PageControl1 = PageDataInput;
  w.notes.clear();
  emptyCharts(w);
  w.graphs1 = PageClassic;
  // The stored results go with the tables that showed them: a later click on a "Select"
  // box has nothing to re-derive until the next Calculate.
  c.calc.table.clear();
  c.calc.sizeFactor = 0;
}

}  // namespace app

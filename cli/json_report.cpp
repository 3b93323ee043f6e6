/*
 * Turns a run into one JSON object holding its messages, the window's tables and captions, the
 * chart series and the main numbers of the calculation. Small converters handle one kind of data
 * each, and jsonReport puts their results together. The run is only read, so the report shows the
 * state in which the calculation left it.
 */
#include "cli/json_report.hpp"

#include <cmath>

#include "core/sample.hpp"

namespace cli {

namespace {

using nlohmann::json;

const char* kindName(app::MessageKind kind) {
  switch (kind) {
    case app::MessageKind::Error: return "error";
    case app::MessageKind::Warning: return "warning";
    case app::MessageKind::Message: return "message";
    case app::MessageKind::Question: return "question";
  }
  // Reached only by a value outside the enumeration, since each listed kind returns above.
  return "message";
}

// Rows indexed as in the window, row 0 the captions, every column.
json rows(const core::TextGrid& grid) {
  // Made an array explicitly, so that a grid without rows gives [] and not null.
  json result = json::array();
  for (int r = 0; r < grid.rows(); ++r) {
    json row = json::array();
    for (int c = 0; c < grid.columns(); ++c) row.push_back(grid.cell(r, c));
    result.push_back(std::move(row));
  }
  return result;
}

// JSON has no notation for NaN or infinity, so both become null; a reader must expect null in
// place of any number that passes through here.
json number(double v) { return std::isfinite(v) ? json(v) : json(nullptr); }

// A gap keeps its place as a null entry, so the positions match those in the series and the break
// in the line is not lost. The points (1, 2), gap, (3, NaN) give [[1,2],null,[3,null]].
json points(const core::LineSeries& series) {
  json result = json::array();
  for (const core::SeriesPoint& p : series.points)
    result.push_back(p.isGap() ? json(nullptr) : json::array({number(p.x), number(p.y)}));
  return result;
}

// Each bar is an array in the fixed order x, low, high, colour; readers depend on the positions,
// as there are no keys.
json bars(const core::ErrorBarSeries& series) {
  json result = json::array();
  for (const core::ErrorBar& b : series.bars)
    result.push_back(json::array({number(b.x), number(b.low), number(b.high), b.red ? "red" : "black"}));
  return result;
}

// The nested braces become an object only because every entry is a pair that starts with a string;
// a single entry of another form would turn the whole into an array.
json grids(const app::WindowState& w) {
  return {{"CSDData", rows(w.CSDData)},         {"ResultsGrid", rows(w.ResultsGrid)},
          {"PD_Table", rows(w.PD_Table)},       {"paramgrid", rows(w.paramgrid)},
          {"regress_table", rows(w.regress_table)}, {"cdf_res", rows(w.cdf_res)},
          {"fractal_res", rows(w.fractal_res)}, {"orient_grid", rows(w.orient_grid)},
          {"orient_table", rows(w.orient_table)}, {"wid_len_table", rows(w.wid_len_table)},
          {"dist_grid", rows(w.dist_grid)}};
}

// The keys repeat the member names exactly, including the capital in len_vs_wl_Series2, so
// renaming a member need not change the output but renaming a key does.
json series(const app::Charts& c) {
  return {{"semi_log_data", points(c.semi_log_data)},
          {"semi_log_line", points(c.semi_log_line)},
          {"semi_log_errors", bars(c.semi_log_errors)},
          {"lognormal_data", points(c.lognormal_data)},
          {"fractal_data", points(c.fractal_data)},
          {"fractal_errors", bars(c.fractal_errors)},
          {"pd_hist_data", points(c.pd_hist_data)},
          {"wl_chart_model_series", points(c.wl_chart_model_series)},
          {"wl_chart_sample_series", points(c.wl_chart_sample_series)},
          {"len_vs_wl_series1", points(c.len_vs_wl_series1)},
          {"len_vs_wl_Series2", points(c.len_vs_wl_Series2)},
          {"orient_series", points(c.orient_series)}};
}

}  // namespace

// The plain json type sorts its keys, so the output does not follow the order written here. The
// vesicle factor and the correction caption are derived on the spot from the sample; the other
// values are read from the calculation state.
json jsonReport(const SampleRun& run) {
  const app::WindowState& w = run.window;
  const app::CalculationState& calc = run.controller.calc;
  json messages = json::array();
  for (const app::RecordedMessage& m : run.host.messages) messages.push_back({{"kind", kindName(m.kind)}, {"text", m.text}});
  return {
      {"file", run.file},
      {"exitCode", run.exitCode},
      {"messages", std::move(messages)},
      {"grids", grids(w)},
      {"labels",
       {{"data_mode", w.data_mode.caption},
        {"Numpoint", w.Numpoint.caption},
        {"numpoint2", w.numpoint2.caption},
        {"size_label1", w.size_label1.caption},
        {"size_label2", w.size_label2.caption},
        {"caption", w.caption}}},
      {"series", series(w.charts)},
      {"values",
       {{"sizeFactor", number(calc.sizeFactor)},
        {"f", number(calc.f)},
        {"meanCaliper", number(calc.model.meanCaliper)},
        {"volumeFactor", number(calc.volumeFactor)},
        {"vesicleFactor", number(core::vesicleFactor(calc.sample.vesiclePercent))},
        {"N", calc.table.N},
        {"correctionMethod", core::correctionCaption(calc.sample.correction)}}},
  };
}

}  // namespace cli

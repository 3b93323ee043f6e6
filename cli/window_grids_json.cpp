/*
 * Collects one run into a single JSON object: messages, warnings, tables, labels, chart series and
 * calculation values. Small helpers convert one kind of data each, and windowGridsJson puts their
 * results together from the window state and the workbench's calculation. Table cells stay the
 * text the window holds, whereas series and most values are numbers. The keys are what reading
 * scripts look up and often differ from the member names, so renaming a member must not change its
 * key.
 */
#include "cli/window_grids_json.hpp"

#include <cmath>

#include "app/warning_texts.hpp"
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
  // Only a value outside the four enumerators gets here.
  return "message";
}

// Rows indexed as in the window, row 0 the captions, every column.
json rows(const core::TextGrid& grid) {
  // Unlike the text report, nothing is filtered: empty rows and cells are kept, so a script can
  // address a cell by its row and column number.
  json result = json::array();
  for (int r = 0; r < grid.rows(); ++r) {
    json row = json::array();
    for (int c = 0; c < grid.columns(); ++c) row.push_back(grid.cell(r, c));
    result.push_back(std::move(row));
  }
  return result;
}

// JSON has no notation for NaN or infinity, so such a value becomes null.
json number(double v) { return std::isfinite(v) ? json(v) : json(nullptr); }

json points(const core::LineSeries& series) {
  json result = json::array();
  // A gap keeps its place in the list as a bare null, which shows where the line is interrupted:
  // [[1,2],null,[3,4]]. A null inside a pair means something else, a coordinate that is not
  // finite.
  for (const core::SeriesPoint& p : series.points)
    result.push_back(p.isGap() ? json(nullptr) : json::array({number(p.x), number(p.y)}));
  return result;
}

json bars(const core::ErrorBarSeries& series) {
  json result = json::array();
  for (const core::ErrorBar& b : series.bars)
    result.push_back(json::array({number(b.x), number(b.low), number(b.high), b.red ? "red" : "black"}));
  return result;
}

json grids(const app::WindowState& w) {
  // nlohmann::json sorts the keys of an object by default, so the order of the entries here does
  // not affect the output.
  return {{"CSDData", rows(w.results.intervalTable)},         {"ResultsGrid", rows(w.results.resultsTable)},
          {"PD_Table", rows(w.results.densityTable)},       {"paramgrid", rows(w.results.summaryTable)},
          {"regress_table", rows(w.results.regressionTable)}, {"cdf_res", rows(w.results.lognormalTable)},
          {"fractal_res", rows(w.results.fractalTable)}, {"orient_grid", rows(w.results.orientationSummary)},
          {"orient_table", rows(w.results.orientationTable)}, {"wid_len_table", rows(w.results.widthLengthTable)},
          {"dist_grid", rows(w.results.spatialTable)}};
}

json series(const app::Charts& c) {
  return {{"semi_log_data", points(c.classicPoints)},
          {"semi_log_line", points(c.regressionLine)},
          {"semi_log_errors", bars(c.classicErrorBars)},
          {"lognormal_data", points(c.lognormalPoints)},
          {"fractal_data", points(c.fractalPoints)},
          {"fractal_errors", bars(c.fractalErrorBars)},
          {"pd_hist_data", points(c.histogramSteps)},
          {"wl_chart_model_series", points(c.modelWidthLength)},
          {"wl_chart_sample_series", points(c.sampleWidthLength)},
          {"len_vs_wl_series1", points(c.lengthAgainstRatio1)},
          {"len_vs_wl_Series2", points(c.lengthAgainstRatio2)},
          {"orient_series", points(c.rose)}};
}

}  // namespace

json windowGridsJson(const SampleRun& run) {
  const app::WindowState& w = run.window;
  const app::CalculationState& calc = run.workbench.calculation();
  json warnings = json::array();
  // The kind and interval come from the calculation and the wording from the window. The two lists
  // are joined by index, so they must keep the same order, and the window needs a text for each
  // warning of the calculation.
  for (size_t k = 0; k < calc.warnings.size(); ++k)
    warnings.push_back({{"kind", app::warningKindName(calc.warnings[k].kind)},
                        {"interval", calc.warnings[k].interval},
                        {"text", w.results.warnings[k]}});
  json messages = json::array();
  for (const app::RecordedMessage& m : run.host.messages) messages.push_back({{"kind", kindName(m.kind)}, {"text", m.text}});
  // The object has the same top-level keys whatever the exit code, so a script should look at
  // exitCode before it relies on the tables.
  return {
      {"file", run.file},
      {"exitCode", run.exitCode},
      {"messages", std::move(messages)},
      {"warnings", std::move(warnings)},
      {"grids", grids(w)},
      {"labels",
       {{"data_mode", w.results.selectionScope.caption},
        {"Numpoint", w.input.pointCount1.caption},
        {"numpoint2", w.input.pointCount2.caption},
        {"size_label1", w.results.sizeLabel1.caption},
        {"size_label2", w.results.sizeLabel2.caption},
        {"caption", w.caption}}},
      {"series", series(w.results.charts)},
      {"values",
       {{"sizeFactor", number(calc.sizeFactor)},
        {"f", number(calc.phaseFactor)},
        {"meanCaliper", number(calc.model.meanCaliper)},
        {"volumeFactor", number(calc.volumeFactor)},
        {"vesicleFactor", number(core::vesicleFactor(calc.sample.vesiclePercent))},
        {"N", calc.table.limitCount},
        {"correctionMethod", core::correctionCaption(calc.sample.correction)}}},
  };
}

}  // namespace cli

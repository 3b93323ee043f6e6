/*
 * Turns the stored results of a calculation into what the result pages show, and does so again
 * when the ticked intervals change. A new selection becomes a size window; the shape, orientation
 * and spatial analyses run over that window, and the tables, regression, warnings and charts
 * follow from them and the unfolded table. The steps hand data on through the session's
 * calculation state, not through arguments, so their order matters. The results go into the view's
 * tables and series, while questions, messages and progress go through the host.
 */
#include "app/derived_results.hpp"

#include <algorithm>

#include "app/analysis_tables.hpp"
#include "app/result_tables.hpp"
#include "app/shape_estimate_texts.hpp"
#include "app/warning_texts.hpp"
#include "core/csd_charts.hpp"
#include "core/number_text.hpp"
#include "core/orientation.hpp"
#include "core/proximity.hpp"
#include "core/rose_diagram.hpp"
#include "core/shape_analysis.hpp"
#include "core/spatial_statistics.hpp"
#include "core/summary_parameters.hpp"
#include "core/unfolding.hpp"
#include "files/processors.hpp"

namespace app {

namespace {

// The size window of the selection: from the lower limit of the smallest selected interval
// to the upper limit of the largest, as the interval table shows them. Nothing when no
// interval is selected or a ticked row holds no interval.
std::optional<core::SizeWindow> selectionWindow(const CalculationState& calc) {
  const core::IntervalSelection& selected = calc.selection;
  int first = 1;
  while (first <= IntervalRows && !selected[first]) ++first;
  if (first > IntervalRows) return std::nullopt;
  core::SizeWindow window;
  // Sizes fall from row to row: a row shows its upper limit, and the next row shows its lower one.
  // With rows 2 and 4 ticked, the window runs from the limit in row 5 up to the limit in row 2, so
  // it also spans the unticked row 3.
  const std::optional<double> upper = calc.shownLimits.valueAt(first);
  if (!upper) return std::nullopt;
  window.upper = static_cast<float>(*upper);
  for (int j = first; j <= IntervalRows; ++j) {
    if (!selected[j]) continue;
    const std::optional<double> lower = calc.shownLimits.valueAt(j + 1);
    if (!lower) return std::nullopt;
    window.lower = static_cast<float>(*lower);
  }
  return window;
}

// A row holds a size interval when the table shows both its limits: its own and the next row's.
bool holdsInterval(const CalculationState& calc, int row) {
  return calc.shownLimits.valueAt(row).has_value() && calc.shownLimits.valueAt(row + 1).has_value();
}

}  // namespace

std::string emptyRowTickText(int row) {
  return "Row " + std::to_string(row) + " holds no size interval, so it cannot be ticked";
}

// Collected anew at each call, so the steps after updatePhaseFactor work with the factor it has
// just stored.
core::CsdResults DerivedResults::results() const {
  const CalculationState& calc = s_.calc;
  return {calc.table, calc.sizeFactor, calc.phaseFactor, calc.hasErrorBounds(), calc.selection};
}

void DerivedResults::setIntervalSelected(int row, bool selected) {
  // Clicks can arrive while a calculation or re-derivation hands pending events to the window;
  // they are dropped, as a second run would change the state the first is still using.
  if (row < 1 || row > IntervalRows || s_.running) return;
  ResultsView& view = s_.view.results;
  // A tick in a row below the last interval would select nothing: it is taken back at
  // once, with the reason, and the results stay as they are.
  if (selected && s_.calc.calculated() && !holdsInterval(s_.calc, row)) {
    showSelected(row, false, view.intervalTable);
    s_.host.showMessage(MessageKind::Message, emptyRowTickText(row));
    return;
  }
  s_.calc.selection[row] = selected;
  showSelected(row, selected, view.intervalTable);
  view.selectionScope.caption = "Checked intervals only";
  // Without calculated results the tick is only stored and shown, as there is nothing to derive
  // from.
  if (!s_.calc.calculated()) return;
  // The new selection is already stored here. When it gives no window, the previous size window
  // and the results on show stay in place.
  auto window = selectionWindow(s_.calc);
  if (!window) {
    s_.host.showMessage(MessageKind::Message,
                        "The results are shown for the ticked size intervals: tick at least one row that holds a size interval");
    return;
  }
  s_.calc.sizeWindow = *window;
  rederive();
}

void DerivedResults::rederive() {
  // The window repaints between the analyses, which take a while each for a million
  // outlines; nothing else may start meanwhile.
  FlagRaised running(s_.running);
  BusyCursor busy(s_.host);
  analyseShape();
  s_.host.processPendingEvents();
  analyseOrientation();
  s_.host.processPendingEvents();
  // The position box stays as the last Calculate made it; the area question is not asked again.
  (void)analyseSpatialDistribution(false);
  s_.host.processPendingEvents();
  // Must come before the steps that call results(), which carries the phase factor. If the factor
  // is refused, none of the steps below run.
  if (!s_.report(updatePhaseFactor())) return;
  showIntervalResults();
  showSummary();
  showWindowAreaPercent();
  fitAndShowRegression();
  // Needs the regression and the convergence notes of the fit above, and the shape test and
  // position boxes of the analyses before it.
  showWarnings();
  drawCharts();
}

void DerivedResults::copyModelSectionsToClipboard() {
  s_.host.setClipboardText(modelSectionsText(s_.calc.model, s_.decimalSeparator()));
}

// Callers may run it unconditionally: without angles the tables keep what they show.
void DerivedResults::analyseOrientation() {
  CalculationState& calc = s_.calc;
  if (!calc.sample.dataSets[0].hasAngle) return;
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  // A null pointer stands for a missing second data set, so the analysis covers the first one
  // alone.
  calc.orientation = core::analyseOrientation(calc.sample.dataSets[0], ds2.present ? &ds2 : nullptr, calc.sizeWindow);
  showOrientationSummary(calc.orientation.statistics, s_.decimalSeparator(), s_.view.results.orientationSummary);
}

// Relies on analyseOrientation having stored the counts for the current size window. The old
// series and table are emptied first, so a sample without angles shows neither.
void DerivedResults::showOrientationTableAndRose() {
  ResultsView& view = s_.view.results;
  Charts& charts = view.charts;
  const CalculationState& calc = s_.calc;
  charts.rose.clear();
  view.orientationTable.clear();
  charts.roseVisible = calc.sample.dataSets[0].hasAngle;
  if (!charts.roseVisible) return;
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  const core::OrientationCounts& counts = calc.orientation.counts;
  charts.roseRange = core::roseRange(counts);
  showOrientationTable(counts, ds2.present && ds2.hasAngle, view.orientationTable);
  charts.rose = core::roseSeries(counts);
}

// Both distributions are emptied before the loop, so an absent second data set leaves no earlier
// numbers behind. A status that is not ok from either data set returns before the table is
// written.
core::Status DerivedResults::analyseSpatialDistribution(bool recompute) {
  CalculationState& calc = s_.calc;
  for (core::DataSetDistribution& d : calc.distribution) core::clearDistribution(d);
  const int dataSets = calc.sample.dataSets[1].present ? 2 : 1;
  for (int d = 1; d <= dataSets; ++d)
    if (core::Status status = analyseDataSetDistribution(d, recompute); !status.ok()) return status;
  ResultsView& view = s_.view.results;
  showSpatialStatistics(calc.distribution[0], calc.distribution[1], view.calculateProximity, s_.decimalSeparator(),
                        view.spatialTable);
  return {};
}

// The measured area is the number typed at the last Calculate, without the vesicle
// correction: a selection change re-derives from that Calculate, not from later edits.
core::Status DerivedResults::analyseDataSetDistribution(int dataSet, bool recompute) {
  CalculationState& calc = s_.calc;
  const core::DataSet& ds = calc.sample.dataSets[static_cast<size_t>(dataSet - 1)];
  core::DataSetDistribution& d = calc.distribution[static_cast<size_t>(dataSet - 1)];
  if (!ds.hasPosition) return {};
  // A data set with positions takes its seed even when it turns out to have too few outlines or no
  // simulation is wanted.
  calc.spatialRandom.seed(calc.nextSeed(s_.host.tickCount()));
  const double area = ds.measuredArea;
  core::gatherPositions(ds, calc.sizeWindow, recompute, d);
  d.areaScale = core::areaScaleOf(area, d.box);
  d.drawScale = core::drawScaleOf(d.box);
  // With fewer than two outlines there is no nearest neighbour and no spread to judge.
  if (d.keptCount() < 2) return {};

  if (recompute && core::areaExceedsBox(area, d.box)) {
    const Question question{AreaQuestionTitle,
                            areaQuestionText(dataSet, area, d.box, s_.decimalSeparator()),
                            {"Exit", "Continue"},
                            AreaQuestionContinue};
    if (s_.host.ask(question) != AreaQuestionContinue) {
      // Any answer but Continue ends the step; the flag records that the user's choice stopped it.
      calc.stoppedByAreaQuestion = true;
      return core::Status::silent();
    }
    // Continuing replaces the computed scale by 1, while bigR below still takes the typed area.
    d.areaScale = 1;
  }

  // The work is split by one share per full 4096 kept outlines plus one: 10,000 outlines ask for
  // 10000 / 4096 + 1 = 3.
  const core::NearestNeighbourSums sums =
      core::observedNearestNeighbours(d, files::threadsFor(d.keptCount() / 4096 + 1));
  d.bigR = core::bigR(sums.distances, d.keptCount(), area);
  if (!s_.view.results.calculateProximity) return {};
  // While the simulation hands pending events to the window, nothing else may start.
  FlagRaised running(s_.running);
  d.proximity = core::simulateProximity(d, sums.gaps, calc.spatialRandom,
                                        [&](int pass, int passes) { reportProximityPass(dataSet, pass, passes); });
  return {};
}

// 10 to 50 over the simulation: all of it for one data set, half for each of two.
void DerivedResults::reportProximityPass(int dataSet, int pass, int passes) {
  Toolbar& toolbar = s_.view.toolbar;
  // Rounding makes this 0 up to and including the midpoint and 1 after it, so the bar moves in one
  // jump. With two data sets the first shows 10, then 30, and the second 30, then 50; a single
  // data set shows 10, then 50.
  const int half = static_cast<int>(core::roundHalfEven(static_cast<double>(pass) / passes));
  toolbar.progress = s_.calc.sample.dataSets[1].present ? 10 + 20 * (dataSet - 1) + 20 * half : 10 + 40 * half;
  s_.host.setProgress(true, toolbar.progress);
  s_.host.processPendingEvents();
}

void DerivedResults::analyseShape() {
  CalculationState& calc = s_.calc;
  ResultsView& view = s_.view.results;
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  const bool shown = view.shapeChartsShown;
  // The stored model curve is reused while the smoothing it was made with equals the current one.
  // The analysis then skips that curve, and the stored copy is put into its result below.
  const bool modelCurveKept = calc.modelCurveSmoothing == view.smoothing;
  // Curves and scatter are asked for only while the shape charts are shown. Each count is divided
  // by itself for the threads: 100,000 and 50,000 outlines give 1 + 0 + 1 = 2.
  core::ShapeAnalysis analysis = core::analyseShape(
      calc.sample.dataSets[0], ds2.present ? &ds2 : nullptr, calc.sizeWindow, calc.model, view.smoothing,
      {.sampleCurve = shown,
       .modelCurve = shown && !modelCurveKept,
       .scatter = shown,
       .threads = files::threadsFor(calc.sample.dataSets[0].count / 65536 + ds2.count / 65536 + 1)});
  // Leaving here keeps the previous table, shape test, fit lines and curves.
  if (!analysis.shown) return;
  if (shown && analysis.binned) {
    if (modelCurveKept) {
      analysis.modelCurve = calc.modelDensityCurve;
    } else {
      calc.modelDensityCurve = analysis.modelCurve;
      calc.modelCurveSmoothing = view.smoothing;
    }
  }
  Charts& charts = view.charts;
  showWidthLengthTable(analysis, s_.decimalSeparator(), view.widthLengthTable);
  // Reset before the test, so an analysis without bins passes no earlier verdict on to
  // showWarnings.
  s_.calc.shapeTest.reset();
  view.shapeFit.clear();
  if (analysis.binned) s_.calc.shapeTest = core::testModelShape(analysis);
  if (analysis.binned && view.shapeFitShown) {
    // The exact model bins are stored with their seed and built here only when none are stored or
    // the seed differs. Without a fixed seed it is 1, so repeated selections reuse the same bins.
    const uint32_t seed = s_.calc.fixedSeed.value_or(1);
    if (!calc.exactModelBins || calc.exactModelBins->first != seed)
      calc.exactModelBins = {seed, exactModelRatioBins(calc.sample, seed)};
    view.shapeFit = shapeFitLines(analysis, calc.exactModelBins->second, s_.decimalSeparator());
  }
  charts.sampleWidthLength = analysis.sampleCurve;
  charts.modelWidthLength = analysis.modelCurve;
  // Without bins the marker setting keeps its last value.
  if (analysis.binned) charts.widthLengthMarkers = analysis.markers;
  charts.lengthAgainstRatio1 = analysis.scatter1;
  charts.lengthAgainstRatio2 = analysis.scatter2;
}

core::Status DerivedResults::updatePhaseFactor() {
  CalculationState& calc = s_.calc;
  if (!calc.sample.correctToPhaseAbundance) {
    // Also replaces a factor left by an earlier run with the correction on.
    calc.phaseFactor = 1;
    return {};
  }
  // The factor depends on which intervals are ticked, so a change of selection needs a new one. On
  // refusal the stored factor stays unchanged.
  auto f = core::phaseAbundanceFactor(calc.table, calc.selection, calc.sample.phaseAbundance);
  if (!f)
    return core::Status::error(
        "No selected size interval has a crystal volume, so the sizes cannot be corrected to the phase abundance");
  calc.phaseFactor = *f;
  return {};
}

void DerivedResults::showIntervalResults() {
  ResultsView& view = s_.view.results;
  // The qualifier picks the free function of the same name; unqualified, the name would find this
  // method, which takes no arguments, and the call would not compile.
  app::showIntervalResults(results(), s_.decimalSeparator(), view.resultsTable, view.intervalTable, view.densityTable);
  showOrientationTableAndRose();
}

void DerivedResults::showSummary() {
  const core::CsdSummary summary = core::summarise(results());
  app::showSummary(summary, s_.calc.hasErrorBounds(), s_.decimalSeparator(), s_.view.results.summaryTable);
}

void DerivedResults::showWarnings() {
  CalculationState& calc = s_.calc;
  const core::CsdResults shown = results();
  const core::CsdSummary summary = core::summarise(shown);
  const auto& ds = calc.sample.dataSets;
  const bool raw = calc.sample.inputMode == core::InputMode::Raw;
  // The area fraction is passed only for raw input; any other input mode passes it as absent.
  core::WarningInputs inputs{calc.overcorrectedAt, calc.uncounted,
                             raw ? core::areaFraction(ds[0], ds[1], calc.sizeWindow) : std::nullopt,
                             calc.sample.correctToPhaseAbundance, raw};
  inputs.leftOut = calc.leftOut;
  // Without a fitted regression the volume stays at its default, as there is no line to take it
  // from.
  if (calc.regression.fitted()) inputs.regressionVolume = core::regressionVolume(calc.regression, calc.volumeFactor).percent;
  inputs.shapeTest = calc.shapeTest;
  inputs.shape = calc.sample.shape;
  inputs.resolutionFloor = calc.sample.resolutionFloor;
  inputs.method = calc.sample.correction;
  inputs.floorDeselected = calc.floorDeselected;
  inputs.intervalsCutDown = calc.intervalsCutDown;
  inputs.convergenceNotes = calc.convergenceNotes;
  // Area checks need raw input, positions and at least two kept outlines, and the second data set
  // must be present. The array counts from 0 but the warnings count data sets from 1, hence d + 1.
  for (int d = 0; d < 2; ++d)
    if (raw && ds[d].hasPosition && (d == 0 || ds[d].present) && calc.distribution[d].keptCount() >= 2)
      inputs.areaChecks.push_back({d + 1, ds[d].measuredArea, core::boxAreaOf(calc.distribution[d].box)});
  calc.warnings = core::resultWarnings(shown, summary, inputs);
  std::vector<std::string>& texts = s_.view.results.warnings;
  // The texts are rebuilt in the order of calc.warnings, so both lists match entry by entry.
  texts.clear();
  for (const core::ResultWarning& w : calc.warnings) texts.push_back(warningText(w, shown, s_.decimalSeparator()));
}

void DerivedResults::showWindowAreaPercent() {
  const auto& ds = s_.calc.sample.dataSets;
  // When there is no percent, this step leaves the cell at row 0, column 1 untouched.
  if (auto percent = core::windowAreaPercent(ds[0], ds[1], s_.calc.sizeWindow))
    s_.view.results.summaryTable.set(0, 1, core::formatGeneral(*percent, 4, s_.decimalSeparator()));
}

void DerivedResults::fitAndShowRegression() {
  CalculationState& calc = s_.calc;
  // Emptied before each fit, so the warnings carry the notes of the latest fit only.
  calc.convergenceNotes.clear();
  // A note the fit reports repeatedly is kept once, at the place of its first report.
  auto report = [&calc](const std::string& text) {
    if (std::find(calc.convergenceNotes.begin(), calc.convergenceNotes.end(), text) == calc.convergenceNotes.end())
      calc.convergenceNotes.push_back(text);
  };
  calc.regression = core::fitRegression(core::regressionPoints(results(), calc.errorWeighting), calc.errorWeighting, report);
  showRegression(calc.regression, calc.volumeFactor, s_.decimalSeparator(), s_.view.results.regressionTable);
}

void DerivedResults::drawCharts() {
  ResultsView& view = s_.view.results;
  view.charts.visible = true;
  core::CsdChartData data;
  const core::Status status = core::drawCsdCharts(results(), s_.calc.regression, data);
  // Assigning through the base type replaces only the CSD charts; the width/length curves, the
  // ratio scatter and the rose, set by other steps, keep their contents.
  static_cast<core::CsdCharts&>(view.charts) = data.charts;
  showChartTables(data, s_.decimalSeparator(), view.lognormalTable, view.fractalTable);
  // Reported last, so the charts and tables take over whatever was drawn even when the status is
  // not ok.
  s_.report(status);
}

}  // namespace app

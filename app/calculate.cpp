/*
 * Runs one Calculate from the typed page values to the shown results. CPDClick() is the entry:
 * prepare() checks and stores the parameters, CalculateButtonClick() or readFrequencyData() fills
 * the interval table, the table is checked, and correctAndShow() builds the shape model, unfolds
 * the table and writes the results. The steps hand their data on through calc and use the page
 * through w, so they depend on this order. Failures are shown by stop(), by a direct host message
 * or by the catch in CPDClick().
 */
#include <algorithm>
#include <cmath>

#include "app/main_controller.hpp"
#include "core/full_kernel.hpp"
#include "core/intake.hpp"
#include "core/messages.hpp"
#include "core/number_text.hpp"
#include "core/shape_model.hpp"
#include "core/unfolding.hpp"

namespace app {

namespace msg = core::msg;
using core::isBlank;

// Calculate must not start again while it runs; whatever way it ends, the progress
// bar is hidden and the normal cursor restored.
struct CalculateRun {
  MainController& c;
  explicit CalculateRun(MainController& controller) : c(controller) {
    // The flag that CPDClick() tests goes up before the host calls and comes down last in the
    // destructor, so a click delivered in between finds it raised.
    c.calc.running = true;
    c.w.progressVisible = true;
    c.w.progress = 0;
    c.host.setProgress(true, 0);
    c.host.setBusy(true);
  }
  ~CalculateRun() {
    c.w.progressVisible = false;
    c.host.setProgress(false, c.w.progress);
    c.host.setBusy(false);
    c.calc.running = false;
  }
};

// Returns false so that a check can show its message and fail in one statement; CPDClick(), which
// returns nothing, casts the result to void.
bool MainController::stop(MessageKind kind, const std::string& text) {
  host.showMessage(kind, text);
  return false;
}

// The value is kept in w.progress as well, because ~CalculateRun() hands the last one to the host
// when it hides the bar.
void MainController::setProgress(int percent) {
  w.progress = percent;
  host.setProgress(true, percent);
}

void MainController::CPDClick() {
  // Pending events are processed during a run and can bring a second click. The test stands before
  // the CalculateRun, whose destructor would otherwise lower the flag of the run still going on.
  if (calc.running) return;
  CalculateRun run(*this);
  calc.calculationCompleted = false;
  try {
    if (!prepare()) return;
    if (calc.sample.inputMode == core::InputMode::Raw) {
      CalculateButtonClick();
      // The intake returns nothing, so its outcome is read from flags: intakeComplete stays false
      // on each of its early returns.
      if (calc.abortCalculation || !calc.intakeComplete) return;
    } else if (!readFrequencyData()) {
      return;
    }
    if (auto error = core::checkIntervalCount(calc.table)) return (void)stop(MessageKind::Error, *error);
    calc.sizeFactor = core::sizeFactor(calc.sample.measurement, calc.sample.shape);
    // The first failing check ends the run, so the smallest interval is looked at only in a table
    // that passed the order test.
    for (auto check : {core::checkDescendingOrder, core::checkSmallestIntervalEmpty})
      if (auto error = check(calc.table)) return (void)stop(MessageKind::Error, *error);
    calc.calculationCompleted = correctAndShow();
  } catch (const std::exception& e) {
    // An exception from any of the steps lands here. calculationCompleted is still false then,
    // since it is assigned only after correctAndShow() has returned.
    host.showMessage(MessageKind::Error, e.what());
  }
}

// From a validated interval table: the shape model, the unfolding and every result.
bool MainController::correctAndShow() {
  const core::Sample& s = calc.sample;
  calc.volumeFactor = core::volumeFactor(calc.roundnessFactor, s.shape);
  host.processPendingEvents();
  const bool fullKernel = s.correction == core::CorrectionKind::FullKernel;
  core::ShapeModelParameters model{s.shape,       calc.roundnessFactor, calc.fabricWeakness, s.fabric,
                                   s.orientation, s.measurement,        fullKernel};
  // Draws on calc.random, which prepare() has seeded, and fills calc.model, which both unfolding
  // branches read.
  core::buildModelSamples(model, calc.random, calc.model);
  setProgress(50);

  // Column 5 marks the selected intervals. All 50 rows go to 0 first because the loop after the
  // unfolding writes only the ones.
  for (int r = 1; r <= 50; ++r) w.CSDData.set(r, 5, "0");
  // Uses the page noted by prepare(), not the one open now, as events are processed while the run
  // goes on.
  const bool errorVariants = calc.inputPageAtCalculate == PageRawDS1;
  // Passes a fixed 90, so a repeated call does not move the bar any further.
  auto afterInterval = [this] {
    setProgress(90);
    host.processPendingEvents();
  };
  core::UnfoldingResult unfolded;
  if (fullKernel) {
    // unfoldFullKernel() is given no callback, so progress is reported once before the fit starts.
    afterInterval();
    const core::FullKernelParameters parameters{core::countingArea(s, calc.table), calc.sizeFactor, calc.volumeFactor,
                                                errorVariants};
    unfolded = core::unfoldFullKernel(calc.table, calc.model, parameters, calc.kernel);
  } else {
    // The model goes in as a callback: for interval i it fills P from calc.model and calc.table.
    unfolded = core::unfold(
        calc.table, calc.model.meanCaliper, errorVariants,
        [this](int i, core::ModelDistributionFractions& P) { core::ModelDistribution(calc.model, calc.table, i, P); },
        afterInterval);
  }
  for (int i = 1; i <= 50; ++i)
    if (unfolded.selected[static_cast<size_t>(i)]) w.CSDData.set(i, 5, "1");

  ShowShapeAnalysis();
  // The full kernel gives each interval the volume of its crystals' own sizes.
  if (!fullKernel) core::computeVolumeFractions(calc.table, calc.volumeFactor, calc.sizeFactor, errorVariants);
  // Must come before showAreaPercentage(), which writes cell (0, 1) of this grid near the end.
  w.paramgrid.clear(0, 1);
  // A false here leaves the result tables and charts below undrawn and the calculation marked as
  // not completed.
  if (!updatePhaseAbundanceFactor()) return false;
  ShowIntervalResults();
  ShowSummaryParameters();
  WeightedRegression();
  ShowRegression();
  DrawCsdCharts();
  host.processPendingEvents();

  // Grid rows count from 1 and the array from 0, so row 1 goes to element 0; each text is cut to
  // 20 characters.
  for (int r = 1; r <= 50; ++r) calc.lastIntervalCaptions[static_cast<size_t>(r - 1)] = w.CSDData.cell(r, 1).substr(0, 20);
  w.PageControl1 = PageResults;
  showAreaPercentage();
  setProgress(100);
  return true;
}

// Frequency data: the limits and numbers per area come from freq_data.
bool MainController::readFrequencyData() {
  const char sep = w.decimalSeparator;
  calc.table.clear();
  int rows = 0;
  // Grid row r becomes interval r. The first row with an empty limit ends the data, so rows typed
  // below a gap are not read.
  for (int r = 1; r <= core::MAX_FREQUENCY_ROWS && !w.freq_data.empty(r, 0); ++r) {
    core::SizeInterval& interval = calc.table.at(r);
    interval.upperLimit = core::requireNumber(w.freq_data.cell(r, 0), sep);
    w.CSDData.set(r, 1, w.freq_data.cell(r, 0));
    // A limit without a number still counts as a row; its interval keeps the values that clear()
    // left.
    if (!w.freq_data.empty(r, 1)) {
      // The typed number is divided by the area of the whole sample: 30 over an area of 15 gives
      // 2. The observed copy keeps this value apart from numberPerArea.
      interval.numberPerArea = core::requireNumber(w.freq_data.cell(r, 1), sep) / calc.sample.frequencyArea;
      interval.observedNumberPerArea = interval.numberPerArea;
      w.CSDData.set(r, 2, core::formatGeneral(interval.numberPerArea, 10, sep));
    }
    rows = r;
  }
  // With fewer than two limits there is no interval to correct.
  if (rows < 2) return stop(MessageKind::Error, "Please enter at least two size intervals of frequency data");
  calc.table.N = rows;
  core::frequencyMidSizes(calc.table);
  return true;
}

// The phase abundance measured directly: outline areas over the measured area.
void MainController::showAreaPercentage() {
  const auto& ds = calc.sample.dataSets;
  if (!(ds[0].effectiveArea > 0)) return;
  auto areaSum = [](const TextGrid& grid, const core::DataSet& dataSet) {
    double sum = 0;
    // The grid decides how many rows count and the data set supplies the values. A blank Area cell
    // ends the sum even when outlines follow it.
    for (int r = 1; r <= core::MAX_OUTLINES && !grid.empty(r, core::ColArea); ++r)
      sum += dataSet.outlines[static_cast<size_t>(r)].area;
    return sum;
  };
  double sum1 = areaSum(w.lengths, ds[0]);
  // The effective area is the measured one without the vesicles: outlines of 3 on an effective 12
  // give 25 percent.
  float percent1 = sum1 > 0 ? static_cast<float>(sum1 * 100 / ds[0].effectiveArea) : 0.0f;
  float percent2 = 0, percent = percent1;
  if (!w.lengths2.empty(1, core::ColArea) && ds[1].effectiveArea > 0) {
    percent2 = static_cast<float>(areaSum(w.lengths2, ds[1]) * 100 / ds[1].effectiveArea);
    // A plain mean that does not weigh the two areas: 20 and 30 percent give 25, however large
    // each section is.
    percent = (percent1 + percent2) / 2;
  }
  const char sep = w.decimalSeparator;
  // Emptied first, so that a share of 0 leaves a blank cell and not the figure of an earlier run.
  w.dist_grid.set(1, 1, {});
  if (percent1 > 0) {
    w.paramgrid.set(0, 1, core::formatGeneral(percent, 4, sep));
    w.dist_grid.set(1, 1, core::formatGeneral(percent1, 4, sep));
  }
  w.dist_grid.set(1, 2, {});
  if (percent2 > 0) {
    w.dist_grid.set(1, 2, core::formatGeneral(percent2, 4, sep));
    w.dist_grid.set(1, 3, core::formatGeneral(percent, 4, sep));
  }
}

// P1 to P11: the checks of the parameters, in order, each stopping Calculate with its message.
bool MainController::prepare() {
  const char sep = w.decimalSeparator;
  core::Sample& s = calc.sample;
  w.data_mode.caption = "All data used to calculate vol, shape, etc.";
  calc.sizeWindow = {};
  calc.abortCalculation = false;
  // Noted now because correctAndShow() needs the page Calculate was started from.
  calc.inputPageAtCalculate = w.rawfreq;
  s.inputMode = w.rawfreq == PageFrequency ? core::InputMode::Frequency : core::InputMode::Raw;
  const bool raw = s.inputMode == core::InputMode::Raw;

  // Only the first row is looked at: an X there counts as positions for the whole data set.
  s.dataSets[0].hasPosition = !w.lengths.empty(1, core::ColX);
  s.dataSets[1].hasPosition = !w.lengths2.empty(1, core::ColX);

  // The box is read only when the correction is on, so its text does not matter otherwise. The
  // negated test rejects NaN together with zero and negative values.
  if (w.vpa_correct && !(core::requireNumber(w.vpa_box, sep) > 0)) return stop(MessageKind::Error, msg::NoPhaseAbundance);

  const float vesicleFactor = core::vesicleFactor(core::requireNumber(w.vesicle_percent, sep));
  // The factor is the share left without vesicles, as the conversion back to percent further down
  // shows: 0.009 stands for 99.1 percent vesicles.
  if (vesicleFactor < 0.009) return stop(MessageKind::Error, msg::VesiclePercent);

  // The range has to be tested before the cast, which would accept any number as a measurement
  // type.
  if (w.Measurement < 0 || w.Measurement > 4) return stop(MessageKind::Error, "Please choose a measurement type");
  s.measurement = static_cast<core::MeasurementType>(w.Measurement);
  // Both raw-data pages read DS 1, so both need its first size.
  if (raw) {
    if (core::isWidthMeasure(s.measurement)) {
      if (w.lengths.empty(1, core::ColWidth)) return stop(MessageKind::Error, msg::NoWidthData);
    } else if (w.lengths.empty(1, core::ColLength)) {
      return stop(MessageKind::Error, msg::NoLengthData);
    }
  }

  if (w.scale_choice == static_cast<int>(core::SizeScaleKind::Linear) && w.int_box.empty())
    return stop(MessageKind::Error, msg::NoInterval);

  if (w.Model_Dim.empty(2, 1) || w.Model_Dim.empty(3, 1)) return stop(MessageKind::Error, msg::NoDimensions);
  s.shape.S = static_cast<float>(core::requireNumber(w.Model_Dim.cell(1, 1), sep));
  s.shape.I = static_cast<float>(core::requireNumber(w.Model_Dim.cell(2, 1), sep));
  s.shape.L = static_cast<float>(core::requireNumber(w.Model_Dim.cell(3, 1), sep));
  // A crystal without extent in some direction has no sections to model.
  if (!(s.shape.S > 0 && s.shape.I > 0 && s.shape.L > 0)) return stop(MessageKind::Error, msg::NoDimensions);

  // A measured area must be given and positive.
  auto area = [&](const std::string& text) -> std::optional<double> {
    if (isBlank(text)) return std::nullopt;
    double value = core::requireNumber(text, sep);
    return value > 0 ? std::optional(value) : std::nullopt;
  };
  if (raw) {
    auto area1 = area(w.AreaMM);
    if (!area1) return stop(MessageKind::Error, msg::NoArea);
    s.dataSets[0].measuredArea = *area1;
    // Both areas are kept: a measured 20 with a vesicle factor of 0.9 has an effective area of 18.
    s.dataSets[0].effectiveArea = *area1 * vesicleFactor;
    if (!w.lengths2.empty(1, core::ColLength)) {
      auto area2 = area(w.areamm2);
      if (!area2) return stop(MessageKind::Error, msg::NoArea2);
      s.dataSets[1].measuredArea = *area2;
      s.dataSets[1].effectiveArea = *area2 * vesicleFactor;
    }
  } else {
    auto areaFreq = area(w.area_freq);
    if (!areaFreq) return stop(MessageKind::Error, msg::NoArea);
    s.frequencyArea = *areaFreq;
  }

  // Cleared only after the checks above, so a rejected parameter leaves the earlier table and
  // charts on the page.
  w.CSDData.clear(1, 1);
  w.charts.visible = true;
  w.charts.clear();
  calc.random.seed(calc.nextSeed(host.tickCount()));

  // Has to run before the two factors below, which are worked out from the roundness and fabric
  // quality it stores.
  readSampleParameters();
  s.vesiclePercent = 100.0 * (1.0 - vesicleFactor);
  calc.roundnessFactor = core::roundnessFactor(s.shape.roundness);
  calc.fabricWeakness = core::fabricWeakness(s.fabricQuality);
  return true;
}

// The parameters that need no check of their own.
void MainController::readSampleParameters() {
  core::Sample& s = calc.sample;
  s.shape.roundness = w.roundness;
  s.fabric = static_cast<core::FabricType>(w.FabricRadio);
  s.fabricQuality = w.QualityFabric;
  s.orientation = static_cast<core::SectionOrientation>(w.OrientationRadio);
  s.correctToPhaseAbundance = w.vpa_correct;
  // A method the program does not know (none chosen) is the standard one.
  s.correction = w.CorrectionMethod == static_cast<int>(core::CorrectionKind::FullKernel) ? core::CorrectionKind::FullKernel
                                                                                         : core::CorrectionKind::Standard;
  // Without the correction the stored abundance keeps its earlier value, so
  // correctToPhaseAbundance must be tested before it is used.
  if (w.vpa_correct) s.phaseAbundance = core::requireNumber(w.vpa_box, w.decimalSeparator);
}

// Reads both data sets, builds the size intervals and counts the intersections.
void MainController::CalculateButtonClick() {
  const char sep = w.decimalSeparator;
  core::Sample& s = calc.sample;
  // Lowered first and raised only on the last line, so that each return in between tells
  // CPDClick() to stop.
  calc.intakeComplete = false;
  core::DataSet& ds1 = s.dataSets[0];
  core::DataSet& ds2 = s.dataSets[1];
  ds2.present = !isBlank(w.lengths2.cell(1, core::ColLength));
  ds1.present = true;
  // Both sets are emptied even when the second is absent, so no outlines of an earlier run remain.
  ds1.clearOutlines();
  ds2.clearOutlines();
  calc.table.clear();

  const int column = core::sizeColumn(s.measurement);
  if (w.lengths.empty(1, column)) return;

  // Holds references, so writing currentRow moves the row of the page's own grid.
  struct Source {
    const TextGrid& grid;
    core::DataSet& dataSet;
    int& currentRow;
    const char* zeroMessage;
    const char* negativeMessage;
  };
  Source sources[] = {{w.lengths, ds1, w.lengthsRow, msg::IntersectionZero, msg::IntersectionNegative},
                      {w.lengths2, ds2, w.lengths2Row, msg::IntersectionZero2, msg::IntersectionNegative2}};
  for (const Source& source : sources) {
    if (!source.dataSet.present) continue;
    auto problem = core::readDataSet(source.grid, column, sep, source.dataSet);
    using Kind = core::OutlineReadProblem::Kind;
    switch (problem.kind) {
      case Kind::None:
        // Continues the for loop, not the switch: the next data set is read.
        continue;
      case Kind::ZeroLength:
      case Kind::NegativeSize:
        // The row is set before the message appears, so the user finds the grid at the faulty
        // outline.
        source.currentRow = problem.row;
        host.showMessage(MessageKind::Message,
                         problem.kind == Kind::ZeroLength ? source.zeroMessage : source.negativeMessage);
        return;
      case Kind::Unreadable:
        host.showMessage(MessageKind::Error, std::string(msg::ConversionProblem) + msg::LineBreak + problem.rowText);
        return;
    }
  }
  if (!ds2.present) ds2.count = 0;

  core::SizeScale& scale = s.scale;
  scale.kind = static_cast<core::SizeScaleKind>(w.scale_choice);
  switch (scale.kind) {
    case core::SizeScaleKind::Log10:
      if (w.binsbox.empty()) w.binsbox = "5";
      // Clamped as a long long before the cast, so a huge entry cannot wrap: 25 becomes 10 and 1
      // becomes 2.
      scale.binsPerDecade = static_cast<int>(std::clamp<long long>(core::requireInteger(w.binsbox), 2, 10));
      break;
    case core::SizeScaleKind::Log2:
      if (w.binsbox2 < 0 || w.binsbox2 > 2) w.binsbox2 = 1;
      scale.log2Item = w.binsbox2;
      break;
    case core::SizeScaleKind::Linear:
      scale.interval = core::requireNumber(w.int_box, sep);
      break;
    case core::SizeScaleKind::Custom:
      scale.customLimits.clear();
      for (int r = 1; r < w.custom.rows() && !w.custom.empty(r, 0); ++r)
        scale.customLimits.push_back(core::requireNumber(w.custom.cell(r, 0), sep));
      break;
  }
  // Starts inside out, the largest tiny and the smallest huge, so that real sizes replace both.
  // Data set 2 widens the same range, as both sets share one table of limits.
  double largest = 1e-12, smallest = 1e12;
  core::sizeRange(ds1, column, largest, smallest);
  if (ds2.present) core::sizeRange(ds2, column, largest, smallest);
  core::ScaleOutcome outcome = core::generateLimits(scale, largest, smallest, calc.table);
  // Reaching the cap only warns and the run goes on; an error stops the intake.
  if (outcome.capped) host.showMessage(MessageKind::Warning, msg::TooManyBins);
  if (outcome.error) {
    host.showMessage(MessageKind::Error, *outcome.error);
    return;
  }

  CalcOrientation();

  // The index tells the sets apart, so their counts stay separate in the shared table.
  core::countIntersections(ds1, 0, column, calc.table);
  if (ds2.present) core::countIntersections(ds2, 1, column, calc.table);

  CalcDistribution(true);
  w.simple_view_visible = w.pos_box_visible = ds1.hasPosition;
  w.simple_view2_visible = w.pos_box2_visible = ds2.present && ds2.hasPosition;

  writeIntakeResults();
  calc.intakeComplete = true;
}

void MainController::writeIntakeResults() {
  const char sep = w.decimalSeparator;
  const core::Sample& s = calc.sample;
  const core::DataSet& ds1 = s.dataSets[0];
  const core::DataSet& ds2 = s.dataSets[1];
  w.CSDData.clear(1, 1);
  core::numbersPerArea(ds1, ds2, calc.table);
  for (int i = 1; i <= calc.table.N; ++i) {
    const core::SizeInterval& interval = calc.table.at(i);
    w.CSDData.set(i, 1, core::formatFixed(interval.upperLimit, core::DecimalsFor(interval.upperLimit), sep));
    w.CSDData.set(i, 2, core::formatFixed(interval.countDS1, 0, sep));
    // Without a second data set column 3 stays blank, which tells it from a set with zero counts.
    if (ds2.present) w.CSDData.set(i, 3, core::formatFixed(interval.countDS2, 0, sep));
  }
  w.Numpoint.caption = w.lengths.empty(1, core::ColLength) ? "No points" : std::to_string(ds1.count) + " points";
  w.numpoint2.caption = ds2.present ? std::to_string(ds2.count) + " points" : "No points";
}

}  // namespace app

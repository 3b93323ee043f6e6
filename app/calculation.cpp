#include "app/calculation.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/outline_reading.hpp"
#include "app/result_tables.hpp"
#include "core/finite_results.hpp"
#include "core/full_kernel.hpp"
#include "core/intake.hpp"
#include "core/messages.hpp"
#include "core/number_range.hpp"
#include "core/number_text.hpp"
#include "core/shape_model.hpp"
#include "core/unfolding.hpp"

namespace app {

namespace msg = core::msg;
using core::isBlank;
using core::Status;
using files::DataPage;

namespace {

// While Calculate runs nothing else may start, and the toolbar shows its progress under
// the busy cursor; whatever way it ends, the progress bar goes and the cursor comes back.
class CalculateRun {
 public:
  // Members are built in the order they are declared, so the running flag is raised before the
  // cursor changes and before the host is told of the progress.
  explicit CalculateRun(WindowSession& s) : s_(s), running_(s.running), busy_(s.host) {
    s_.view.toolbar.progressVisible = true;
    s_.view.toolbar.progress = 0;
    s_.host.setProgress(true, 0);
  }
  // This body runs before the members are destroyed, and those go in reverse order: the bar is
  // hidden, then busy_ ends, and running_ comes last.
  ~CalculateRun() {
    s_.view.toolbar.progressVisible = false;
    s_.host.setProgress(false, s_.view.toolbar.progress);
  }
  // A copy would have a destructor of its own and hide the progress bar while the run is still
  // going on.
  CalculateRun(const CalculateRun&) = delete;
  CalculateRun& operator=(const CalculateRun&) = delete;

 private:
  WindowSession& s_;
  FlagRaised running_;
  BusyCursor busy_;
};

// A measured area must be given and positive, and within the range of the calculations.
core::Checked<std::optional<double>> readArea(const std::string& text, char sep) {
  if (isBlank(text)) return std::optional<double>();
  auto value = core::readDivisor(text, sep);
  if (!value.ok()) return value.status();
  return *value > 0 ? std::optional(*value) : std::nullopt;
}

}  // namespace

// A failed step names the field it could not take, and the "Data input" page comes up at
// the data page that shows it.
Status Calculation::markField(Status status, InputField field, int row, int column) {
  if (status.ok()) return status;
  WindowState& w = s_.view;
  w.input.fieldToFix = FieldToFix{field, row, column};
  w.mainPage = MainPage::DataInput;
  const bool rawPage = w.sample.dataPage != DataPage::FrequencyData;
  if (rawPage && (field == InputField::MeasuredArea1 || field == InputField::Outlines1))
    w.sample.dataPage = DataPage::FirstDataSet;
  if (rawPage && (field == InputField::MeasuredArea2 || field == InputField::Outlines2))
    w.sample.dataPage = DataPage::SecondDataSet;
  return status;
}

void Calculation::setProgress(int percent) {
  // Stored as well as sent, because ~CalculateRun() passes the last value on when it hides the
  // bar.
  s_.view.toolbar.progress = percent;
  s_.host.setProgress(true, percent);
}

// Each Calculate starts from a state without results, so that nothing of an earlier
// sample or earlier inputs can show among its results. One that stops gives the results
// held before back, whole, with the inputs they were made from: the window then says what
// has changed since, instead of showing part of a calculation beside part of another.
void Calculation::calculate() {
  if (s_.running) return;
  CalculateRun run(s_);
  CalculationState before = std::exchange(s_.calc, s_.calc.withoutResults());
  ResultsView shownBefore = s_.view.results;
  s_.view.results = shownBefore.withoutResults();
  const bool completed = runSteps();
  CalculationState& calc = s_.calc;
  calc.calculationCompleted = completed;
  if (completed) {
    calc.inputs = inputsOnScreen(s_.view);
    return;
  }
  const bool stoppedByAreaQuestion = calc.stoppedByAreaQuestion;
  std::swap(calc.kernel, before.kernel);
  calc = std::move(before);
  calc.calculationCompleted = false;
  calc.stoppedByAreaQuestion = stoppedByAreaQuestion;
  s_.view.results = std::move(shownBefore);
}

bool Calculation::runSteps() {
  CalculationState& calc = s_.calc;
  if (!s_.report(checkParameters())) return false;
  if (calc.sample.inputMode == core::InputMode::Raw) {
    // The intake runs to its end after an exit at the area question; Calculate stops then.
    if (!s_.report(readOutlinesAndCount()) || calc.stoppedByAreaQuestion) return false;
  } else if (!s_.report(readFrequencyData())) {
    return false;
  }
  if (!s_.report(checkIntervalTable())) return false;
  return s_.report(correctAndShowResults());
}

// The checks of the parameters, in order, each stopping Calculate with its message.
Status Calculation::checkParameters() {
  const files::SampleDocument& typed = s_.view.sample;
  const char sep = s_.decimalSeparator();
  CalculationState& calc = s_.calc;
  core::Sample& s = calc.sample;
  s_.view.results.selectionScope.caption = "All data used to calculate vol, shape, etc.";
  calc.sizeWindow = {};
  calc.exactModelBins.reset();  // the sample's shape may change from here on
  calc.stoppedByAreaQuestion = false;
  calc.dataPageAtCalculate = typed.dataPage;
  calc.overcorrectedAt = 0;
  calc.uncounted = {};
  calc.intervalsCutDown = false;
  calc.leftOut.clear();
  calc.warnings.clear();
  s_.view.results.warnings.clear();
  s_.view.results.shapeEstimate.clear();
  s_.view.input.fieldToFix.reset();
  s.inputMode = typed.dataPage == DataPage::FrequencyData ? core::InputMode::Frequency : core::InputMode::Raw;
  const bool raw = s.inputMode == core::InputMode::Raw;

  s.dataSets[0].hasPosition = !typed.outlines1.empty(1, files::XColumn);
  s.dataSets[1].hasPosition = !typed.outlines2.empty(1, files::XColumn);

  if (typed.correctToPhaseAbundance) {
    auto abundance = core::readNumberInRange(typed.phaseAbundance, sep);
    if (!abundance.ok()) return markField(abundance.status(), InputField::PhaseAbundance);
    if (!(*abundance > 0)) return markField(Status::error(msg::NoPhaseAbundance), InputField::PhaseAbundance);
  }

  auto vesiclePercent = core::readNumberInRange(typed.vesiclePercent, sep);
  if (!vesiclePercent.ok()) return markField(vesiclePercent.status(), InputField::VesiclePercent);
  const float vesicleFactor = core::vesicleFactor(*vesiclePercent);
  if (vesicleFactor < 0.009) return markField(Status::error(msg::VesiclePercent), InputField::VesiclePercent);

  if (!typed.measurement) return Status::error("Please choose a measurement type");
  s.measurement = *typed.measurement;
  // Both raw-data pages read DS 1, so both need its first size.
  if (raw) {
    const int column = files::sizeColumn(s.measurement);
    if (typed.outlines1.empty(1, column))
      return markField(Status::error(noSizeDataMessage(s.measurement)),
                       InputField::Outlines1, 1, column);
  }

  if (typed.scale == core::SizeScaleKind::Linear && typed.linearInterval.empty())
    return markField(Status::error(msg::NoInterval), InputField::LinearInterval);

  for (int row : {2, 3})
    if (typed.dimensions.empty(row, 1)) return markField(Status::error(msg::NoDimensions), InputField::Dimensions, row);
  float* dimensions[] = {&s.shape.S, &s.shape.I, &s.shape.L};
  for (int row = 1; row <= 3; ++row) {
    auto value = core::readDivisor(typed.dimensions.cell(row, 1), sep);
    if (!value.ok()) return markField(value.status(), InputField::Dimensions, row);
    *dimensions[row - 1] = static_cast<float>(*value);
  }
  // A crystal without extent in some direction has no sections to model.
  for (int row = 1; row <= 3; ++row)
    if (!(*dimensions[row - 1] > 0)) return markField(Status::error(msg::NoDimensions), InputField::Dimensions, row);

  if (raw) {
    auto area1 = readArea(typed.measuredArea1, sep);
    if (!area1.ok()) return markField(area1.status(), InputField::MeasuredArea1);
    if (!*area1) return markField(Status::error(msg::NoArea), InputField::MeasuredArea1);
    s.dataSets[0].measuredArea = **area1;
    s.dataSets[0].effectiveArea = **area1 * vesicleFactor;
    if (!typed.outlines2.empty(1, files::LengthColumn)) {
      auto area2 = readArea(typed.measuredArea2, sep);
      if (!area2.ok()) return markField(area2.status(), InputField::MeasuredArea2);
      if (!*area2) return markField(Status::error(msg::NoArea2), InputField::MeasuredArea2);
      s.dataSets[1].measuredArea = **area2;
      s.dataSets[1].effectiveArea = **area2 * vesicleFactor;
    }
  } else {
    auto area = readArea(typed.frequencyArea, sep);
    if (!area.ok()) return markField(area.status(), InputField::FrequencyArea);
    if (!*area) return markField(Status::error(msg::NoArea), InputField::FrequencyArea);
    s.frequencyArea = **area;
  }

  // The floor of a sample measured on images; none where it says none.
  s.resolutionFloor.reset();
  if (!core::isBlank(typed.resolutionFloor)) {
    auto floor = core::readNumber(typed.resolutionFloor, sep);
    if (!floor.ok()) return floor.status();
    if (*floor > 0) s.resolutionFloor = *floor;
  }

  ResultsView& view = s_.view.results;
  clearIntervalTable(view.intervalTable);
  calc.selection.fill(false);
  calc.shownLimits.fill(std::nullopt);
  view.charts.visible = true;
  view.charts.clear();
  calc.seed = calc.nextSeed(s_.host.tickCount());
  calc.random.seed(calc.seed);

  readChoices();
  s.vesiclePercent = 100.0 * (1.0 - vesicleFactor);
  calc.roundnessFactor = core::roundnessFactor(s.shape.roundness);
  calc.fabricWeakness = core::fabricWeakness(s.fabricQuality);
  return {};
}

// The parameters that need no check of their own.
void Calculation::readChoices() {
  const files::SampleDocument& typed = s_.view.sample;
  core::Sample& s = s_.calc.sample;
  s.shape.roundness = typed.roundness;
  s.fabric = typed.fabric;
  s.fabricQuality = typed.fabricQuality;
  s.orientation = typed.sectionOrientation;
  s.correctToPhaseAbundance = typed.correctToPhaseAbundance;
  s.correction = typed.correctionMethod;
  // Checked as a number already.
  if (typed.correctToPhaseAbundance) s.phaseAbundance = *core::readNumber(typed.phaseAbundance, s_.decimalSeparator());
}

// The size scale's parameters; an empty or unknown choice falls back to its default,
// which the page then shows.
Status Calculation::readScale() {
  files::SampleDocument& typed = s_.view.sample;
  core::SizeScale& scale = s_.calc.sample.scale;
  scale.kind = typed.scale;
  switch (scale.kind) {
    case core::SizeScaleKind::Log10: {
      if (typed.binsPerDecade.empty()) typed.binsPerDecade = "5";
      auto bins = core::readInteger(typed.binsPerDecade);
      if (!bins.ok()) return markField(bins.status(), InputField::BinsPerDecade);
      scale.binsPerDecade = static_cast<int>(std::clamp<long long>(*bins, 2, 10));
      break;
    }
    case core::SizeScaleKind::Log2:
      if (typed.log2Step < 0 || typed.log2Step > 2) typed.log2Step = 1;
      scale.log2Item = typed.log2Step;
      break;
    case core::SizeScaleKind::Linear: {
      auto interval = core::readDivisor(typed.linearInterval, s_.decimalSeparator());
      if (!interval.ok()) return markField(interval.status(), InputField::LinearInterval);
      scale.interval = *interval;
      break;
    }
    case core::SizeScaleKind::Custom:
      scale.customLimits.clear();
      for (int r = 1; r < typed.customLimits.rows() && !typed.customLimits.empty(r, 0); ++r) {
        auto limit = core::readNumberInRange(typed.customLimits.cell(r, 0), s_.decimalSeparator());
        if (!limit.ok()) return markField(limit.status(), InputField::CustomLimits, r, 0);
        scale.customLimits.push_back(*limit);
      }
      break;
  }
  return {};
}

// Reads both data sets, builds the size intervals and counts the intersections.
Status Calculation::readOutlinesAndCount() {
  files::SampleDocument& typed = s_.view.sample;
  InputPageView& input = s_.view.input;
  CalculationState& calc = s_.calc;
  core::Sample& s = calc.sample;
  core::DataSet& ds1 = s.dataSets[0];
  core::DataSet& ds2 = s.dataSets[1];
  ds2.present = !isBlank(typed.outlines2.cell(1, files::LengthColumn));
  ds1.present = true;
  ds1.clearOutlines();
  ds2.clearOutlines();
  calc.table.clear();

  const int column = files::sizeColumn(s.measurement);
  if (typed.outlines1.empty(1, column)) return Status::silent();

  struct Source {
    const TextGrid& grid;
    core::DataSet& dataSet;
    InputField field;
    int& currentRow;
    const char* zeroMessage;
    const char* negativeMessage;
  };
  const Source sources[] = {{typed.outlines1, ds1, InputField::Outlines1, input.outlines1Row, msg::IntersectionZero,
                             msg::IntersectionNegative},
                            {typed.outlines2, ds2, InputField::Outlines2, input.outlines2Row, msg::IntersectionZero2,
                             msg::IntersectionNegative2}};
  for (const Source& source : sources) {
    if (!source.dataSet.present) continue;
    const OutlineReadProblem problem = readDataSet(source.grid, column, s_.decimalSeparator(), source.dataSet);
    using Kind = OutlineReadProblem::Kind;
    if (problem.kind == Kind::None) continue;
    source.currentRow = problem.row;
    Status status = Status::notice(problem.kind == Kind::ZeroLength ? source.zeroMessage : source.negativeMessage);
    if (problem.kind == Kind::Unreadable)
      status = Status::error(std::string(msg::ConversionProblem) + msg::LineBreak + problem.rowText);
    if (problem.kind == Kind::OutOfRange)
      status = Status::error(std::string(msg::OutOfRange) + msg::LineBreak + problem.rowText);
    return markField(status, source.field, problem.row, column);
  }
  if (!ds2.present) ds2.count = 0;
  noteDataLeftOut();

  if (Status status = readScale(); !status.ok()) return status;
  double largest = 1e-12, smallest = 1e12;
  core::widenSizeRange(ds1, s.measurement, largest, smallest);
  if (ds2.present) core::widenSizeRange(ds2, s.measurement, largest, smallest);
  const core::ScaleOutcome outcome = core::generateLimits(s.scale, largest, smallest, calc.table);
  calc.intervalsCutDown = outcome.capped;
  if (!outcome.status.ok()) return outcome.status;

  derived_.analyseOrientation();

  core::countIntersections(ds1, 0, s.measurement, calc.table);
  if (ds2.present) core::countIntersections(ds2, 1, s.measurement, calc.table);
  calc.uncounted = core::uncountedOutlines(ds1, s.measurement, calc.table);
  if (ds2.present) {
    const core::UncountedOutlines second = core::uncountedOutlines(ds2, s.measurement, calc.table);
    calc.uncounted.above += second.above;
    calc.uncounted.below += second.below;
  }

  // An exit at the area question is noted in the state; the intake still shows its counts.
  (void)derived_.analyseSpatialDistribution(true);
  ResultsView& view = s_.view.results;
  view.outlineView1Visible = ds1.hasPosition;
  view.outlineView2Visible = ds2.present && ds2.hasPosition;
  // The circles are placed by the proximity simulation; without it they have no places.
  view.circleView1Visible = view.outlineView1Visible && view.calculateProximity;
  view.circleView2Visible = view.outlineView2Visible && view.calculateProximity;

  core::computeNumbersPerArea(ds1, ds2, calc.table);
  showIntervalCounts(calc.table, ds2.present, s_.decimalSeparator(), view.intervalTable);
  for (int i = 1; i <= calc.table.limitCount; ++i)
    calc.shownLimits[i] = core::roundedToDecimals(calc.table.limit(i), core::decimalsFor(calc.table.limit(i)));
  input.pointCount1.caption =
      typed.outlines1.empty(1, files::LengthColumn) ? "No points" : std::to_string(ds1.count) + " points";
  input.pointCount2.caption = ds2.present ? std::to_string(ds2.count) + " points" : "No points";
  return {};
}

// What of the sample this Calculate does not use: what the read of its file left out of
// the data it reads, and the rows below the end of each data set (or of the frequency
// rows).
void Calculation::noteDataLeftOut() {
  using Part = core::DataLeftOut::Part;
  const files::SampleDocument& typed = s_.view.sample;
  CalculationState& calc = s_.calc;
  const core::Sample& s = calc.sample;
  const bool raw = s.inputMode == core::InputMode::Raw;
  const bool custom = s.scale.kind == core::SizeScaleKind::Custom || typed.scale == core::SizeScaleKind::Custom;
  auto used = [&](Part part) {
    switch (part) {
      case Part::DataSet1:
        return raw;
      case Part::DataSet2:
        return raw && s.dataSets[1].present;
      case Part::FrequencyRows:
        return !raw;
      case Part::CustomLimits:
        return raw && custom;
      case Part::File:
        return true;
    }
    return true;
  };
  for (const core::DataLeftOut& d : calc.leftOutByRead)
    if (used(d.part)) calc.leftOut.push_back(d);
  auto below = [&](const TextGrid& grid, int column, Part part) {
    if (auto rows = rowsBelowTheEnd(grid, column, 1, part)) calc.leftOut.push_back(*rows);
  };
  if (raw) {
    const int column = files::sizeColumn(s.measurement);
    below(typed.outlines1, column, Part::DataSet1);
    if (s.dataSets[1].present) below(typed.outlines2, column, Part::DataSet2);
  } else {
    below(typed.frequencyData, 0, Part::FrequencyRows);
  }
}

// Frequency data: the limits and numbers per area come from the frequency grid.
Status Calculation::readFrequencyData() {
  const files::SampleDocument& typed = s_.view.sample;
  const char sep = s_.decimalSeparator();
  CalculationState& calc = s_.calc;
  TextGrid& intervalTable = s_.view.results.intervalTable;
  calc.table.clear();
  int rows = 0;
  for (int r = 1; r <= core::MaxFrequencyRows && !typed.frequencyData.empty(r, 0); ++r) {
    core::SizeInterval& interval = calc.table.at(r);
    auto limit = core::readNumberInRange(typed.frequencyData.cell(r, 0), sep);
    if (!limit.ok()) return markField(limit.status(), InputField::FrequencyData, r, 0);
    interval.upperLimit = *limit;
    // The limit as typed: the zero rule below may move the table's copy.
    calc.shownLimits[r] = *limit;
    intervalTable.set(r, LimitColumn, typed.frequencyData.cell(r, 0));
    if (!typed.frequencyData.empty(r, 1)) {
      auto number = core::readNumberInRange(typed.frequencyData.cell(r, 1), sep);
      if (!number.ok()) return markField(number.status(), InputField::FrequencyData, r, 1);
      interval.numberPerArea = *number / calc.sample.frequencyArea;
      interval.observedNumberPerArea = interval.numberPerArea;
      intervalTable.set(r, Count1Column, core::formatGeneral(interval.numberPerArea, 10, sep));
    }
    rows = r;
  }
  noteDataLeftOut();
  // With fewer than two limits there is no interval to correct.
  if (rows < 2) return Status::error("Please enter at least two size intervals of frequency data");
  calc.table.limitCount = rows;
  core::frequencyMidSizes(calc.table);
  return {};
}

Status Calculation::checkIntervalTable() {
  CalculationState& calc = s_.calc;
  if (Status status = core::checkIntervalCount(calc.table); !status.ok()) return status;
  // Needs only the measurement and the shape, and is stored for the unfolding and the volume
  // fractions that follow.
  calc.sizeFactor = core::sizeFactor(calc.sample.measurement, calc.sample.shape);
  if (Status status = core::checkDescendingOrder(calc.table); !status.ok()) return status;
  // The last interval is looked at only once the limits are known to descend.
  return core::checkSmallestIntervalEmpty(calc.table);
}

// From a validated interval table: the shape model, the unfolding and every result.
Status Calculation::correctAndShowResults() {
  CalculationState& calc = s_.calc;
  ResultsView& view = s_.view.results;
  const core::Sample& s = calc.sample;
  calc.volumeFactor = core::volumeFactor(calc.roundnessFactor, s.shape);
  s_.host.processPendingEvents();
  const bool fullKernel = s.correction == core::CorrectionKind::FullKernel;
  const core::ShapeModelParameters model{s.shape,       calc.roundnessFactor, calc.fabricWeakness, s.fabric,
                                         s.orientation, s.measurement,        fullKernel};
  core::buildModelSamples(model, calc.random, calc.model);
  calc.modelCurveSmoothing.reset();
  setProgress(50);

  calc.selection.fill(false);
  showSelection(calc.selection, view.intervalTable);
  const bool errorBounds = calc.hasErrorBounds();
  auto afterInterval = [this] {
    setProgress(90);
    s_.host.processPendingEvents();
  };
  core::UnfoldingResult unfolded;
  if (fullKernel) {
    afterInterval();
    const core::FullKernelParameters parameters{core::countingArea(s, calc.table), calc.sizeFactor, calc.volumeFactor,
                                                errorBounds};
    auto fitted = core::unfoldFullKernel(calc.table, calc.model, parameters, calc.kernel);
    if (!fitted.ok()) return fitted.status();
    unfolded = *fitted;
  } else {
    unfolded = core::unfold(
        calc.table, calc.model.meanCaliper, errorBounds,
        [&calc](int i, core::ModelDistributionFractions& P) { core::modelDistribution(calc.model, calc.table, i, P); },
        afterInterval);
  }
  calc.selection = unfolded.selected;
  calc.overcorrectedAt = unfolded.overcorrectedAt;
  // The automatic selection starts above what the images can resolve.
  if (s.resolutionFloor) calc.floorDeselected = core::applyResolutionFloor(calc.table, *s.resolutionFloor, calc.selection);
  showSelection(calc.selection, view.intervalTable);

  derived_.analyseShape();
  // The full kernel gives each interval the volume of its crystals' own sizes.
  if (!fullKernel) core::computeVolumeFractions(calc.table, calc.volumeFactor, calc.sizeFactor, errorBounds);
  view.summaryTable.clear(0, 1);
  if (Status status = derived_.updatePhaseFactor(); !status.ok()) return status;
  derived_.showIntervalResults();
  derived_.showSummary();
  derived_.fitAndShowRegression();
  // Results that are not numbers throughout are no results, whatever else was shown.
  const core::CsdResults results = derived_.results();
  if (!core::resultsAreFinite(results, core::summarise(results), calc.regression))
    return Status::error(msg::ResultsNotFinite);
  derived_.showWarnings();
  derived_.drawCharts();
  s_.host.processPendingEvents();

  for (int r = 1; r <= IntervalRows; ++r)
    calc.lastLimitTexts[static_cast<size_t>(r - 1)] = view.intervalTable.cell(r, LimitColumn).substr(0, 20);
  s_.view.mainPage = MainPage::Results;
  showAreaPercentage();
  setProgress(100);
  return {};
}

// The phase abundance measured directly: outline areas over the measured area.
void Calculation::showAreaPercentage() {
  const auto& ds = s_.calc.sample.dataSets;
  const files::SampleDocument& typed = s_.view.sample;
  if (!(ds[0].effectiveArea > 0)) return;
  // The areas of the rows down to the first empty Area cell; rows past the outlines read
  // at this Calculate add nothing.
  auto areaSum = [](const TextGrid& grid, const core::DataSet& dataSet) {
    double sum = 0;
    for (int r = 1; r < grid.rows() && !grid.empty(r, files::AreaColumn); ++r) sum += dataSet.outline(r).area;
    return sum;
  };
  const double sum1 = areaSum(typed.outlines1, ds[0]);
  const float percent1 = sum1 > 0 ? static_cast<float>(sum1 * 100 / ds[0].effectiveArea) : 0.0f;
  float percent2 = 0, percent = percent1;
  if (!typed.outlines2.empty(1, files::AreaColumn) && ds[1].effectiveArea > 0) {
    percent2 = static_cast<float>(areaSum(typed.outlines2, ds[1]) * 100 / ds[1].effectiveArea);
    percent = (percent1 + percent2) / 2;
  }
  const char sep = s_.decimalSeparator();
  ResultsView& view = s_.view.results;
  view.spatialTable.set(1, 1, {});
  if (percent1 > 0) {
    view.summaryTable.set(0, 1, core::formatGeneral(percent, 4, sep));
    view.spatialTable.set(1, 1, core::formatGeneral(percent1, 4, sep));
  }
  view.spatialTable.set(1, 2, {});
  if (percent2 > 0) {
    view.spatialTable.set(1, 2, core::formatGeneral(percent2, 4, sep));
    view.spatialTable.set(1, 3, core::formatGeneral(percent, 4, sep));
  }
}

}  // namespace app

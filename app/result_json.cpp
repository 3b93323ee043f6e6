/*
 * Builds the JSON object of a result section by section. resultJson at the end writes the envelope
 * first (schema, program, outcome, messages) and returns early with only the file name as input
 * when nothing was calculated. Otherwise it makes one results view from the table, the factors and
 * the selection, and passes it to the builders that need interval figures, so that these agree
 * with each other. The builders only read their arguments and share no state. A section that does
 * not apply is null, and the number helpers write null for a value that is missing or not finite.
 */
#include "app/result_json.hpp"

#include <cmath>
#include <filesystem>

#include "app/length_unit.hpp"
#include "app/warning_texts.hpp"
#include "core/csd_charts.hpp"
#include "core/csd_results.hpp"
#include "core/shape_analysis.hpp"
#include "core/shape_estimation.hpp"
#include "core/summary_parameters.hpp"
#include "granostereo/version.hpp"

namespace app {

namespace {

using json = nlohmann::ordered_json;

// The null is set in the object itself and not only in the dumped text, so code that reads the
// object in memory, such as the CSV tables, meets the same null as a reader of the file.
json number(double v) { return std::isfinite(v) ? json(v) : json(nullptr); }
// An empty optional gives null, and a held value still passes the finite test, so an optional
// holding NaN is null too.
json number(const std::optional<double>& v) { return v ? number(*v) : json(nullptr); }
// ln of a positive number; null otherwise.
json logarithm(double v) { return v > 0 ? number(std::log(v)) : json(nullptr); }

// Without a default label a compiler can warn when a new kind has no case; the return after the
// switch serves values outside the enumerators.
const char* messageKindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return "error";
    case MessageKind::Warning: return "warning";
    case MessageKind::Message: return "message";
    case MessageKind::Question: return "question";
  }
  return "message";
}

const char* stateName(core::IntervalState state) {
  switch (state) {
    case core::IntervalState::Ok: return "ok";
    case core::IntervalState::UnboundedBelow: return "unbounded_below";
    case core::IntervalState::Overcorrected: return "over";
    case core::IntervalState::Empty: return "empty";
  }
  return "empty";
}

const char* measurementName(core::MeasurementType t) {
  // The enumerator's value is the index, so the names must stand in the enumerators' order, one
  // for each. A new measurement type needs its name here at the matching place, or the lookup
  // reads the wrong entry or past the end.
  static const char* const names[] = {"box_length",    "box_width",  "ellipse_major",
                                      "ellipse_minor", "max_length", "equivalent_diameter"};
  return names[static_cast<int>(t)];
}

const char* fabricName(core::FabricType f) {
  // Indexed by enumerator value as in measurementName, so order and number must follow FabricType.
  static const char* const names[] = {"massive", "lineated", "foliated"};
  return names[static_cast<int>(f)];
}

const char* scaleName(core::SizeScaleKind kind) {
  switch (kind) {
    case core::SizeScaleKind::Log10: return "log10";
    case core::SizeScaleKind::Log2: return "log2";
    case core::SizeScaleKind::Linear: return "linear";
    case core::SizeScaleKind::Custom: return "custom";
  }
  return "log10";
}

// Describes the sample kept in the calculation, not the one in the window, which may have been
// edited since. The window is used only for the length unit, and only when the calculation holds
// no inputs.
json inputJson(const CalculationState& calc, const WindowState& window, const ResultContext& context) {
  const core::Sample& s = calc.sample;
  const core::SizeScale& scale = s.scale;
  json limits = json::array();
  // Limits count from 1, and n of them bound n - 1 intervals. They come straight from the table,
  // whereas intervalsJson asks the results view, which was also given the size factor.
  for (int i = 1; i <= calc.table.limitCount; ++i) limits.push_back(number(calc.table.limit(i)));
  json dataSets = json::array();
  if (s.inputMode == core::InputMode::Frequency) {
    // Binned data have no outlines to count, so the single entry has a null count and the area
    // entered for the frequency data.
    dataSets.push_back({{"outlines", nullptr}, {"measuredArea", number(s.frequencyArea)}});
  } else {
    // The first data set is listed even when it is not marked present, so the array is never empty
    // for outlines; a later one appears only when present. The comparison is by address, which is
    // why the loop must take references.
    for (const core::DataSet& ds : s.dataSets)
      if (ds.present || &ds == &s.dataSets[0])
        dataSets.push_back({{"outlines", ds.count}, {"measuredArea", number(ds.measuredArea)}});
  }
  // Stored inputs decide alone: if they hold no unit the result is null, with no fall back to the
  // notes.
  const std::optional<std::string> unit = calc.inputs ? calc.inputs->lengthUnit : lengthUnitOf(window.sample.notes);
  // The keys are the same for every sample. A scale option that does not belong to the chosen kind
  // is null rather than left out: a Log2 scale has null for binsPerDecade and linearInterval.
  return {
      {"file", context.file},
      {"sampleName", context.file.empty() ? "" : std::filesystem::path(context.file).stem().string()},
      {"lengthUnit", unit ? json(*unit) : json(nullptr)},
      {"shape",
       {{"short", s.shape.S}, {"intermediate", s.shape.I}, {"long", s.shape.L}, {"roundness", s.shape.roundness}}},
      {"measurement", measurementName(s.measurement)},
      {"fabric",
       {{"type", fabricName(s.fabric)},
        {"quality", s.fabricQuality},
        {"sectionOrientation", s.orientation == core::SectionOrientation::Parallel ? "parallel" : "normal"}}},
      {"scale",
       {{"kind", scaleName(scale.kind)},
        {"binsPerDecade", scale.kind == core::SizeScaleKind::Log10 ? json(scale.binsPerDecade) : json(nullptr)},
        {"log2StepsPerDoubling",
         scale.kind == core::SizeScaleKind::Log2 ? number(core::log2StepsPerDoubling(scale.log2Item)) : json(nullptr)},
        {"linearInterval", scale.kind == core::SizeScaleKind::Linear ? number(scale.interval) : json(nullptr)},
        {"limits", std::move(limits)}}},
      {"data", s.inputMode == core::InputMode::Frequency ? "frequency" : "outlines"},
      {"dataSets", std::move(dataSets)},
      {"phaseAbundancePercent", s.correctToPhaseAbundance ? number(s.phaseAbundance) : json(nullptr)},
      {"vesiclePercent", number(s.vesiclePercent)},
      {"correctionMethod", s.correction == core::CorrectionKind::FullKernel ? "full_kernel" : "standard"},
      {"resolutionFloor", s.resolutionFloor ? number(*s.resolutionFloor) : json(nullptr)},
      {"seed", calc.seed},
      {"sizeFactor", number(calc.sizeFactor)},
      {"phaseFactor", number(calc.phaseFactor)},
  };
}

// Interval i lies between limit i + 1 below and limit i above, so five limits give four intervals,
// and interval 4 runs from limit 5 up to limit 4.
json intervalsJson(const core::CsdResults& r) {
  json intervals = json::array();
  for (int i = 1; i <= r.limitCount() - 1; ++i) {
    const core::SizeInterval& interval = r.interval(i);
    const double n = r.numberPerVolume(i);
    // Error bounds need both a calculation that has them and a positive number in this interval.
    // Even then logarithm() turns a bound whose density is zero or negative into null, so one of
    // the two can be null alone.
    const bool bounds = r.hasErrorBounds() && n > 0;
    intervals.push_back({
        {"index", i},
        {"lower", number(r.shownLimit(i + 1))},
        {"upper", number(r.shownLimit(i))},
        {"mid", number(r.shownMidSize(i))},
        {"countDataSet1", number(interval.countDS1)},
        {"countDataSet2", number(interval.countDS2)},
        {"numberPerArea", number(interval.numberPerArea)},
        {"lnPopulationDensity", logarithm(r.density(n, i))},
        {"lnPopulationDensityLow", bounds ? logarithm(r.density(r.minNumberPerVolume(i), i)) : json(nullptr)},
        {"lnPopulationDensityHigh", bounds ? logarithm(r.density(r.maxNumberPerVolume(i), i)) : json(nullptr)},
        {"numberPerVolume", number(n)},
        {"volumePercent", number(100 * interval.volumeFraction * r.volumeScale())},
        {"correctionFactor", number(interval.correctionFactor)},
        // Ticked and with a population density: the interval takes part in the results.
        {"selected", r.isSelected(i) && n > 0},
        {"state", stateName(r.state(i))},
    });
  }
  return intervals;
}

// With no interval summed, the total and the mean size are null, so that a reader does not take
// them for results. The volume and the characteristic lengths are written either way.
json summaryJson(const core::CsdSummary& s, bool errorBounds, std::optional<double> areaPercent) {
  // Errors are null when the calculation has no error bounds, whatever value the summary holds.
  auto error = [errorBounds](double v) { return errorBounds ? number(v) : json(nullptr); };
  const bool summed = s.intervalsSummed > 0;
  return {{"intervalsSummed", s.intervalsSummed},
          {"totalNumberPerVolume", summed ? number(s.totalNumber) : json(nullptr)},
          {"volumePercent", number(s.volumePercent)},
          {"volumePercentError", error(s.volumePercentError)},
          {"meanSize", summed ? number(s.meanSize) : json(nullptr)},
          {"meanSizeError", summed ? error(s.meanSizeError) : json(nullptr)},
          {"minCharacteristicLength", number(s.minCharacteristicLength)},
          {"maxCharacteristicLength", number(s.maxCharacteristicLength)},
          {"areaPercent", number(areaPercent)}};
}

json regressionJson(const core::RegressionLine& line, double volumeFactor) {
  // Without a fitted line the whole section is null, and the division by the slope below is not
  // reached.
  if (!line.fitted()) return nullptr;
  const core::RegressionVolume volume = core::regressionVolume(line, volumeFactor);
  // The characteristic length is -1 / slope: a slope of -0.5 gives 2. A slope of zero would give
  // an infinity, which number() turns into null.
  return {{"slope", number(line.slope)},
          {"slopeError", number(line.slopeError)},
          {"intercept", number(line.intercept)},
          {"interceptError", number(line.interceptError)},
          {"q", number(line.q)},
          {"characteristicLength", number(-1 / line.slope)},
          {"volumePercent", number(volume.percent)},
          {"volumePercentError", number(volume.error)}};
}

// The lognormal and fractal rows are copied from the chart data, while the histogram is worked out
// here from the intervals. Chart rows that stop short therefore do not shorten the histogram.
json seriesJson(const core::CsdResults& r, const core::CsdChartData& data) {
  json lognormal = json::array(), fractal = json::array(), histogram = json::array();
  for (const core::LognormalRow& row : data.lognormalRows)
    lognormal.push_back({{"interval", row.interval},
                         {"lnSize", number(row.lnSize)},
                         {"cumulativePercent", number(row.cumulativePercent)},
                         {"normalDeviate", number(row.deviate)}});
  auto optionalNumber = [](const std::optional<float>& v) { return v ? number(*v) : json(nullptr); };
  // A low end flagged as unbounded is null even if the row holds a value for it.
  for (const core::FractalRow& row : data.fractalRows)
    fractal.push_back({{"interval", row.interval},
                       {"lnSize", number(row.lnSize)},
                       {"lnNumberLarger", number(row.lnCount)},
                       {"lnNumberLargerLow", row.lowUnbounded ? json(nullptr) : optionalNumber(row.lnCountLow)},
                       {"lnNumberLargerHigh", optionalNumber(row.lnCountHigh)}});
  // Selection alone decides here, whereas "selected" in intervalsJson also asks for a positive
  // number, so a ticked empty interval appears with density 0. The order of the arguments to
  // std::max matters: with 0.0 first, a NaN density gives 0 as a negative one does.
  for (int i = 1; i <= r.limitCount() - 1; ++i)
    if (r.isSelected(i))
      histogram.push_back({{"interval", i},
                           {"lower", number(r.shownLimit(i + 1))},
                           {"upper", number(r.shownLimit(i))},
                           {"populationDensity", number(std::max(0.0, r.density(r.numberPerVolume(i), i)))}});
  return {{"lognormal", std::move(lognormal)}, {"fractal", std::move(fractal)}, {"histogram", std::move(histogram)}};
}

json orientationJson(const CalculationState& calc) {
  // Only the first data set decides whether there is an orientation section; angles in the second
  // alone do not bring one.
  if (!calc.sample.dataSets[0].hasAngle) return nullptr;
  const core::OrientationStatistics& st = calc.orientation.statistics;
  json classes = json::array();
  // Classes count from 1 and are 10 degrees wide: class 3 runs from 20 to 30.
  for (int c = 1; c <= core::OrientationClasses; ++c)
    classes.push_back({{"from", 10 * (c - 1)},
                       {"to", 10 * c},
                       {"dataSet1", calc.orientation.counts.ds1[c]},
                       {"dataSet2", calc.orientation.counts.ds2[c]}});
  // With nothing counted the three statistics are null, but the classes are still listed.
  const bool counted = st.counted > 0;
  return {{"counted", st.counted},
          {"meanOrientation", counted ? number(st.meanOrientation) : json(nullptr)},
          {"ellipseRatio", counted ? number(st.ratio) : json(nullptr)},
          {"alignmentFactor", counted ? number(st.alignment) : json(nullptr)},
          {"classes", std::move(classes)}};
}

json shapeJson(const CalculationState& calc, double smoothing) {
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  // The analysis is run anew for the export. The curves and the scatter are switched off because
  // only the bins and the fit are written, and an absent second data set is passed as a null
  // pointer.
  const core::ShapeAnalysis analysis =
      core::analyseShape(calc.sample.dataSets[0], ds2.present ? &ds2 : nullptr, calc.sizeWindow, calc.model, smoothing,
                         {.sampleCurve = false, .modelCurve = false, .scatter = false});
  if (!analysis.shown || !analysis.binned) return nullptr;
  // Both totals must be complete before the bins are written, since each fraction is a share of
  // the total.
  int samples = 0, sections = 0;
  for (int g = 1; g <= core::WidthLengthBinCount; ++g) {
    samples += analysis.sampleBins[static_cast<size_t>(g)];
    sections += analysis.modelBins[static_cast<size_t>(g)];
  }
  json bins = json::array();
  for (int g = 1; g <= core::WidthLengthBinCount; ++g) {
    const int sample = analysis.sampleBins[static_cast<size_t>(g)], model = analysis.modelBins[static_cast<size_t>(g)];
    // Bins count from 1 and are 0.05 wide: bin 7 runs from 0.30 to 0.35. The width is fixed by the
    // 20.0 here and does not follow WidthLengthBinCount. The cast to double keeps the fractions
    // from integer division: 3 of 12 gives 0.25.
    bins.push_back({{"lower", (g - 1) / 20.0},
                    {"upper", g / 20.0},
                    {"sample", sample},
                    {"model", model},
                    {"sampleFraction", samples > 0 ? number(double(sample) / samples) : json(nullptr)},
                    {"modelFraction", sections > 0 ? number(double(model) / sections) : json(nullptr)}});
  }
  const core::RatioTest test = core::testModelShape(analysis);
  return {{"widthLengthBins", std::move(bins)},
          {"fit",
           {{"g", number(test.g)},
            {"degreesOfFreedom", test.degreesOfFreedom},
            {"pValue", test.pValue ? number(*test.pValue) : json(nullptr)}}}};
}

json spatialJson(const CalculationState& calc, bool proximity) {
  json dataSets = json::array();
  for (size_t d = 0; d < calc.distribution.size(); ++d) {
    const core::DataSetDistribution& dist = calc.distribution[d];
    // Written as a negated comparison so that a NaN is skipped as well as zero and negative
    // values. As entries can be skipped, each carries its own data set number, d + 1, and a reader
    // must not rely on its place in the array.
    if (!(dist.bigR > 0)) continue;
    dataSets.push_back({{"dataSet", d + 1},
                        {"outlines", dist.keptCount()},
                        {"bigR", number(dist.bigR)},
                        {"proximity", proximity ? number(dist.proximity) : json(nullptr)}});
  }
  return dataSets;
}

}  // namespace

json resultJson(const CalculationState& calc, const WindowState& window, const ResultContext& context) {
  json messages = json::array();
  for (const RecordedMessage& m : context.messages)
    messages.push_back({{"kind", messageKindName(m.kind)}, {"text", m.text}});
  json result = {{"schema", ResultSchema},
                 {"program", {{"name", "Granostereolab"}, {"version", granostereo::ProgramVersion}}},
                 {"outcome", context.outcome},
                 {"exitCode", context.exitCode},
                 {"messages", std::move(messages)}};
  // A run that ended without a calculation still gives a valid object with its outcome and
  // messages, but the sections from "intervals" to "warnings" are absent, not null.
  if (!calc.calculated()) {
    result["input"] = {{"file", context.file}};
    return result;
  }
  const core::CsdResults shown(calc.table, calc.sizeFactor, calc.phaseFactor, calc.hasErrorBounds(), calc.selection);
  const auto& ds = calc.sample.dataSets;
  core::CsdChartData charts;
  (void)core::drawCsdCharts(shown, calc.regression, charts);  // a series it cannot draw stays short
  json warnings = json::array();
  // A warning with interval 0 or less belongs to no single interval and gets null. The text is
  // made with "." as decimal separator, whatever the sample uses.
  for (const core::ResultWarning& w : calc.warnings)
    warnings.push_back({{"kind", warningKindName(w.kind)},
                        {"interval", w.interval > 0 ? json(w.interval) : json(nullptr)},
                        {"text", warningText(w, shown, '.')}});
  // The object keeps its keys in the order they were first assigned, so the order of these
  // statements is the order of the sections in the file.
  result["input"] = inputJson(calc, window, context);
  result["intervals"] = intervalsJson(shown);
  result["summary"] = summaryJson(core::summarise(shown), calc.hasErrorBounds(),
                                  core::windowAreaPercent(ds[0], ds[1], calc.sizeWindow));
  result["regression"] = regressionJson(calc.regression, calc.volumeFactor);
  result["series"] = seriesJson(shown, charts);
  result["orientation"] = orientationJson(calc);
  // The options as calculated, not as the page shows them since.
  result["shape"] = shapeJson(calc, calc.inputs ? calc.inputs->smoothing : window.results.smoothing);
  result["spatial"] =
      spatialJson(calc, calc.inputs ? calc.inputs->calculateProximity : window.results.calculateProximity);
  result["warnings"] = std::move(warnings);
  return result;
}

}  // namespace app

/*
 * Estimates a crystal shape from the width/length ratios of outlines and offers it for the input
 * page. The ratios come either from the last calculation, which is refused once the inputs they
 * rest on have changed, or straight from the typed grids. Both ways build their options through
 * the same function and end in core::estimateShape. For an offer, the best shape is kept in
 * offered_ between the question and the answer, so estimateForOffer must have succeeded before
 * useOfferedShape has any effect.
 */
#include "app/shape_choice.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "app/outline_reading.hpp"
#include "app/record/out_of_date.hpp"
#include "app/shape_estimate_texts.hpp"
#include "files/processors.hpp"
#include "core/messages.hpp"
#include "core/number_text.hpp"

namespace app {

namespace msg = core::msg;

core::ShapeEstimationOptions shapeEstimationOptions(const core::Sample& sample, uint32_t seed) {
  core::ShapeEstimationOptions o;
  o.fabric = sample.fabric;
  o.orientation = sample.orientation;
  o.fabricQuality = sample.fabricQuality;
  o.measurement = sample.measurement;
  o.seed = seed;
  return o;
}

core::ShapeEstimationOptions shapeEstimationOptions(const files::SampleDocument& typed, uint32_t seed) {
  // A temporary sample carries the typed values into the other overload, so both sources fill the
  // same options. The fallback type matters to other callers, as estimateFromInput refuses a
  // missing type first.
  core::Sample sample;
  sample.measurement = typed.measurement.value_or(core::MeasurementType::BoxLength);
  sample.fabric = typed.fabric;
  sample.fabricQuality = typed.fabricQuality;
  sample.orientation = typed.sectionOrientation;
  return shapeEstimationOptions(sample, seed);
}

core::Checked<core::ShapeEstimate> ShapeChoice::estimate(double minimumDiameter, int threads) const {
  const CalculationState& calc = s_.calc;
  // This test comes first because the later ones look at the calculated sample and compare the
  // page with it.
  if (!calc.inputs)
    return core::Status::notice("Calculate first: the shape is estimated from the outlines of the last calculation");
  if (calc.sample.inputMode == core::InputMode::Frequency)
    return core::Status::notice(
        "The last Calculate was of frequency data, which hold no outlines: the shape is estimated from the "
        "width/length ratios of outlines");
  // An estimate from outlines that are no longer those on screen would be offered for them.
  std::vector<InputChange> read;
  // Changes of other kinds are passed over and do not block the estimate; these four are collected
  // so that the notice can name them.
  for (const InputChange& change : changesSinceCalculate(calc, s_.view))
    if (change.kind == InputKind::Outlines || change.kind == InputKind::Measurement ||
        change.kind == InputKind::Fabric || change.kind == InputKind::DataPage)
      read.push_back(change);
  if (!read.empty())
    return core::Status::notice(changedSinceText(read) +
                                " The shape is estimated from the outlines of the last Calculate: press Calculate "
                                "first.");
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  const std::vector<float> ratios =
      core::widthLengthRatios(calc.sample.dataSets[0], ds2.present ? &ds2 : nullptr, calc.sizeWindow, minimumDiameter);
  core::ShapeEstimationOptions options = shapeEstimationOptions(calc.sample, calc.fixedSeed.value_or(1));
  // The amount of work is not counted here, so the largest int stands where runShapeValidation
  // passes its number of draws, and the count sets no practical limit on the threads.
  options.threads = files::threadsFor(std::numeric_limits<int>::max(), threads);
  if (search) {
    options.maximumCandidates = search->maximumCandidates;
    options.sections = search->sections;
  }
  return core::estimateShape(ratios, options);
}

core::Checked<core::ShapeEstimate> ShapeChoice::estimateFromInput(double minimumDiameter, uint32_t seed,
                                                                  int threads) const {
  const files::SampleDocument& typed = s_.view.sample;
  if (!typed.measurement) return core::Status::error("Please choose a measurement type");
  core::ShapeEstimationOptions options = shapeEstimationOptions(typed, seed);
  options.threads = files::threadsFor(std::numeric_limits<int>::max(), threads);
  std::array<core::DataSet, 2> dataSets;
  const int column = files::sizeColumn(options.measurement);
  // The first data set is required, while an empty second one is skipped in the loop below.
  if (typed.outlines1.empty(1, column))
    return core::Status::error(noSizeDataMessage(options.measurement));
  const core::TextGrid* grids[] = {&typed.outlines1, &typed.outlines2};
  for (int d = 0; d < 2; ++d) {
    core::DataSet& ds = dataSets[static_cast<size_t>(d)];
    ds.present = !grids[d]->empty(1, column);
    if (!ds.present) continue;
    // Fills ds from the grid. The first data set is read first, so when both have a problem the
    // message is about the first.
    const OutlineReadProblem problem = readDataSet(*grids[d], column, typed.decimalSeparator, ds);
    if (problem.kind == OutlineReadProblem::Kind::Unreadable)
      return core::Status::error(std::string(msg::ConversionProblem) + msg::LineBreak + problem.rowText);
    if (problem.kind == OutlineReadProblem::Kind::ZeroLength)
      return core::Status::error(d == 0 ? msg::IntersectionZero : msg::IntersectionZero2);
    if (problem.kind == OutlineReadProblem::Kind::NegativeSize)
      return core::Status::error(d == 0 ? msg::IntersectionNegative : msg::IntersectionNegative2);
    if (problem.kind == OutlineReadProblem::Kind::OutOfRange)
      return core::Status::error(std::string(msg::OutOfRange) + msg::LineBreak + problem.rowText);
  }
  // The empty braces stand where estimate passes the calculated size window: no interval selection
  // applies to outlines that have not been calculated.
  const std::vector<float> ratios =
      core::widthLengthRatios(dataSets[0], dataSets[1].present ? &dataSets[1] : nullptr, {}, minimumDiameter);
  return core::estimateShape(ratios, options);
}

std::optional<Question> ShapeChoice::estimateForOffer() {
  // Cleared before the estimate, so that after a refusal useOfferedShape cannot apply a shape from
  // an earlier offer.
  offered_.reset();
  // The lambda limits the life of the busy cursor to the estimate; it is gone before a message or
  // the question appears.
  core::Checked<core::ShapeEstimate> found = [&] {
    BusyCursor busy(s_.host);
    return estimate();
  }();
  if (!s_.report(found.status())) return std::nullopt;
  const char sep = s_.decimalSeparator();
  // A reference into the view's results: the line appended further down also reaches the Shape
  // page.
  std::vector<std::string>& lines = s_.view.results.shapeEstimate;
  lines = shapeEstimateLines(*found, sep);
  // The shape as "Use it" types it, fitted as the Shape page fits the typed shape: the same
  // fit that page states after the next Calculate.
  const core::ShapeCandidate typed = asTyped(found->best.shape);
  // The seed expression must stay the same as in estimate, or this fit would be made with other
  // options than the estimate's own.
  const core::ShapeFit fit =
      core::fitShape(found->sampleBins, typed, shapeEstimationOptions(s_.calc.sample, s_.calc.fixedSeed.value_or(1)));
  lines.push_back("As typed, " + shapeText(typed, sep) + ", with no parameter fitted: " +
                  ratioTestText(core::testRatios(found->sampleBins, fit.modelBins, 0), sep) +
                  ", as the Shape page states it after Calculate");
  // The question repeats the lines of the page, so a view can show it by itself.
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  // Kept unrounded; useShape rounds to two decimals when it writes the text.
  offered_ = found->best.shape;
  return Question{"Estimate shape",
                  text + "\nUse this shape for the correction? Calculate again to apply it.",
                  {"Use it", "Keep mine"},
                  0};
}

void ShapeChoice::useOfferedShape() {
  // The offer stays in place after use, so a second call writes the same shape again.
  if (offered_) useShape(*offered_);
}

void ShapeChoice::estimateAndOffer() {
  // Answer 0 is the first button, "Use it"; the order of the buttons in estimateForOffer must
  // match this test.
  if (const auto question = estimateForOffer(); question && s_.host.ask(*question) == 0) useOfferedShape();
}

// Two decimals, as the dimensions are typed.
core::ShapeCandidate asTyped(const core::ShapeCandidate& shape) {
  // Formats and parses with a point whatever the user's separator is, so the text can be read
  // back: 4.996 becomes "5.00" and then 5.
  auto typed = [](float v) { return static_cast<float>(*core::parseNumber(core::formatFixed(v, 2, '.'), '.')); };
  return {typed(shape.intermediate), typed(shape.longest), shape.roundness};
}

void ShapeChoice::useShape(const core::ShapeCandidate& shape) {
  const char sep = s_.decimalSeparator();
  files::SampleDocument& sample = s_.view.sample;
  // The candidate's intermediate and longest axes are multiples of the short one, so the short
  // axis must be written as 1 with them.
  sample.dimensions.set(1, 1, "1");
  sample.dimensions.set(2, 1, core::formatFixed(shape.intermediate, 2, sep));
  sample.dimensions.set(3, 1, core::formatFixed(shape.longest, 2, sep));
  sample.roundness = shape.roundness;
  s_.view.modified = true;
}

}  // namespace app

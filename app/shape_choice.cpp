/*
 * Estimates a crystal shape from the outlines of the last calculation and offers it for the next
 * one. The sample's options and the width/length ratios go to the core estimate, whose result
 * becomes text on the Shape page and in a question. On agreement the shape is written into the
 * input page only; the calculated results stay until the user calculates again.
 */
#include "app/shape_choice.hpp"

#include <algorithm>

#include "app/shape_estimate_texts.hpp"
#include "core/number_text.hpp"

namespace app {

core::ShapeEstimationOptions shapeEstimationOptions(const core::Sample& sample, uint32_t seed) {
  core::ShapeEstimationOptions o;
  o.fabric = sample.fabric;
  o.orientation = sample.orientation;
  o.fabricQuality = sample.fabricQuality;
  o.measurement = sample.measurement;
  o.seed = seed;
  return o;
}

core::Checked<core::ShapeEstimate> ShapeChoice::estimate(double minimumLength, int threads) const {
  const CalculationState& calc = s_.calc;
  if (!calc.calculationCompleted)
    return core::Status::notice("Calculate first: the shape is estimated from the outlines of the last calculation");
  core::SizeWindow window = calc.sizeWindow;
  // The minimum can only raise the lower limit: a window from 0.1 starts at 0.5 for a minimum of
  // 0.5, and stays at 0.1 for 0.
  window.lower = std::max(window.lower, static_cast<float>(minimumLength));
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  const std::vector<float> ratios =
      core::widthLengthRatios(calc.sample.dataSets[0], ds2.present ? &ds2 : nullptr, window);
  core::ShapeEstimationOptions options = shapeEstimationOptions(calc.sample, calc.fixedSeed.value_or(1));
  options.threads = threads;
  return core::estimateShape(ratios, options);
}

void ShapeChoice::estimateAndOffer() {
  // The inner scope ends the busy cursor before a refusal is reported or the question is asked.
  core::Checked<core::ShapeEstimate> found = [&] {
    BusyCursor busy(s_.host);
    return estimate();
  }();
  if (!s_.report(found.status())) return;
  const char sep = s_.decimalSeparator();
  std::vector<std::string>& lines = s_.view.results.shapeEstimate;
  // The lines are stored before the question, so the estimate stays on the page even when the user
  // keeps their own shape.
  lines = shapeEstimateLines(*found, sep);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const int answer = s_.host.ask({"Estimate shape", text + "\nUse this shape for the correction? Calculate again to apply it.",
                                  {"Use it", "Keep mine"}, 0});
  if (answer == 0) useShape(found->best.shape);
}

void ShapeChoice::useShape(const core::ShapeCandidate& shape) {
  const char sep = s_.decimalSeparator();
  files::SampleDocument& sample = s_.view.sample;
  // Shapes are given relative to S = 1, so Short must be set along with the other two or the
  // proportions would change.
  sample.dimensions.set(1, 1, "1");
  sample.dimensions.set(2, 1, core::formatFixed(shape.intermediate, 2, sep));
  sample.dimensions.set(3, 1, core::formatFixed(shape.longest, 2, sep));
  sample.roundness = shape.roundness;
  // Marks the sample as changed, which makes Shell::close offer to save it.
  s_.view.modified = true;
}

}  // namespace app

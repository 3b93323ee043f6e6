/*
 * Puts shape estimates and ratio tests into words. shapeText and ratioTestText word a single shape
 * and a single test, and the longer texts are built from them, so a shape or a fit reads the same
 * wherever it appears. Numbers take the caller's decimal separator. One function computes instead
 * of wording: exactModelRatioBins prepares the bins that shapeFitLines compares with the outlines.
 */
#include "app/shape_estimate_texts.hpp"

#include <algorithm>

#include "app/shape_choice.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

// The warning in shapeEstimateLines spells out 0.05 in its text, so the two must be changed
// together.
constexpr double WarnBelow = 0.05;

std::string range(float low, float high, char sep) {
  if (low == high) return core::formatFixed(low, 2, sep);
  return core::formatFixed(low, 2, sep) + " to " + core::formatFixed(high, 2, sep);
}

std::string range(int low, int high) {
  return low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

std::string shapeText(const core::ShapeCandidate& shape, char sep) {
  return "1 : " + core::formatFixed(shape.intermediate, 2, sep) + " : " + core::formatFixed(shape.longest, 2, sep) +
         ", roundness " + std::to_string(shape.roundness);
}

std::string ratioTestText(const core::RatioTest& test, char sep) {
  const std::string g = "G = " + core::formatFixed(test.g, 1, sep);
  // Without a p value the degrees of freedom are left out too, and G stands alone with the reason.
  if (!test.pValue) return g + "; the ratios fill too few bins for a test";
  // Three decimals would show a p of 0.0004 as 0.000, so small values are given as a bound.
  const std::string p = *test.pValue < 0.001 ? "p < 0.001" : "p = " + core::formatFixed(*test.pValue, 3, sep);
  return g + " on " + std::to_string(test.degreesOfFreedom) + " degrees of freedom, " + p;
}

std::string shapeFitText(const core::ShapeAnalysis& analysis, char sep) {
  return ratioTestText(core::testModelShape(analysis), sep);
}

core::ModelRatioBins exactModelRatioBins(const core::Sample& sample, uint32_t seed) {
  const core::ShapeModel& shape = sample.shape;
  // Candidates are in units of the short axis: S 2, I 4, L 10 gives 2 and 5.
  const core::ShapeCandidate candidate{shape.I / shape.S, shape.L / shape.S, shape.roundness};
  return core::modelRatioBins(candidate, shapeEstimationOptions(sample, seed));
}

std::string shapeFitLines(const core::ShapeAnalysis& analysis, const core::ModelRatioBins& exactModelBins, char sep) {
  // Both lines test the same sample bins, so a difference between them comes from the model
  // sections.
  return "Model shape against the outlines, with the correction's own sections: " + shapeFitText(analysis, sep) +
         "\nWith the sections measured exactly, as Estimate shape measures them: " +
         ratioTestText(core::testRatios(analysis.sampleBins, exactModelBins, 0), sep);
}

std::vector<std::string> shapeEstimateLines(const core::ShapeEstimate& e, char sep) {
  std::vector<std::string> lines;
  lines.push_back("Best shape S : I : L = " + shapeText(e.best.shape, sep) + ", from " + std::to_string(e.outlines) +
                  " outlines");
  // The Shape page states the same sections' fit of a shape with no parameter fitted.
  lines.push_back("Fit: " + ratioTestText(e.goodness, sep) +
                  " (sections measured exactly, three of the degrees of freedom taken by the fitted shape)");
  // The ranges start at the best shape, so they include it even when notWorse is empty.
  float iLow = e.best.shape.intermediate, iHigh = iLow, lLow = e.best.shape.longest, lHigh = lLow;
  float ratioLow = iLow / lLow, ratioHigh = ratioLow;
  int rLow = e.best.shape.roundness, rHigh = rLow;
  for (const core::ShapeFit& fit : e.notWorse) {
    ratioLow = std::min(ratioLow, fit.shape.intermediate / fit.shape.longest);
    ratioHigh = std::max(ratioHigh, fit.shape.intermediate / fit.shape.longest);
    iLow = std::min(iLow, fit.shape.intermediate);
    iHigh = std::max(iHigh, fit.shape.intermediate);
    lLow = std::min(lLow, fit.shape.longest);
    lHigh = std::max(lHigh, fit.shape.longest);
    rLow = std::min(rLow, fit.shape.roundness);
    rHigh = std::max(rHigh, fit.shape.roundness);
  }
  lines.push_back("As likely (95 %): I " + range(iLow, iHigh, sep) + ", L " + range(lLow, lHigh, sep) + ", I/L " +
                  range(ratioLow, ratioHigh, sep) + ", roundness " +
                  range(rLow, rHigh) + " (" + std::to_string(e.notWorse.size()) + " shapes)");
  if (e.regionCutShort)
    lines.push_back("The ratios hardly tell these shapes apart: the shapes as likely reach further than was searched.");
  // A missing p value gives no warning, since there was no test to fail.
  if (e.goodness.pValue && *e.goodness.pValue < WarnBelow)
    lines.push_back("Even the best shape's sections differ from the outlines (p < 0.05): the crystals may vary in "
                    "shape, or their fabric differs from the one chosen.");
  return lines;
}

}  // namespace app

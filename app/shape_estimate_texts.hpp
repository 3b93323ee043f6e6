#pragma once
// The shape estimate and the ratio test in the user's words, for the Shape page, the
// question that offers the shape and the command line's text report.
#include <cstdint>
#include <string>
#include <vector>

#include "core/shape_estimation.hpp"

namespace app {

// "1 : 4.00 : 5.05, roundness 0"
std::string shapeText(const core::ShapeCandidate& shape, char decimalSeparator);

// "G = 9.4 on 15 degrees of freedom, p = 0.86", or why there is no test.
std::string ratioTestText(const core::RatioTest& test, char decimalSeparator);

// The Shape page's model sections against the outlines' ratios, no parameter fitted.
std::string shapeFitText(const core::ShapeAnalysis& analysis, char decimalSeparator);

// The ratio bins of the sample's model shape with sections measured exactly, as Estimate
// shape measures them (with the estimate's seed): they depend on the shape alone, not on
// the interval selection.
core::ModelRatioBins exactModelRatioBins(const core::Sample& sample, uint32_t seed);

// The Shape page's two fits of the sample's model shape, a line each: with the correction's
// own sections, and with the exactly measured ones (exactModelRatioBins), so that the
// estimate's fit of the same shape is recognised.
std::string shapeFitLines(const core::ShapeAnalysis& analysis, const core::ModelRatioBins& exactModelBins,
                          char decimalSeparator);

// The best shape, its fit, the shapes as likely and, where it applies, why to be wary of it.
std::vector<std::string> shapeEstimateLines(const core::ShapeEstimate& estimate, char decimalSeparator);

}  // namespace app

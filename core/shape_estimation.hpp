#pragma once
// The crystal shape estimated from the data: the S : I : L and roundness whose sections,
// cut by the program's own shape model with the sample's fabric, orientation and
// measurement, give width/length ratios most like the outlines'. The match is the
// multinomial likelihood of the outlines' ratio bins under the model's bin shares; the
// shapes not significantly worse than the best form its uncertainty.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/sample.hpp"
#include "core/shape_analysis.hpp"
#include "core/size_window.hpp"
#include "core/status.hpp"

namespace core {

// S = 1 <= I <= L.
struct ShapeCandidate {
  float intermediate = 1;
  float longest = 1;
  int roundness = 0;
  bool operator==(const ShapeCandidate&) const = default;
};

struct ShapeEstimationOptions {
  FabricType fabric = FabricType::Massive;
  SectionOrientation orientation = SectionOrientation::Parallel;
  int fabricQuality = 10;
  MeasurementType measurement = MeasurementType::BoxLength;
  // The search: a coarse grid of I and L between 1 and 10 at a few roundnesses, a climb
  // over a fine grid (every roundness) to its best, then the region around the best filled
  // out until its border is significantly worse; on grids twice as fine until the region
  // spans several grid steps.
  int coarseStepsPerDecade = 8;
  std::vector<int> coarseRoundnesses = {0, 5, 10};
  int fineStepsPerDecade = 0;  // of the first fine grid, a multiple of the coarse steps; 0: chosen
  int maximumCandidates = 1500;
  int sections = 5000;  // planes cut per candidate
  uint32_t seed = 1;    // every candidate's model draws the same numbers
  int threads = 1;      // the candidates are computed on this many threads
};

// The model's sections over the width/length bins (1..20), as weighted counts scaled to
// the number of unweighted sections that would be as precise.
using ModelRatioBins = std::array<double, WidthLengthBinCount + 1>;

struct ShapeFit {
  ShapeCandidate shape;
  double logLikelihood = 0;
  ModelRatioBins modelBins{};
};

// How well a model's ratio bins match the outlines': a two-sample G test (the model's
// sections are a sample too), bins merged until each expects five outlines. No p-value
// when the merged bins leave no degree of freedom beyond the parameters fitted.
struct RatioTest {
  double g = 0;
  int degreesOfFreedom = 0;
  std::optional<double> pValue;
};

RatioTest testRatios(const WidthLengthBins& sample, const ModelRatioBins& model, int fittedParameters);

// The typed shape's model sections of the Shape page against the outlines', nothing fitted.
RatioTest testModelShape(const ShapeAnalysis& analysis);

struct ShapeEstimate {
  int outlines = 0;             // the ratios compared
  WidthLengthBins sampleBins{};
  ShapeFit best;
  RatioTest goodness;  // of the best shape, its three parameters fitted
  // The shapes within the 95 % likelihood-ratio region of the best, best first, and the
  // log-likelihood below the best that bounds it.
  std::vector<ShapeFit> notWorse;
  double reach = 0;
  int fineStepsPerDecade = 0;
  int candidates = 0;            // shapes tried
  bool regionCutShort = false;   // the candidates ran out before the region's border
};

// The width/length ratios (W/L, or its reciprocal above 1) of the outlines whose Length is
// inside the window and whose equivalent diameter is not below the minimum; outlines
// without width are left out.
std::vector<float> widthLengthRatios(const DataSet& ds1, const DataSet* ds2, SizeWindow window = {},
                                     double minimumDiameter = 0);

// The model sections' ratio bins of one candidate shape.
ModelRatioBins modelRatioBins(const ShapeCandidate& shape, const ShapeEstimationOptions& options);

// One shape's model against the outlines' ratio bins.
ShapeFit fitShape(const WidthLengthBins& sampleBins, const ShapeCandidate& shape, const ShapeEstimationOptions& options);

// Refused when fewer than ten ratios are given: too few to tell shapes apart.
Checked<ShapeEstimate> estimateShape(const std::vector<float>& ratios, const ShapeEstimationOptions& options);

}  // namespace core

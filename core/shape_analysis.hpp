#pragma once
// Shape analysis: the width/length ratios of the measured outlines against those of the
// shape model's sections, as bin counts, a histogram or kernel-smoothed density, and the
// outlines' Length against their ratio.
#include <array>
#include <vector>

#include "core/sample.hpp"
#include "core/series.hpp"
#include "core/shape_model.hpp"
#include "core/size_window.hpp"

namespace core {

inline constexpr int WidthLengthBinCount = 20;

// Bin g (1..20) counts the ratios r with (g - 1)/20 < r <= g/20; bin 0 holds the ratios
// of exactly 0, which are counted nowhere.
using WidthLengthBins = std::array<int, WidthLengthBinCount + 1>;

struct ShapeAnalysis {
  bool shown = false;   // false: data set 1 has no widths, and the page keeps what it shows
  bool binned = false;  // false: no ratio in the window, or the first one is 0
  WidthLengthBins sampleBins{};
  WidthLengthBins modelBins{};
  LineSeries sampleCurve, modelCurve;  // empty unless binned
  bool markers = true;                 // point markers: the histogram, not the smoothed curves
  LineSeries scatter1, scatter2;       // (ratio, Length) of data set 1 and 2
};

// The bin of a ratio (ceil(20 r) in single precision), or -1 for a ratio outside 0..1.
int widthLengthBin(float ratio);

// The ratio of an outline: Width / Length, or its reciprocal when above 1.
double widthLengthRatio(const OutlineRecord& outline);

// The parts of the analysis beside the bins that a caller shows; those it does not show
// stay empty, uncomputed.
struct ShapeAnalysisParts {
  bool sampleCurve = true;
  bool modelCurve = true;
  bool scatter = true;
  int threads = 1;  // the curves of very many ratios are summed on up to so many threads
};

// A smoothing width above 0 gives Gaussian-kernel densities with that standard deviation
// (folded back about 1.005); 0 or less the histogram at the bin centres.
ShapeAnalysis analyseShape(const DataSet& ds1, const DataSet* ds2, SizeWindow window, const ModelSamples& model,
                           double smoothing, ShapeAnalysisParts parts = {});

}  // namespace core

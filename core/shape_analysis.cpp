/*
 * Reduces measured outlines and model sections to width/length ratios and compares their
 * distributions. analyseShape drives the work: it pools the ratios of both data sets, bins them
 * beside the model's, then draws either histogram or kernel curves. The scatter series are
 * gathered separately for each data set and do not depend on the binning.
 */
#include "core/shape_analysis.hpp"

#include <cmath>

#include "core/density_curve.hpp"

namespace core {

namespace {

WidthLengthBins binsOf(const std::vector<float>& ratios) {
  WidthLengthBins bins{};
  for (float r : ratios)
    if (int g = widthLengthBin(r); g >= 0) bins[static_cast<size_t>(g)] += 1;
  return bins;
}

void collectRatios(const DataSet& ds, SizeWindow window, std::vector<float>& ratios) {
  for (const OutlineRecord& o : ds.outlines()) {
    if (!window.contains(o.length)) continue;
    float ratio = static_cast<float>(o.width / o.length);
    if (ratio > 1) ratio = 1.0f / ratio;
    ratios.push_back(ratio);
  }
}

void collectScatter(const DataSet& ds, SizeWindow window, LineSeries& scatter) {
  // Outline 1 decides for the whole data set, even when its own length lies outside the window.
  if (!(ds.outline(1).width > 0)) return;
  for (const OutlineRecord& o : ds.outlines())
    if (window.contains(o.length)) scatter.add(widthLengthRatio(o), o.length);
}

LineSeries histogramCurve(const WidthLengthBins& bins, size_t count) {
  LineSeries curve;
  // Scaled as a density, count / (n * 0.05): 30 of 200 ratios in bin 10 give 3 at 0.475.
  for (int g = 1; g <= WidthLengthBinCount; ++g)
    curve.add(g / 20.0 - 0.025, 20.0 * bins[static_cast<size_t>(g)] / static_cast<double>(count));
  return curve;
}

}  // namespace

int widthLengthBin(float ratio) {
  const double g = std::ceil(20.0f * ratio);
  // A NaN ratio fails both comparisons and gives -1, so it never reaches the cast.
  return g >= 0 && g <= WidthLengthBinCount ? static_cast<int>(g) : -1;
}

double widthLengthRatio(const OutlineRecord& o) {
  const double ratio = o.width / o.length;
  return ratio > 1 ? 1 / ratio : ratio;
}

ShapeAnalysis analyseShape(const DataSet& ds1, const DataSet* ds2, SizeWindow window, const ModelSamples& model,
                           double smoothing, ShapeAnalysisParts parts) {
  ShapeAnalysis analysis;
  analysis.shown = ds1.count >= 1 && ds1.hasWidth;
  if (!analysis.shown) return analysis;

  std::vector<float> sampleRatios;
  collectRatios(ds1, window, sampleRatios);
  if (ds2) collectRatios(*ds2, window, sampleRatios);
  // The front ratio comes from data set 2 when data set 1 has none in the window.
  analysis.binned = !sampleRatios.empty() && sampleRatios.front() != 0;
  if (analysis.binned) {
    std::vector<float> modelRatios;
    modelRatios.reserve(model.samples.size());
    for (const ModelSample& s : model.samples) modelRatios.push_back(s.widthOverLength);
    analysis.sampleBins = binsOf(sampleRatios);
    analysis.modelBins = binsOf(modelRatios);
    // Negated so that a NaN smoothing also selects the histogram.
    analysis.markers = !(smoothing > 0);
    if (analysis.markers) {
      if (parts.sampleCurve) analysis.sampleCurve = histogramCurve(analysis.sampleBins, sampleRatios.size());
      if (parts.modelCurve) analysis.modelCurve = histogramCurve(analysis.modelBins, modelRatios.size());
    } else {
      if (parts.sampleCurve) analysis.sampleCurve = kernelDensityCurve(sampleRatios, smoothing, parts.threads);
      if (parts.modelCurve) analysis.modelCurve = kernelDensityCurve(modelRatios, smoothing, parts.threads);
    }
  }
  if (!parts.scatter) return analysis;
  collectScatter(ds1, window, analysis.scatter1);
  if (ds2) collectScatter(*ds2, window, analysis.scatter2);
  return analysis;
}

}  // namespace core

/*
 * Pools the width/length ratios of both data sets' outlines inside the size window and sets them
 * beside those of the model's sections. Both lists pass through the same binning and the same
 * curve function, so the two curves compare directly. The scatter points stay separate for each
 * data set and are collected even when nothing was binned.
 */
#include "core/shape_analysis.hpp"

#include <cmath>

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
  if (!(ds.outline(1).width > 0)) return;
  for (const OutlineRecord& o : ds.outlines())
    if (window.contains(o.length)) scatter.add(widthLengthRatio(o), o.length);
}

LineSeries histogramCurve(const WidthLengthBins& bins, size_t count) {
  LineSeries curve;
  // Dividing by the count and the bin width 0.05 gives a density: 10 of 50 ratios in bin 3 plot as
  // 4 at x = 0.125.
  for (int g = 1; g <= WidthLengthBinCount; ++g)
    curve.add(g / 20.0 - 0.025, 20.0 * bins[static_cast<size_t>(g)] / static_cast<double>(count));
  return curve;
}

// The density at x = 0.00 .. 1.20; what lies beyond 1 is folded back about 1.005, so
// that ratios near 1 are not under-weighted by the edge.
LineSeries kernelDensityCurve(const std::vector<float>& ratios, double sigma) {
  std::array<double, 101> d{};
  const double scale = 0.398942 / (static_cast<double>(ratios.size()) * sigma);
  for (int t = 0; t <= 120; ++t) {
    const double x = t / 100.0;
    double sum = 0;
    for (float r : ratios) {
      const double z = (x - r) / sigma;
      sum += std::exp(-0.5 * z * z);
    }
    const double f = scale * sum;
    if (t <= 100) {
      d[static_cast<size_t>(t)] = f;
    } else {
      // Entries up to 100 are already assigned, so this adds to finished values: t = 101 lands on
      // 100, t = 120 on 81.
      d[static_cast<size_t>(201 - t)] += f;
    }
  }
  LineSeries curve;
  for (int t = 0; t <= 100; ++t) curve.add(t / 100.0, d[static_cast<size_t>(t)]);
  return curve;
}

}  // namespace

int widthLengthBin(float ratio) {
  // The product must stay in single precision: 20 * 0.15f rounds to exactly 3 and gives bin 3,
  // while in double it lies just above 3 and would give bin 4. A NaN ratio fails the range test
  // below and yields -1.
  const double g = std::ceil(20.0f * ratio);
  return g >= 0 && g <= WidthLengthBinCount ? static_cast<int>(g) : -1;
}

double widthLengthRatio(const OutlineRecord& o) {
  const double ratio = o.width / o.length;
  return ratio > 1 ? 1 / ratio : ratio;
}

ShapeAnalysis analyseShape(const DataSet& ds1, const DataSet* ds2, SizeWindow window, const ModelSamples& model,
                           double smoothing) {
  ShapeAnalysis analysis;
  analysis.shown = ds1.count >= 1 && ds1.hasWidth;
  if (!analysis.shown) return analysis;

  std::vector<float> sampleRatios;
  collectRatios(ds1, window, sampleRatios);
  if (ds2) collectRatios(*ds2, window, sampleRatios);
  analysis.binned = !sampleRatios.empty() && sampleRatios.front() != 0;
  if (analysis.binned) {
    std::vector<float> modelRatios;
    modelRatios.reserve(model.samples.size());
    for (const ModelSample& s : model.samples) modelRatios.push_back(s.widthOverLength);
    analysis.sampleBins = binsOf(sampleRatios);
    analysis.modelBins = binsOf(modelRatios);
    // Only a positive smoothing width reaches the kernel curves, which divide by it.
    analysis.markers = !(smoothing > 0);
    if (analysis.markers) {
      analysis.sampleCurve = histogramCurve(analysis.sampleBins, sampleRatios.size());
      analysis.modelCurve = histogramCurve(analysis.modelBins, modelRatios.size());
    } else {
      analysis.sampleCurve = kernelDensityCurve(sampleRatios, smoothing);
      analysis.modelCurve = kernelDensityCurve(modelRatios, smoothing);
    }
  }
  collectScatter(ds1, window, analysis.scatter1);
  if (ds2) collectScatter(*ds2, window, analysis.scatter2);
  return analysis;
}

}  // namespace core

#include "core/shape_analysis.hpp"

#include <algorithm>
#include <cmath>

#include "core/parallel_for.hpp"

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
  for (int g = 1; g <= WidthLengthBinCount; ++g)
    curve.add(g / 20.0 - 0.025, 20.0 * bins[static_cast<size_t>(g)] / static_cast<double>(count));
  return curve;
}

// The density at x = 0.00 .. 1.20; what lies beyond 1 is folded back about 1.005, so
// that ratios near 1 are not under-weighted by the edge.
//
// A ratio r adds exp(-z_t^2 / 2), z_t = (t / 100 - r) / sigma, at each x = t / 100. From
// one x to the next that term changes by the factor exp(-z_t h - h^2 / 2), h = 0.01 / sigma,
// and that factor by exp(-h^2): three exponentials a ratio in place of one for each of
// the 121 points, the same curve to about 1e-14. The terms are followed outwards from
// the point nearest the ratio, where they are largest, so that a term too small for
// double precision is one that stays so.
constexpr int CurvePoints = 121;  // x = 0.00 .. 1.20
using PointSums = std::array<double, CurvePoints>;

// The kernels of ratios [begin, end) added into sum, point by point.
void addKernels(const float* begin, const float* end, double sigma, PointSums& sum) {
  constexpr int Points = CurvePoints;
  const double h = 0.01 / sigma;
  const double step = std::exp(-h * h);
  for (const float* ratio = begin; ratio != end; ++ratio) {
    const double r = *ratio;
    const int peak = std::clamp(static_cast<int>(std::lround(r * 100)), 0, Points - 1);
    const double z = (peak / 100.0 - r) / sigma;
    const double top = std::exp(-0.5 * z * z);
    sum[static_cast<size_t>(peak)] += top;
    double term = top, factor = std::exp(-z * h - 0.5 * h * h);
    for (int t = peak + 1; t < Points && term > 0; ++t) {
      term *= factor;
      factor *= step;
      sum[static_cast<size_t>(t)] += term;
    }
    term = top;
    factor = std::exp(z * h - 0.5 * h * h);
    for (int t = peak - 1; t >= 0 && term > 0; --t) {
      term *= factor;
      factor *= step;
      sum[static_cast<size_t>(t)] += term;
    }
  }
}

LineSeries kernelDensityCurve(const std::vector<float>& ratios, double sigma, int threads) {
  constexpr int Points = CurvePoints;
  // Blocks of ratios summed on their own and then in order: the same sums whatever the
  // threads, and for up to one block of ratios (every sample of up to 65536 outlines) the
  // sums of one pass in the ratios' order.
  constexpr size_t Block = 65536;
  const size_t blocks = (ratios.size() + Block - 1) / Block;
  std::vector<PointSums> partial(blocks, PointSums{});
  parallelFor(static_cast<int>(blocks), threads, [&](int b) {
    const size_t first = static_cast<size_t>(b) * Block;
    addKernels(ratios.data() + first, ratios.data() + std::min(ratios.size(), first + Block), sigma,
               partial[static_cast<size_t>(b)]);
  });
  PointSums sum{};
  for (const PointSums& p : partial)
    for (size_t t = 0; t < sum.size(); ++t) sum[t] += p[t];
  std::array<double, 101> d{};
  const double scale = 0.398942 / (static_cast<double>(ratios.size()) * sigma);
  for (int t = 0; t < Points; ++t) {
    const double f = scale * sum[static_cast<size_t>(t)];
    if (t <= 100) {
      d[static_cast<size_t>(t)] = f;
    } else {
      d[static_cast<size_t>(201 - t)] += f;
    }
  }
  LineSeries curve;
  for (int t = 0; t <= 100; ++t) curve.add(t / 100.0, d[static_cast<size_t>(t)]);
  return curve;
}

}  // namespace

int widthLengthBin(float ratio) {
  const double g = std::ceil(20.0f * ratio);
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
  analysis.binned = !sampleRatios.empty() && sampleRatios.front() != 0;
  if (analysis.binned) {
    std::vector<float> modelRatios;
    modelRatios.reserve(model.samples.size());
    for (const ModelSample& s : model.samples) modelRatios.push_back(s.widthOverLength);
    analysis.sampleBins = binsOf(sampleRatios);
    analysis.modelBins = binsOf(modelRatios);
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

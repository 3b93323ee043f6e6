#include "core/shape_analysis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

#include "analysis_fixtures.hpp"

using core::analyseShape;
using core::ModelSamples;
using test::dataSetOf;

namespace {

// Outlines of the given width/length ratios (Length 1 unless given).
core::DataSet ratiosOf(const std::vector<double>& widths, double length = 1) {
  std::vector<core::OutlineRecord> rows;
  for (double w : widths) rows.push_back({.length = length, .width = w});
  core::DataSet ds = dataSetOf(rows);
  ds.hasWidth = true;
  return ds;
}

// A model whose sections all have the given width/length ratio.
ModelSamples modelOf(float ratio) {
  ModelSamples model;
  for (core::ModelSample& s : model.samples) s.widthOverLength = ratio;
  return model;
}

// The Gaussian kernel sum at x over the ratios, as the density curve has it.
double kernel(double x, const std::vector<double>& ratios, double sigma) {
  double sum = 0;
  for (double r : ratios) sum += std::exp(-0.5 * std::pow((x - r) / sigma, 2));
  return 0.398942 * sum / (ratios.size() * sigma);
}

}  // namespace

TEST(ShapeAnalysis, BinsHoldTheirUpperLimit) {
  const auto a = analyseShape(ratiosOf({0.05, 0.0500001, 1, 0.5}), nullptr, {}, modelOf(0.3f), 0);
  ASSERT_TRUE(a.binned);
  EXPECT_EQ(a.sampleBins[1], 1);   // 0.05 in the row labelled 0.05
  EXPECT_EQ(a.sampleBins[2], 1);   // 0.0500001 in the row labelled 0.10
  EXPECT_EQ(a.sampleBins[10], 1);  // 0.5
  EXPECT_EQ(a.sampleBins[20], 1);  // a square outline in the row labelled 1.00
  EXPECT_EQ(a.modelBins[6], core::ModelSampleCount);
}

TEST(ShapeAnalysis, WidthAboveLengthCountsWithItsReciprocal) {
  const auto a = analyseShape(ratiosOf({4}, 2), nullptr, {}, modelOf(0.5f), 0);
  EXPECT_EQ(a.sampleBins[10], 1);
  ASSERT_EQ(a.scatter1.points.size(), 1u);
  EXPECT_DOUBLE_EQ(a.scatter1.points[0].x, 0.5);
  EXPECT_DOUBLE_EQ(a.scatter1.points[0].y, 2);
}

TEST(ShapeAnalysis, HistogramAtBinCentresIsADensity) {
  const auto a = analyseShape(ratiosOf({0.12, 0.33, 0.34, 0.7, 0.99, 1}), nullptr, {}, modelOf(0.61f), 0);
  EXPECT_TRUE(a.markers);
  for (const core::LineSeries* curve : {&a.sampleCurve, &a.modelCurve}) {
    ASSERT_EQ(curve->points.size(), 20u);
    EXPECT_DOUBLE_EQ(curve->points.front().x, 0.025);
    EXPECT_DOUBLE_EQ(curve->points.back().x, 0.975);
    const double area = std::accumulate(curve->points.begin(), curve->points.end(), 0.0,
                                        [](double sum, const core::SeriesPoint& p) { return sum + p.y * 0.05; });
    EXPECT_NEAR(area, 1, 1e-12);
  }
  EXPECT_DOUBLE_EQ(a.sampleCurve.points[6].y, 20.0 * 2 / 6);  // 0.33 and 0.34
}

TEST(ShapeAnalysis, SmoothedDensityFoldsBackAboutTheUpperEnd) {
  const double sigma = 0.04;
  const auto a = analyseShape(ratiosOf({1}), nullptr, {}, modelOf(0.5f), sigma);
  EXPECT_FALSE(a.markers);
  ASSERT_EQ(a.sampleCurve.points.size(), 101u);
  const std::vector<double> one{1};
  EXPECT_NEAR(a.sampleCurve.points[100].y, kernel(1.00, one, sigma) + kernel(1.01, one, sigma), 1e-12);
  EXPECT_NEAR(a.sampleCurve.points[99].y, kernel(0.99, one, sigma) + kernel(1.02, one, sigma), 1e-12);
  EXPECT_NEAR(a.sampleCurve.points[50].y, kernel(0.50, one, sigma), 1e-12);  // too far to fold
  EXPECT_DOUBLE_EQ(a.sampleCurve.points[99].x, 0.99);
  // The model's density peaks at its one ratio.
  EXPECT_NEAR(a.modelCurve.points[50].y, kernel(0.5, {0.5}, sigma), 1e-9);
}

// The curve is found by a recurrence from each ratio's nearest point; it is the sum of the
// kernels, point by point, to 1e-12 of the curve's largest value, for any smoothing.
TEST(ShapeAnalysis, SmoothedDensityIsTheKernelSumAtEveryPoint) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<double> widths = {1, 0, 0.005, 0.995};  // a first ratio of 0 would show no curve
  for (int i = 0; i < 400; ++i) widths.push_back(0.3 + 0.2 * u(random) * u(random));
  std::vector<double> ratios;
  for (double w : widths) ratios.push_back(static_cast<float>(w));
  for (double sigma : {0.002, 0.04, 0.3, 5.0}) {
    const auto a = analyseShape(ratiosOf(widths), nullptr, {}, modelOf(0.5f), sigma);
    ASSERT_EQ(a.sampleCurve.points.size(), 101u);
    double largest = 0;
    for (const auto& p : a.sampleCurve.points) largest = std::max(largest, p.y);
    for (int t = 0; t <= 100; ++t) {
      const double x = t / 100.0;
      const double expected = kernel(x, ratios, sigma) + (t >= 81 ? kernel(2.01 - x, ratios, sigma) : 0);
      ASSERT_NEAR(a.sampleCurve.points[static_cast<size_t>(t)].y, expected, 1e-12 * largest)
          << "sigma " << sigma << ", x " << x;
    }
  }
}

// The ratios of a very large sample are summed in blocks: the same curve whatever the
// threads, and still the kernel sum.
TEST(ShapeAnalysis, TheCurveOfManyRatiosIsTheSameOnAnyThreads) {
  std::mt19937 random(4);
  std::uniform_real_distribution<double> u(0.2, 0.9);
  std::vector<double> widths(70000);
  for (double& w : widths) w = u(random);
  const core::DataSet ds = ratiosOf(widths);
  const auto one = analyseShape(ds, nullptr, {}, modelOf(0.5f), 0.04);
  const auto three = analyseShape(ds, nullptr, {}, modelOf(0.5f), 0.04, {.threads = 3});
  ASSERT_EQ(one.sampleCurve.points.size(), 101u);
  for (size_t t = 0; t <= 100; ++t) ASSERT_EQ(one.sampleCurve.points[t].y, three.sampleCurve.points[t].y) << t;
  std::vector<double> ratios;
  for (double w : widths) ratios.push_back(static_cast<float>(w));
  for (int t : {10, 55, 90}) {
    const double x = t / 100.0, folded = t >= 81 ? kernel(2.01 - x, ratios, 0.04) : 0;
    EXPECT_NEAR(one.sampleCurve.points[static_cast<size_t>(t)].y, kernel(x, ratios, 0.04) + folded, 1e-12);
  }
}

TEST(ShapeAnalysis, OnlyOutlinesInsideTheWindowTakePart) {
  core::DataSet ds = ratiosOf({0.5, 0.2, 0.9});
  ds.outline(1).length = 2;  // on the upper limit
  ds.outline(3).length = 0.5;  // on the lower limit
  const auto a = analyseShape(ds, nullptr, {.lower = 0.5f, .upper = 2}, modelOf(0.5f), 0);
  EXPECT_EQ(a.sampleBins[4], 1);
  EXPECT_EQ(std::accumulate(a.sampleBins.begin(), a.sampleBins.end(), 0), 1);
  EXPECT_EQ(a.scatter1.points.size(), 1u);
}

TEST(ShapeAnalysis, SecondDataSetAddsToTheSampleAndHasItsOwnScatter) {
  const core::DataSet ds1 = ratiosOf({0.5});
  core::DataSet ds2 = ratiosOf({0.25, 0.25});
  const auto a = analyseShape(ds1, &ds2, {}, modelOf(0.5f), 0);
  EXPECT_EQ(a.sampleBins[5], 2);
  EXPECT_EQ(a.sampleBins[10], 1);
  EXPECT_EQ(a.scatter2.points.size(), 2u);
  ds2.outline(1).width = 0;  // no scatter for a data set whose first width is 0
  EXPECT_TRUE(analyseShape(ds1, &ds2, {}, modelOf(0.5f), 0).scatter2.points.empty());
}

TEST(ShapeAnalysis, FirstRatioZeroLeavesTheDistributionsEmptyButNotTheScatter) {
  const auto a = analyseShape(ratiosOf({0, 0.5}), nullptr, {}, modelOf(0.5f), 0);
  EXPECT_TRUE(a.shown);
  EXPECT_FALSE(a.binned);
  EXPECT_TRUE(a.sampleCurve.points.empty());
  EXPECT_TRUE(a.modelCurve.points.empty());
  EXPECT_TRUE(a.scatter1.points.empty());  // the first width is 0

  // The first ratio inside the window decides; the scatter still shows the outlines
  // inside it, as the first row's width is above 0.
  core::DataSet ds = ratiosOf({0.5, 0});
  ds.outline(1).length = 5;
  const auto b = analyseShape(ds, nullptr, {.lower = 0, .upper = 2}, modelOf(0.5f), 0);
  EXPECT_FALSE(b.binned);  // the first ratio in the window is 0
  EXPECT_EQ(b.scatter1.points.size(), 1u);
}

TEST(ShapeAnalysis, WithoutWidthsNothingIsShown) {
  core::DataSet ds = ratiosOf({0.5});
  ds.hasWidth = false;
  EXPECT_FALSE(analyseShape(ds, nullptr, {}, modelOf(0.5f), 0).shown);
  EXPECT_FALSE(analyseShape(core::DataSet{}, nullptr, {}, modelOf(0.5f), 0).shown);
}


#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "core/csd_charts.hpp"
#include "core/csd_results.hpp"
#include "core/finite_results.hpp"
#include "core/number_text.hpp"
#include "core/regression.hpp"
#include "core/summary_parameters.hpp"

using namespace core;

namespace {

// Four intervals (B = 5 boundaries 16, 8, 4, 2, 1) with hand-set results.
struct Fixture {
  IntervalTable table;

  // Row 1 is the largest interval. Interval i lies between limit(i) and limit(i + 1), so five
  // limits give four intervals, each half as wide as the one before.
  Fixture() {
    table.limitCount = 5;
    const double limits[] = {16, 8, 4, 2, 1, 0};
    for (int i = 1; i <= 5; ++i) table.limit(i) = limits[i - 1];
    for (int i = 1; i <= 4; ++i) {
      SizeInterval& s = table.at(i);
      s.width = limits[i - 1] - limits[i];
      // The logarithmic mean of the two limits, which are in the ratio 2: for 16 and 8 it is 8 /
      // ln 2 = 11.54, and for 2 and 1 it is 1.44.
      s.midSize = s.width / std::log(2.0);
      s.observedNumberPerArea = 1;
      s.numberPerVolume = std::exp(-s.midSize / 3) * s.width;  // ln P = -mid/3 exactly
      // Half and double the number put the bounds at equal distances in the logarithm, ln 2 = 0.69
      // below and above.
      table.lower[i].numberPerVolume = s.numberPerVolume * 0.5;
      table.upper[i].numberPerVolume = s.numberPerVolume * 2;
      s.volumeFraction = 0.123456;
      table.upper[i].volumeFraction = 0.2;
      s.correctionFactor = 0.25 * (i - 1);
    }
  }
  // Rows are numbered from 1, as in the table. Rows not listed count as deselected.
  CsdResults results(std::initializer_list<int> selectedRows, bool errors = true) const {
    IntervalSelection selected;
    for (int i : selectedRows) selected[i] = true;
    return {table, 1, 1, errors, selected};
  }
};

}  // namespace

// The intervals of a very large sample have error bounds so close that they show alike:
// a step of the display apart, they weigh much but not infinitely, and the fit is finite.
TEST(Regression, BoundsThatShowAlikeWeighAsOneStepApart) {
  Fixture fx;
  for (int i = 1; i <= 4; ++i) {
    fx.table.lower[i].numberPerVolume = fx.table.at(i).numberPerVolume * (1 - 1e-4);
    fx.table.upper[i].numberPerVolume = fx.table.at(i).numberPerVolume * (1 + 1e-4);
  }
  const auto points = regressionPoints(fx.results({1, 2, 3, 4}), true);
  ASSERT_EQ(points.size(), 4u);
  for (const RegressionPoint& p : points) EXPECT_DOUBLE_EQ(p.sigma, 0.005);
  const RegressionLine fit = fitRegression(points, true, [](const std::string& m) { ADD_FAILURE() << m; });
  EXPECT_TRUE(std::isfinite(fit.slope) && std::isfinite(fit.intercept) && std::isfinite(fit.q));
  EXPECT_NEAR(fit.slope, -1.0 / 3, 0.01);
}

// One table holds all four states, each set up in its own row.
TEST(CsdResults, StateOfEachInterval) {
  Fixture fx;
  fx.table.at(2).numberPerVolume = -1;  // overcorrected
  fx.table.lower[3].numberPerVolume = 0;
  fx.table.at(4).observedNumberPerArea = 0;
  fx.table.at(4).numberPerVolume = 0;
  // Nothing is selected here, so the states come from the table alone.
  const CsdResults r = fx.results({});
  EXPECT_EQ(r.state(1), IntervalState::Ok);
  EXPECT_EQ(r.state(2), IntervalState::Overcorrected);
  EXPECT_EQ(r.state(3), IntervalState::UnboundedBelow);
  EXPECT_EQ(r.state(4), IntervalState::Empty);
  EXPECT_EQ(fx.results({}, false).state(3), IntervalState::Ok) << "no error bounds, nothing unbounded";
  // Dividing by the width 8 undoes the fixture's multiplication and leaves exp(-11.54 / 3), about
  // 0.0213.
  EXPECT_NEAR(r.density(r.numberPerVolume(1), 1), std::exp(-r.shownMidSize(1) / 3), 1e-12);
}

// A result that overflowed is no result: any interval's number per volume, its bounds or
// its volume, the summary, or a fitted line that is not finite.
TEST(CsdResults, AreFiniteOnlyWhenEveryNumberIs) {
  const double infinity = std::numeric_limits<double>::infinity(), nan = std::nan("");
  Fixture fx;
  const CsdResults r = fx.results({1, 2, 3});
  const CsdSummary summary = summarise(r);
  RegressionLine line{1, -0.3, 0.1, 0.01, 0.9};
  EXPECT_TRUE(resultsAreFinite(r, summary, line));
  EXPECT_TRUE(resultsAreFinite(r, summary, RegressionLine{nan, 0, 0, 0, 0})) << "no line fitted";
  EXPECT_FALSE(resultsAreFinite(r, summary, RegressionLine{1, -0.3, infinity, 0.01, 0.9}));
  CsdSummary overflowed = summary;
  overflowed.volumePercent = infinity;
  EXPECT_FALSE(resultsAreFinite(r, overflowed, line));
  for (double* value :
       {&fx.table.at(2).numberPerVolume, &fx.table.upper[3].numberPerVolume, &fx.table.at(4).volumeFraction}) {
    const double kept = std::exchange(*value, nan);
    EXPECT_FALSE(resultsAreFinite(fx.results({1}), summary, line));
    *value = kept;
  }
}

TEST(SummaryParameters, TotalsAndCharacteristicLength) {
  // Mid sizes 2.0 and 1.0, ln P 3.0 and 5.0: CL = 0.5.
  IntervalTable t;
  t.limitCount = 3;
  t.limit(1) = 3;
  t.limit(2) = 1.5;
  t.limit(3) = 0.5;
  t.at(1).midSize = 2.0;
  t.at(2).midSize = 1.0;
  // With width 1 the density equals the number, so ln P is simply the exponent, 3 or 5. These
  // widths are set by hand and not taken from the limits.
  t.at(1).width = t.at(2).width = 1;
  t.at(1).numberPerVolume = std::exp(3.0);
  t.at(2).numberPerVolume = std::exp(5.0);
  t.at(1).volumeFraction = 0.01;
  t.at(2).volumeFraction = 0.02;
  t.upper[1].numberPerVolume = 2 * std::exp(3.0);
  t.upper[2].numberPerVolume = 2 * std::exp(5.0);
  t.upper[1].volumeFraction = 0.015;
  t.upper[2].volumeFraction = 0.025;
  IntervalSelection both;
  both[1] = both[2] = true;
  CsdSummary summary = summarise(CsdResults(t, 1, 1, true, both));
  EXPECT_EQ(summary.intervalsSummed, 2);
  // The values are optional, and reading an empty one below would be undefined, so the test has to
  // stop here.
  ASSERT_TRUE(summary.minCharacteristicLength);
  // Size falls by 1 while ln P rises by 2, hence 1 / 2. Two intervals form one pair, so the
  // smallest and the largest value are the same.
  EXPECT_NEAR(*summary.minCharacteristicLength, 0.5, 1e-12);
  EXPECT_NEAR(*summary.maxCharacteristicLength, 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(summary.totalNumber, std::exp(3.0) + std::exp(5.0));
  EXPECT_NEAR(summary.volumePercent, 3, 1e-12);
  // The upper volume fractions add up to 0.04 and the values to 0.03, which leaves 1 percent.
  EXPECT_NEAR(summary.volumePercentError, 1, 1e-12);
  // Sizes weighted by number: 188.58 / 168.50, about 1.119.
  const double mean = (2 * std::exp(3.0) + std::exp(5.0)) / (std::exp(3.0) + std::exp(5.0));
  EXPECT_NEAR(summary.meanSize, mean, 1e-12);
  EXPECT_NEAR(summary.meanSizeError, mean, 1e-12);  // Nmax = 2N: the error equals the mean

  // An overcorrected member, or one selected interval, forms no pair.
  t.at(2).numberPerVolume = -1;
  // The results are built anew after the table has changed. Only interval 1 is summed now, so the
  // mean size is its mid size, 2.
  summary = summarise(CsdResults(t, 1, 1, true, both));
  EXPECT_FALSE(summary.minCharacteristicLength);
  EXPECT_EQ(summary.intervalsSummed, 1);
  EXPECT_DOUBLE_EQ(summary.meanSize, 2);

  // No counting interval: nothing summed.
  EXPECT_EQ(summarise(CsdResults(t, 1, 1, true, {})).intervalsSummed, 0);
}

TEST(Regression, CollinearPointsFitExactlyWithQOne) {
  std::vector<std::string> reports;
  auto report = [&](const std::string& m) { reports.push_back(m); };
  // All three points lie on y = 7 - 2x. Without any misfit, q is 1 whatever the errors are.
  std::vector<RegressionPoint> line = {{1, 5, 0.1}, {2, 3, 0.2}, {3, 1, 0.1}};
  RegressionLine fit = fitRegression(line, true, report);
  EXPECT_NEAR(fit.intercept, 7, 1e-12);
  EXPECT_NEAR(fit.slope, -2, 1e-12);
  EXPECT_NEAR(fit.q, 1, 1e-12);
  EXPECT_TRUE(reports.empty());

  // These points scatter a little, which gives the intercept an error. Their sigmas are 0 and must
  // not be divided by in an unweighted fit, and q stays 0.
  RegressionLine unweighted = fitRegression({{1, 5.1, 0}, {2, 2.9, 0}, {3, 1.1, 0}, {4, -1, 0}}, false, report);
  EXPECT_EQ(unweighted.q, 0);
  EXPECT_GT(unweighted.interceptError, 0);
  // Two points lie on a line whatever their values, and they are not accepted as a fit.
  EXPECT_FALSE(fitRegression({{1, 1, 1}, {2, 2, 1}}, true, report).fitted());
}

TEST(Regression, GammaFunctions) {
  // Makes the test fail if a function reports trouble for a valid argument.
  auto none = [](const std::string&) { FAIL(); };
  // The logarithm of the square root of pi.
  EXPECT_NEAR(logGamma(0.5), 0.57236494291, 2e-10);
  EXPECT_NEAR(logGamma(1), 0, 1e-9);
  EXPECT_NEAR(incompleteGammaQ(1, 2, none), std::exp(-2.0), 1e-7);  // Q(1, x) = e^-x
  EXPECT_NEAR(incompleteGammaQ(1.5, 0.5, none), 0.801251, 1e-5);
  std::vector<std::string> reports;
  incompleteGammaQ(-1, 1, [&](const std::string& m) { reports.push_back(m); });
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports[0], "pause in GAMMQ - invalid arguments");
}

TEST(Regression, VolumeOfTheLine) {
  // A slope of -1/C gives 600 S e^a C^4.
  const RegressionVolume volume = regressionVolume({0, -1, 0.1, 0.01, 0.5}, 1);
  EXPECT_NEAR(volume.percent, 600, 1e-9);
  // The intercept is raised by its error 0.1 and the slope flattened by its error to -0.99: 690.3
  // - 600 = 90.3.
  EXPECT_NEAR(volume.error, 600 * std::exp(0.1) / std::pow(0.99, 4) - 600, 1e-9);
}

// The regression fits the numbers the results table shows: mid sizes with their decimals
// and ln n with two, the errors from the shown bounds.
TEST(Regression, PointsAreTheRoundedShownValues) {
  Fixture fx;
  fx.table.lower[3].numberPerVolume = 0;  // no lower limit
  fx.table.at(4).numberPerVolume = -1;     // overcorrected
  fx.table.at(2).observedNumberPerArea = 0;  // crystals without sections
  // Intervals 1 and 3 remain. Interval 2 has no observed sections and interval 4 a negative
  // number, so neither gives a point though both are selected.
  auto points = regressionPoints(fx.results({1, 2, 3, 4}), true);
  ASSERT_EQ(points.size(), 2u);
  const double mid1 = 8 / std::log(2.0);
  EXPECT_DOUBLE_EQ(points[0].x, *roundedToDecimals(mid1, 1));
  EXPECT_DOUBLE_EQ(points[0].y, *roundedToDecimals(-mid1 / 3, 2));
  // Bounds at N/2 and 2N: half their shown difference.
  const double low = *roundedToDecimals(-mid1 / 3 - std::log(2.0), 2), high = *roundedToDecimals(-mid1 / 3 + std::log(2.0), 2);
  // The bounds are shown as -4.54 and -3.15, so sigma is 0.695 and not the unrounded ln 2 = 0.693.
  EXPECT_DOUBLE_EQ(points[0].sigma, (high - low) / 2);
  // A point without a usable error stays in the fit, but with a sigma so large that it has little
  // weight beside the others.
  EXPECT_DOUBLE_EQ(points[1].sigma, 100);  // no lower limit
  EXPECT_DOUBLE_EQ(regressionPoints(fx.results({1}, false), true)[0].sigma, 100) << "no error bounds";
  EXPECT_DOUBLE_EQ(regressionPoints(fx.results({1}), false)[0].sigma, 100) << "no weighting";
}

TEST(CsdCharts, InverseCumulativeNormal) {
  EXPECT_NEAR(*inverseCumulativeNormal(0.5), 0, 1e-15);
  EXPECT_NEAR(*inverseCumulativeNormal(0.975), 1.95996, 1e-5);
  EXPECT_NEAR(*inverseCumulativeNormal(0.01), -2.32635, 1e-5);
  // The two arguments add up to 1, and the curve is symmetric, so the results differ only in sign.
  EXPECT_NEAR(*inverseCumulativeNormal(0.02425), -*inverseCumulativeNormal(0.97575), 1e-9);
  // At 0 and 1 the deviate would be infinite, so an error status comes back instead of a value.
  for (double p : {0.0, 1.0}) {
    auto z = inverseCumulativeNormal(p);
    ASSERT_FALSE(z.ok());
    EXPECT_EQ(z.status().message(), "Inverse Cumulative Norm argument must be in range 0<p<1");
  }
}

TEST(CsdCharts, SeriesWithGapsErrorBarsAndSteps) {
  Fixture fx;
  fx.table.lower[3].numberPerVolume = 0;  // no lower limit
  CsdChartData data;
  ASSERT_TRUE(drawCsdCharts(fx.results({1, 3, 4}), {1, -0.5, 0, 0, 0}, data).ok());
  const CsdCharts& charts = data.charts;
  const auto& points = charts.classicPoints.points;
  // One entry for each of the four intervals and a gap at the end.
  ASSERT_EQ(points.size(), 5u);
  EXPECT_TRUE(points[1].isGap());
  EXPECT_TRUE(points[4].isGap());
  EXPECT_NEAR(points[0].y, -points[0].x / 3, 1e-12);
  // Deselected intervals get no bar, so the indexes shift: bars[1] belongs to interval 3, whose
  // point is points[2].
  ASSERT_EQ(charts.classicErrorBars.bars.size(), 3u);
  EXPECT_FALSE(charts.classicErrorBars.bars[0].red);
  const ErrorBar& red = charts.classicErrorBars.bars[1];
  EXPECT_TRUE(red.red);
  // Without a lower limit the bar runs down to a whole number below the points: the floors are -4
  // and -1, so it ends at -4.
  EXPECT_EQ(red.low, std::min(std::floor(points[0].y), std::floor(points[2].y)));
  ASSERT_EQ(charts.regressionLine.points.size(), 2u);
  EXPECT_DOUBLE_EQ(charts.regressionLine.points[0].x, points[3].x);  // from the smallest counted size
  // At the largest size, 11.54, the line is at 1 - 5.77 = -4.77.
  EXPECT_DOUBLE_EQ(charts.regressionLine.points[1].y, 1 - 0.5 * points[0].x);

  // Histogram: a bar per counted interval between its limits, height 0 for a deselected one.
  const auto& bars = charts.histogramSteps.points;
  ASSERT_EQ(bars.size(), 1u + 2 * 5 + 1);
  EXPECT_EQ(bars[0].x, 16);
  EXPECT_GT(bars[2].y, 0);
  EXPECT_EQ(bars[4].y, 0);

  // Fractal: the deselected interval 2 adds its N but shows a gap; no lower value without
  // a lower limit.
  EXPECT_TRUE(charts.fractalPoints.points[1].isGap());
  double cumulative = fx.table.at(1).numberPerVolume + fx.table.at(2).numberPerVolume + fx.table.at(3).numberPerVolume;
  // Numbers add up from the largest size down: 0.171 + 0.584 + 0.764 = 1.519, with logarithm
  // 0.418.
  EXPECT_NEAR(charts.fractalPoints.points[2].y, std::log(cumulative), 1e-12);
  ASSERT_EQ(data.fractalRows.size(), 5u);
  EXPECT_TRUE(data.fractalRows[2].lowUnbounded);
  EXPECT_FALSE(data.fractalRows[2].lnCountLow);
  EXPECT_FALSE(data.fractalRows[1].lnCount) << "deselected";
  EXPECT_TRUE(charts.fractalErrorBars.bars[1].red);
  // The last row stands for the smallest limit, 1, whose logarithm is 0.
  EXPECT_EQ(data.fractalRows[4].lnSize, 0);

  // Lognormal: from the smallest interval up, row 1 never plotted.
  ASSERT_EQ(data.lognormalRows.size(), 4u);
  // Rows run against the interval numbers here, so interval 2 comes last. Once all intervals are
  // added the share is 1, which inverseCumulativeNormal refuses.
  EXPECT_EQ(data.lognormalRows.back().interval, 2);
  EXPECT_EQ(charts.lognormalPoints.points.size(), 3u);
  EXPECT_TRUE(charts.lognormalPoints.points[2].isGap());  // interval 2, deselected
  EXPECT_FALSE(data.lognormalRows.back().deviate);
}

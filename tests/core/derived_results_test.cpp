/*
 * Checks the texts that the results tables show, and the summary, regression and charts made from
 * the same intervals. Fixture holds a hand-set interval table and the grids to be filled, and
 * context() joins the table with the selected rows and the switch for error bounds. The fill
 * functions write formatted texts into the grids. Two later steps read such texts back:
 * fillSummaryParameters for the characteristic length and regressionPoints for its points. Their
 * grid must therefore be filled before they are called, and the tests do this by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/csd_charts.hpp"
#include "core/interval_results.hpp"
#include "core/number_text.hpp"
#include "core/regression.hpp"
#include "core/summary_parameters.hpp"

using namespace core;

namespace {

// Four intervals (B = 5 boundaries 16, 8, 4, 2, 1) with hand-set results.
struct Fixture {
  IntervalTable table;
  // Rows 1 and up hold the intervals in these grids, so a grid row and its table row have the same
  // number.
  TextGrid ResultsGrid{51, 6}, CSDData{51, 6}, PD_Table{51, 4}, paramgrid{5, 3}, cdf_res{51, 3}, fractal_res{51, 4};

  // The sizes halve from row to row, largest first. Five limits enclose four intervals, and row 5
  // has a limit but no interval of its own.
  Fixture() {
    table.N = 5;
    const double limits[] = {16, 8, 4, 2, 1, 0};
    for (int i = 1; i <= 5; ++i) table.limit(i) = limits[i - 1];
    for (int i = 1; i <= 4; ++i) {
      SizeInterval& s = table.at(i);
      s.width = limits[i - 1] - limits[i];
      // The limits of an interval are in the ratio 2, so this is their logarithmic mean. The
      // interval from 8 to 4 gets 4 / ln 2 = 5.77.
      s.midSize = s.width / std::log(2.0);
      s.observedNumberPerArea = 1;
      s.numberPerVolume = std::exp(-s.midSize / 3) * s.width;  // ln P = -mid/3 exactly
      // Factors of one half and two become equal steps of 0.69 down and up once the logarithm is
      // taken.
      table.lower[static_cast<size_t>(i)].numberPerVolume = s.numberPerVolume * 0.5;
      table.upper[static_cast<size_t>(i)].numberPerVolume = s.numberPerVolume * 2;
      s.volumeFraction = 0.123456;
      table.upper[static_cast<size_t>(i)].volumeFraction = 0.2;
      // Gives each row its own factor, 0.25 for row 2 and 0.50 for row 3, so a factor written in
      // the wrong row would be noticed.
      s.correctionFactor = 0.25 * (i - 1);
    }
  }
  // Takes row numbers from 1. Tests change the table first and call this afterwards.
  ResultsContext context(std::initializer_list<int> selectedRows, bool errors = true) const {
    ResultsContext r{table};
    r.errorVariants = errors;
    for (int i : selectedRows) r.selected[static_cast<size_t>(i)] = true;
    return r;
  }
};

}  // namespace

// Each row shows one kind of result: 1 is normal, 2 has no lower limit, 3 is overcorrected and 4
// is empty.
TEST(ResultsTables, TextsOfSelectedOverAndEmptyIntervals) {
  Fixture fx;
  fx.table.at(3).numberPerVolume = -1;  // overcorrected
  fx.table.at(4).observedNumberPerArea = 0;
  fx.table.at(4).numberPerVolume = 0;   // no crystals measured
  // A negative number has no logarithm, and the lower bound is then shown as "-Infinity".
  fx.table.lower[2].numberPerVolume = -0.1;
  ResultsContext r = fx.context({1, 2, 3, 4});
  fillResultsGrid(r, fx.ResultsGrid, fx.CSDData);
  EXPECT_EQ(fx.ResultsGrid.cell(1, 0), "11.5");  // 8 / ln 2 with decimalsFor(11.5) = 1
  EXPECT_EQ(fx.ResultsGrid.cell(1, 1), formatFixed(-8 / std::log(2.0) / 3, 2));
  // The text is cut, not rounded: rounding would show 12.35.
  EXPECT_EQ(fx.ResultsGrid.cell(1, 5), "12.34");  // 12.3456 cut to five characters
  // The upper bound, at -3.85 + 0.69, reads -3.15.
  EXPECT_EQ(fx.ResultsGrid.cell(1, 3), formatFixed(-8 / std::log(2.0) / 3 + std::log(2.0), 2));
  EXPECT_EQ(fx.ResultsGrid.cell(2, 2), "-Infinity");
  EXPECT_EQ(fx.CSDData.cell(2, 4), "0.25");
  EXPECT_EQ(fx.ResultsGrid.cell(3, 1), "Over");
  // An overcorrected row loses its volume but keeps the correction factor.
  EXPECT_EQ(fx.CSDData.cell(3, 4), "0.50");
  EXPECT_TRUE(fx.ResultsGrid.cell(3, 4).empty());
  EXPECT_TRUE(fx.ResultsGrid.cell(3, 5).empty());
  EXPECT_TRUE(fx.ResultsGrid.cell(4, 1).empty());
  // An empty interval still shows its mid size. Row 5 below shows nothing, as no interval belongs
  // to it.
  EXPECT_FALSE(fx.ResultsGrid.cell(4, 0).empty());
  EXPECT_TRUE(fx.ResultsGrid.cell(5, 0).empty());
}

TEST(ResultsTables, UnselectedRowsKeepOnlyTheirMidSizeAndNoErrorsWithoutVariants) {
  Fixture fx;
  // Only row 1 is selected and error bounds are off, which tests both rules in one call.
  fillResultsGrid(fx.context({1}, false), fx.ResultsGrid, fx.CSDData);
  EXPECT_FALSE(fx.ResultsGrid.cell(2, 0).empty());
  EXPECT_TRUE(fx.ResultsGrid.cell(2, 1).empty());
  EXPECT_TRUE(fx.ResultsGrid.cell(1, 2).empty());
  EXPECT_TRUE(fx.ResultsGrid.cell(1, 3).empty());
}

TEST(ResultsTables, VolumePercentCutToFiveCharacters) {
  Fixture fx;
  // As a percentage this is 0.000012. It has to be written out in full before it is cut: cutting a
  // text with an exponent would leave digits that look like a much larger number.
  fx.table.at(1).volumeFraction = 0.00000012;
  fillResultsGrid(fx.context({1}), fx.ResultsGrid, fx.CSDData);
  EXPECT_EQ(fx.ResultsGrid.cell(1, 5), "0.000");
}

// Five limits need five rows, so the last row holds a limit and no density.
TEST(ResultsTables, HistogramTableHasOneRowMore) {
  Fixture fx;
  fx.table.lower[1].numberPerVolume = -3;
  fx.table.at(2).numberPerVolume = -1;
  fillPdTable(fx.context({1, 2, 3}), fx.PD_Table);
  EXPECT_EQ(fx.PD_Table.cell(1, 0), "16");
  EXPECT_EQ(fx.PD_Table.cell(5, 0), "1");
  EXPECT_TRUE(fx.PD_Table.cell(5, 1).empty());
  EXPECT_EQ(fx.PD_Table.cell(1, 2), "0");  // negative Min PD raised to 0
  // An overcorrected interval counts as 0 in the histogram, not as "Over".
  EXPECT_EQ(fx.PD_Table.cell(2, 1), "0");
  // The width cancels out, leaving exp(-0.96), or 0.382 with three digits.
  EXPECT_EQ(fx.PD_Table.cell(3, 1), formatGeneral(std::exp(-2 / std::log(2.0) / 3), 3));
  // Row 4 is not selected and stays without a density.
  EXPECT_TRUE(fx.PD_Table.cell(4, 1).empty());
}

TEST(SummaryParameters, TotalsAndCharacteristicLength) {
  // Mid sizes 2.0 and 1.0, ln P 3.0 and 5.0: CL = 0.5, shown as 0.50.
  IntervalTable t;
  t.N = 3;
  t.limit(1) = 3;
  t.limit(2) = 1.5;
  t.limit(3) = 0.5;
  t.at(1).midSize = 2.0;
  t.at(2).midSize = 1.0;
  // Width 1 makes number and density the same, so the texts "3.00" and "5.00" below agree with the
  // numbers in the table.
  t.at(1).width = t.at(2).width = 1;
  t.at(1).numberPerVolume = std::exp(3.0);
  t.at(2).numberPerVolume = std::exp(5.0);
  t.at(1).volumeFraction = 0.01;
  t.at(2).volumeFraction = 0.02;
  t.upper[1].numberPerVolume = 2 * std::exp(3.0);
  t.upper[2].numberPerVolume = 2 * std::exp(5.0);
  t.upper[1].volumeFraction = 0.015;
  t.upper[2].volumeFraction = 0.025;
  ResultsContext r{t};
  r.errorVariants = true;
  r.selected[1] = r.selected[2] = true;
  TextGrid results(51, 6), paramgrid(5, 3);
  // The characteristic length is taken from these texts, while the totals come from the table. A
  // change to one has to be made to the other as well.
  results.set(1, 1, "3.00");
  results.set(2, 1, "5.00");
  fillSummaryParameters(r, results, paramgrid);
  // Size differs by 1 and the texts by 2, which gives 0.50. There is only one pair, so both cells
  // show the same value.
  EXPECT_EQ(paramgrid.cell(4, 1), "0.50");
  EXPECT_EQ(paramgrid.cell(4, 2), "0.50");
  EXPECT_EQ(paramgrid.cell(1, 1), formatGeneral(std::exp(3.0) + std::exp(5.0), 3));
  EXPECT_EQ(paramgrid.cell(2, 1), "3.00");  // 100 * 0.03 with decimalsFor(3) = 2
  // 100 * (0.015 + 0.025 - 0.03).
  EXPECT_EQ(paramgrid.cell(2, 2), "1.00");
  double mean = (2 * std::exp(3.0) + std::exp(5.0)) / (std::exp(3.0) + std::exp(5.0));
  EXPECT_EQ(paramgrid.cell(3, 1), formatFixed(mean, decimalsFor(mean)));
  EXPECT_EQ(paramgrid.cell(3, 2), formatFixed(mean, decimalsFor(mean)));  // Nmax = 2N: error equals the mean

  // An overcorrected member, or one selected interval, forms no pair.
  results.set(2, 1, "Over");
  t.at(2).numberPerVolume = -1;
  // The same grid is filled again, so the "0.50" from the first call has to be cleared, not just
  // left unwritten.
  fillSummaryParameters(r, results, paramgrid);
  EXPECT_TRUE(paramgrid.cell(4, 1).empty());
  // Interval 1 alone is left, and its mid size is the mean.
  EXPECT_EQ(paramgrid.cell(3, 1), "2.00");

  // No counting interval: number and mean size stay empty.
  r.selected[1] = r.selected[2] = false;
  fillSummaryParameters(r, results, paramgrid);
  EXPECT_TRUE(paramgrid.cell(1, 1).empty());
  EXPECT_TRUE(paramgrid.cell(3, 1).empty());
}

TEST(Regression, CollinearPointsFitExactlyWithQOne) {
  std::vector<std::string> reports;
  auto report = [&](const std::string& m) { reports.push_back(m); };
  // The points follow y = 7 - 2x exactly, so the different errors cannot move the line.
  std::vector<RegressionPoint> line = {{1, 5, 0.1}, {2, 3, 0.2}, {3, 1, 0.1}};
  RegressionResult fit = WeightedRegression(line, true, report);
  EXPECT_NEAR(fit.a, 7, 1e-12);
  EXPECT_NEAR(fit.b, -2, 1e-12);
  EXPECT_NEAR(fit.q, 1, 1e-12);
  EXPECT_TRUE(reports.empty());

  // In an unweighted fit the zero errors are ignored and q is 0. The small scatter of the points
  // still gives a positive error.
  RegressionResult unweighted = WeightedRegression({{1, 5.1, 0}, {2, 2.9, 0}, {3, 1.1, 0}, {4, -1, 0}}, false, report);
  EXPECT_EQ(unweighted.q, 0);
  EXPECT_GT(unweighted.sa, 0);
  // Two points are too few for a fit, and b is left at 0.
  EXPECT_EQ(WeightedRegression({{1, 1, 1}, {2, 2, 1}}, true, report).b, 0);
}

TEST(Regression, GammaFunctions) {
  // Passed where no report is expected, so that a report fails the test.
  auto none = [](const std::string&) { FAIL(); };
  EXPECT_NEAR(LogGamma(0.5), 0.57236494291, 2e-10);
  EXPECT_NEAR(LogGamma(1), 0, 1e-9);
  EXPECT_NEAR(IncompleteGammaQ(1, 2, none), std::exp(-2.0), 1e-7);  // Q(1, x) = e^-x
  // The probability of a chi-square above 1 with three degrees of freedom.
  EXPECT_NEAR(IncompleteGammaQ(1.5, 0.5, none), 0.801251, 1e-5);
  std::vector<std::string> reports;
  IncompleteGammaQ(-1, 1, [&](const std::string& m) { reports.push_back(m); });
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports[0], "pause in GAMMQ - invalid arguments");
}

TEST(Regression, TableAndVolume) {
  TextGrid table(4, 3);
  // C is 1 for this slope, so with S = 1 the volume is 600 * e^0 * 1 = 600.
  ShowRegression({0, -1, 0.1, 0.01, 0.5}, 1, '.', table);
  EXPECT_EQ(table.cell(0, 1), "0.00");
  EXPECT_EQ(table.cell(1, 1), "-1.000");
  EXPECT_EQ(table.cell(2, 1), "600");  // slope -1/C gives 600 S e^a C^4
  EXPECT_EQ(table.cell(3, 1), "0.5");
  // A result without a fit has slope 0, for which -1 / slope does not exist. The cell must be
  // emptied, since the first call left "600" there.
  ShowRegression({}, 1, '.', table);
  EXPECT_TRUE(table.cell(2, 1).empty());
}

// The texts differ from what the fixture's table would give, so values taken from the table would
// show at once.
TEST(Regression, PointsComeFromTheDisplayedTexts) {
  Fixture fx;
  TextGrid grid(51, 6);
  grid.setRow(1, {"1.5", "3.00", "2.00", "4.00"});
  grid.setRow(2, {"2.5", "-Infinity"});
  grid.setRow(3, {"3.5", "1.00", "-Infinity", "2.00"});
  grid.setRow(4, {"4.5", "Over"});
  grid.setRow(5, {"5.5", "0.50"});
  auto points = regressionPoints(fx.context({1, 2, 3, 4, 5}), grid, true);
  // Rows 1, 3 and 5 give points. "-Infinity" and "Over" in the density column are not numbers, and
  // those rows are passed over.
  ASSERT_EQ(points.size(), 3u);
  // Half the distance between the bounds: (4.00 - 2.00) / 2.
  EXPECT_DOUBLE_EQ(points[0].sigma, 1);
  EXPECT_DOUBLE_EQ(points[1].sigma, 100);  // no lower limit
  EXPECT_DOUBLE_EQ(points[2].sigma, 100);  // no error cells at all
  EXPECT_DOUBLE_EQ(points[2].x, 5.5);
}

TEST(CsdCharts, InverseCumulativeNormal) {
  EXPECT_NEAR(InverseCumulativeNormal(0.5), 0, 1e-15);
  EXPECT_NEAR(InverseCumulativeNormal(0.975), 1.95996, 1e-5);
  EXPECT_NEAR(InverseCumulativeNormal(0.01), -2.32635, 1e-5);
  // The arguments add up to 1 and lie equally far out in the two tails, so their results are
  // opposite.
  EXPECT_NEAR(InverseCumulativeNormal(0.02425), -InverseCumulativeNormal(0.97575), 1e-9);
  // The ends of the range throw, since no finite deviate belongs to them.
  EXPECT_THROW(InverseCumulativeNormal(1), std::domain_error);
  EXPECT_THROW(InverseCumulativeNormal(0), std::domain_error);
}

TEST(CsdCharts, SeriesWithGapsErrorBarsAndSteps) {
  Fixture fx;
  fx.table.lower[3].numberPerVolume = 0;  // no lower limit
  ResultsContext r = fx.context({1, 3, 4});
  CsdCharts charts;
  // Fills the charts and both text grids in one call. The line given is 1 - 0.5x, chosen apart
  // from the points.
  DrawCsdCharts(r, {1, -0.5, 0, 0, 0}, charts, fx.cdf_res, fx.fractal_res);
  const auto& points = charts.semi_log_data.points;
  ASSERT_EQ(points.size(), 5u);
  EXPECT_TRUE(points[1].isGap());
  EXPECT_TRUE(points[4].isGap());
  EXPECT_NEAR(points[0].y, -points[0].x / 3, 1e-12);
  // There are bars for intervals 1, 3 and 4 only, so the index of a bar is not that of its point.
  ASSERT_EQ(charts.semi_log_errors.bars.size(), 3u);
  EXPECT_FALSE(charts.semi_log_errors.bars[0].red);
  const ErrorBar& red = charts.semi_log_errors.bars[1];
  EXPECT_TRUE(red.red);
  // The floors of -3.85 and -0.96 are -4 and -1, so the open bar reaches down to -4.
  EXPECT_EQ(red.low, std::min(std::floor(points[0].y), std::floor(points[2].y)));
  ASSERT_EQ(charts.semi_log_line.points.size(), 2u);
  EXPECT_DOUBLE_EQ(charts.semi_log_line.points[0].x, points[3].x);  // from the smallest counted size
  EXPECT_DOUBLE_EQ(charts.semi_log_line.points[1].y, 1 - 0.5 * points[0].x);

  // Histogram: a bar per counted interval between its limits, height 0 for a deselected one.
  const auto& bars = charts.pd_hist_data.points;
  ASSERT_EQ(bars.size(), 1u + 2 * 5 + 1);
  EXPECT_EQ(bars[0].x, 16);
  EXPECT_GT(bars[2].y, 0);
  // The deselected interval keeps its place in the outline at height 0, where the point series has
  // a gap.
  EXPECT_EQ(bars[4].y, 0);

  // Fractal: the deselected interval 2 adds its N but shows a gap; "-Inf" without lower limit.
  EXPECT_TRUE(charts.fractal_data.points[1].isGap());
  // The count at a size includes all larger crystals, whether their interval is selected or not.
  double cumulative = fx.table.at(1).numberPerVolume + fx.table.at(2).numberPerVolume + fx.table.at(3).numberPerVolume;
  EXPECT_NEAR(charts.fractal_data.points[2].y, std::log(cumulative), 1e-12);
  EXPECT_EQ(fx.fractal_res.cell(3, 3), "-Inf");
  EXPECT_TRUE(charts.fractal_errors.bars[1].red);
  // The last limit is 1, and ln 1 is written as a plain "0".
  EXPECT_EQ(fx.fractal_res.cell(5, 0), "0");

  // Lognormal: from the smallest interval up, row 1 never plotted.
  EXPECT_EQ(fx.cdf_res.cell(1, 1), " ");
  EXPECT_TRUE(fx.cdf_res.cell(1, 0).empty());
  EXPECT_EQ(charts.lognormal_data.points.size(), 3u);
  EXPECT_TRUE(charts.lognormal_data.points[2].isGap());  // interval 2, deselected
}

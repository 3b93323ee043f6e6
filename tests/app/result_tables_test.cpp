/*
 * Checks the texts the results page shows by filling core structures by hand, passing them to the
 * show functions and comparing grid cells as strings, so no calculation runs. In the interval
 * grids row 0 holds headings and interval i stands in row i. The tests of results and densities
 * share the Intervals fixture: each builds it, overwrites single values in the table and then
 * calls show, which is what fills the three grids. Changes made after show would not reach the
 * cells.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/result_tables.hpp"
#include "app/window_state.hpp"
#include "core/number_text.hpp"

using namespace app;
using core::formatFixed;
using core::formatGeneral;

namespace {

// Four intervals (boundaries 16, 8, 4, 2, 1) with hand-set results: ln P = -mid/3.
struct Intervals {
  core::IntervalTable table;
  TextGrid results{51, 6}, intervals{51, 6}, densities{51, 4};

  Intervals() {
    table.limitCount = 5;
    const double limits[] = {16, 8, 4, 2, 1, 0};
    // The table counts from 1 and the array from 0. Interval i runs from limit i down to limit i +
    // 1, so interval 1 has the width 16 - 8 = 8.
    for (int i = 1; i <= 5; ++i) table.limit(i) = limits[i - 1];
    for (int i = 1; i <= 4; ++i) {
      core::SizeInterval& s = table.at(i);
      s.width = limits[i - 1] - limits[i];
      // The logarithmic mean of the two limits. The divisor is ln 2 because each limit is twice
      // the next; other limits would need ln(upper / lower). Interval 1 gives 8 / 0.693 = 11.54.
      s.midSize = s.width / std::log(2.0);
      s.observedNumberPerArea = 1;
      // The density is the number divided by the width, so multiplying by the width here leaves
      // exp(-mid/3) as the density. Its logarithm then lies on a line with intercept 0 and slope
      // -1/3.
      s.numberPerVolume = std::exp(-s.midSize / 3) * s.width;
      // Bounds at half and twice the value shift the logarithm by ln 2 down and up, which the
      // expected error cells can state exactly.
      table.lower[i].numberPerVolume = s.numberPerVolume * 0.5;
      table.upper[i].numberPerVolume = s.numberPerVolume * 2;
      s.volumeFraction = 0.123456;
      s.correctionFactor = 0.25 * (i - 1);
    }
  }
  void show(std::initializer_list<int> selectedRows, bool errors = true) {
    core::IntervalSelection selected;
    for (int i : selectedRows) selected[i] = true;
    showIntervalResults(core::CsdResults(table, 1, 1, errors, selected), '.', results, intervals, densities);
  }
};

}  // namespace

TEST(ResultsTable, TextsOfSelectedOverAndEmptyIntervals) {
  Intervals fx;
  fx.table.at(3).numberPerVolume = -1;  // overcorrected
  fx.table.at(4).observedNumberPerArea = 0;
  fx.table.at(4).numberPerVolume = 0;   // no crystals measured
  // A negative lower bound has no logarithm. Interval 2 itself stays positive, so only its lower
  // error cell turns into -Infinity.
  fx.table.lower[2].numberPerVolume = -0.1;
  fx.show({1, 2, 3, 4});
  EXPECT_EQ(fx.results.cell(1, 0), "11.5");  // 8 / ln 2 with decimalsFor(11.5) = 1
  EXPECT_EQ(fx.results.cell(1, 1), formatFixed(-8 / std::log(2.0) / 3, 2));
  EXPECT_EQ(fx.results.cell(1, 5), "12.34");  // 12.3456 cut to five characters
  EXPECT_EQ(fx.results.cell(1, 3), formatFixed(-8 / std::log(2.0) / 3 + std::log(2.0), 2));
  EXPECT_EQ(fx.results.cell(2, 2), "-Infinity");
  EXPECT_EQ(fx.intervals.cell(2, CorrectionColumn), "0.25");
  EXPECT_EQ(fx.results.cell(3, 1), "Over");
  // The factor of interval 3 is 0.25 * (3 - 1). It stays in sight for an overcorrected interval,
  // while the result cells after "Over" are empty.
  EXPECT_EQ(fx.intervals.cell(3, CorrectionColumn), "0.50");
  EXPECT_TRUE(fx.results.cell(3, 4).empty());
  EXPECT_TRUE(fx.results.cell(3, 5).empty());
  // An interval without crystals still shows its mid size but gets no logarithm.
  EXPECT_TRUE(fx.results.cell(4, 1).empty());
  EXPECT_FALSE(fx.results.cell(4, 0).empty());
  // Five limits bound four intervals, so row 5 has no mid size.
  EXPECT_TRUE(fx.results.cell(5, 0).empty());
}

TEST(ResultsTable, UnselectedRowsKeepOnlyTheirMidSizeAndNoErrorsWithoutBounds) {
  Intervals fx;
  fx.show({1}, false);
  EXPECT_FALSE(fx.results.cell(2, 0).empty());
  EXPECT_TRUE(fx.results.cell(2, 1).empty());
  EXPECT_TRUE(fx.results.cell(1, 2).empty());
  EXPECT_TRUE(fx.results.cell(1, 3).empty());
}

TEST(ResultsTable, VolumePercentCutToFiveCharacters) {
  Intervals fx;
  // This is 0.000012 %. The cut has to work on fixed decimals: an exponent form cut to five
  // characters would lose its exponent.
  fx.table.at(1).volumeFraction = 0.00000012;
  fx.show({1});
  EXPECT_EQ(fx.results.cell(1, 5), "0.000");
}

// Rows of this table stand for limits, not intervals, so the fifth limit has a row without a
// density. Negative densities, of a bound or of the interval itself, appear as 0, and the
// unselected interval 4 stays empty.
TEST(DensityTable, HasOneRowMoreThanTheResults) {
  Intervals fx;
  fx.table.lower[1].numberPerVolume = -3;
  fx.table.at(2).numberPerVolume = -1;
  fx.show({1, 2, 3});
  EXPECT_EQ(fx.densities.cell(1, 0), "16");
  EXPECT_EQ(fx.densities.cell(5, 0), "1");
  EXPECT_TRUE(fx.densities.cell(5, 1).empty());
  EXPECT_EQ(fx.densities.cell(1, 2), "0");  // negative Min PD raised to 0
  EXPECT_EQ(fx.densities.cell(2, 1), "0");
  // Interval 3 runs from 4 to 2: its mid size is 2 / ln 2 = 2.885 and its density exp(-0.962),
  // about 0.382.
  EXPECT_EQ(fx.densities.cell(3, 1), formatGeneral(std::exp(-2 / std::log(2.0) / 3), 3));
  EXPECT_TRUE(fx.densities.cell(4, 1).empty());
}

TEST(SummaryTable, DecimalsFollowTheValues) {
  TextGrid table(5, 3);
  core::CsdSummary summary;
  summary.intervalsSummed = 2;
  summary.totalNumber = 12345;
  summary.meanSize = 0.5;
  summary.meanSizeError = 0.25;
  summary.volumePercent = 3;
  summary.volumePercentError = 1;
  summary.minCharacteristicLength = 0.5;
  summary.maxCharacteristicLength = 0.75;
  showSummary(summary, true, '.', table);
  EXPECT_EQ(table.cell(1, 1), "1.23E4");
  EXPECT_EQ(table.cell(2, 1), "3.00");  // decimalsFor(3) = 2
  EXPECT_EQ(table.cell(2, 2), "1.00");
  EXPECT_EQ(table.cell(3, 1), "0.500");
  EXPECT_EQ(table.cell(3, 2), "0.250");
  EXPECT_EQ(table.cell(4, 1), "0.50");  // decimalsFor(50) + 1
  EXPECT_EQ(table.cell(4, 2), "0.75");

  // Nothing summed: number and mean size stay empty, the volume is shown; no errors
  // without error bounds.
  showSummary({}, false, ',', table);
  EXPECT_TRUE(table.cell(1, 1).empty());
  EXPECT_TRUE(table.cell(3, 1).empty());
  EXPECT_EQ(table.cell(2, 1), "0");
  EXPECT_TRUE(table.cell(2, 2).empty());
  EXPECT_TRUE(table.cell(4, 1).empty());
}

TEST(RegressionTable, ValuesAndNoLine) {
  TextGrid table(4, 3);
  showRegression({0, -1, 0.1, 0.01, 0.5}, 1, '.', table);
  EXPECT_EQ(table.cell(0, 1), "0.00");
  EXPECT_EQ(table.cell(1, 1), "-1.000");
  // Slope -1 gives C = 1 and intercept 0 gives e^a = 1, so with S = 1 the product is 600.
  EXPECT_EQ(table.cell(2, 1), "600");  // slope -1/C gives 600 S e^a C^4
  EXPECT_EQ(table.cell(3, 1), "0.5");
  // The grid is used again on purpose: the 600 from the first call must be cleared when there is
  // no line.
  showRegression({}, 1, '.', table);
  EXPECT_TRUE(table.cell(2, 1).empty());
}

TEST(ChartTables, FractalMarksAMissingLowerValueAndLognormalKeepsItsBlank) {
  core::CsdChartData data;
  data.fractalRows = {{1, 2.5, 3.0, 3.5f, 2.5f, false},
                      {2, 1.5, 4.0, 4.5f, std::nullopt, true},
                      {3, 0.5, std::nullopt, std::nullopt, std::nullopt, false}};
  // The first number of an entry is its grid row, so the order of entries does not matter: the one
  // for row 3 comes first here.
  data.lognormalRows = {{3, 0.5, 25.0, -0.67}, {2, 1.5, std::nullopt, std::nullopt}};
  TextGrid lognormal(51, 3), fractal(51, 4);
  showChartTables(data, '.', lognormal, fractal);
  EXPECT_EQ(fractal.cell(1, 1), "3");
  EXPECT_EQ(fractal.cell(1, 3), "2.5");
  EXPECT_EQ(fractal.cell(2, 3), "-Inf");
  EXPECT_EQ(fractal.cell(3, 0), "0.5");
  EXPECT_TRUE(fractal.cell(3, 1).empty());
  EXPECT_EQ(lognormal.cell(1, 1), " ");
  EXPECT_EQ(lognormal.cell(3, 1), "25");
  EXPECT_EQ(lognormal.cell(3, 2), "-0.67");
  EXPECT_EQ(lognormal.cell(2, 0), "1.5");
  EXPECT_TRUE(lognormal.cell(2, 1).empty());
}

TEST(IntervalTable, SelectionAndCounts) {
  core::IntervalTable table;
  table.limitCount = 2;
  table.limit(1) = 2.5;
  table.limit(2) = 0.0398107;
  table.at(1).countDS1 = 7;
  table.at(1).countDS2 = 3;
  TextGrid grid = ResultsView().intervalTable;
  // With false for the second data set its column stays empty, although countDS2 is 3.
  showIntervalCounts(table, false, ',', grid);
  EXPECT_EQ(grid.cell(1, LimitColumn), "2,50");
  EXPECT_EQ(grid.cell(2, LimitColumn), "0,0398");
  EXPECT_EQ(grid.cell(1, Count1Column), "7");
  EXPECT_TRUE(grid.cell(1, Count2Column).empty());
  EXPECT_TRUE(grid.cell(1, SelectColumn).empty()) << "the counts come before a selection";
  core::IntervalSelection selection;
  selection[2] = true;
  showSelection(selection, grid);
  EXPECT_EQ(grid.cell(1, SelectColumn), "0");
  EXPECT_EQ(grid.cell(2, SelectColumn), "1");
  EXPECT_EQ(grid.cell(0, SelectColumn), "Select");
}

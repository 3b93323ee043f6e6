/*
 * Follows the angle, the fourth value of an outline row, into the summary, the rose chart and the
 * table of counts per class. calculate runs first and fills the summary; the table and the chart
 * are checked after showIntervalResults. analyseOrientation works the summary out again for the
 * current size window. Values from an earlier calculation or selection must not survive any of
 * these steps.
 */
#include <gtest/gtest.h>

#include "calculation_fixture.hpp"

namespace {

struct Orientation : test::CalculationFixture {};

}  // namespace

TEST_F(Orientation, CalculateWritesTheStatisticsAndTheTableShowsTheCounts) {
  // An outline's direction and its opposite are the same line, so 170 counts as -10 and the mean
  // with 10 is 0, not 90. The third outline has no angle and does not stop the calculation.
  rows(w.sample.outlines1, {{"1", "", "", "10"}, {"2", "", "", "170"}, {"1.5", "", "", ""}});
  rows(w.sample.outlines2, {{"1"}});
  w.sample.measuredArea2 = "50";
  calculation.calculate();
  EXPECT_EQ(w.results.orientationSummary.cell(0, 1), "0");
  EXPECT_EQ(w.results.orientationSummary.cell(0, 0), "Mean orient. (deg.)");

  derived.showIntervalResults();
  EXPECT_TRUE(w.results.charts.roseVisible);
  EXPECT_EQ(w.results.charts.roseRange, 1);
  EXPECT_EQ(w.results.orientationTable.cell(3, 1), "1");  // 10 in the class up to 20
  EXPECT_EQ(w.results.orientationTable.cell(19, 3), "1");
  EXPECT_EQ(w.results.orientationTable.cell(3, 2), "");  // data set 2 has no angles
  EXPECT_EQ(w.results.charts.rose.points.size(), 111u);
}

TEST_F(Orientation, SecondDataSetWithAnglesHasItsColumn) {
  rows(w.sample.outlines1, {{"1", "", "", "10"}});
  rows(w.sample.outlines2, {{"1", "", "", "15"}, {"1", "", "", "95"}});
  w.sample.measuredArea2 = "50";
  calculation.calculate();
  derived.showIntervalResults();
  EXPECT_EQ(w.results.orientationTable.cell(3, 1), "1");
  EXPECT_EQ(w.results.orientationTable.cell(3, 2), "1");
  // Column 3 adds the two data sets: 10 and 15 are both in the class from 10 to 20. Row 11 is the
  // class from 90 to 100, which takes the 95.
  EXPECT_EQ(w.results.orientationTable.cell(3, 3), "2");
  EXPECT_EQ(w.results.orientationTable.cell(11, 2), "1");
}

// The orientation of the last outlines with angles must not stay beside outlines without.
TEST_F(Orientation, ACalculateWithoutAnglesShowsNoOrientationOfTheOneBefore) {
  rows(w.sample.outlines1, {{"1", "", "", "30"}, {"2", "", "", "30"}});
  calculation.calculate();
  ASSERT_EQ(w.results.orientationSummary.cell(0, 1), "30");

  rows(w.sample.outlines1, {{"1", "", "", ""}, {"2", "", "", ""}});
  calculation.calculate();
  ASSERT_TRUE(calc.calculationCompleted);
  derived.analyseOrientation();  // as the selection change may call it
  derived.showIntervalResults();
  EXPECT_EQ(w.results.orientationSummary.cell(0, 1), "");
  EXPECT_FALSE(w.results.charts.roseVisible);
  EXPECT_TRUE(w.results.charts.rose.points.empty());
  EXPECT_EQ(w.results.orientationTable.cell(2, 1), "");
  // Only the values are emptied; the caption row of the table stays.
  EXPECT_EQ(w.results.orientationTable.cell(0, 1), "DS 1");
}

TEST_F(Orientation, ASelectionWithoutAnAngledOutlineEmptiesTheValues) {
  rows(w.sample.outlines1, {{"1", "", "", "30"}, {"2", "", "", ""}});
  calculation.calculate();
  // The window keeps the outline of size 2, which has no angle, and leaves out the one of size 1
  // with 30. The three values must turn blank and not keep the 30 just calculated.
  calc.sizeWindow = {.lower = 1.5f, .upper = 3};
  derived.analyseOrientation();
  for (int r = 0; r < 3; ++r) EXPECT_EQ(w.results.orientationSummary.cell(r, 1), "") << r;
}

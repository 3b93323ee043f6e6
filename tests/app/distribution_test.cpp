/*
 * Checks the nearest-neighbour analysis of outline positions on samples small enough to work out
 * by hand. Calculate runs first and fills the session's calculation state; several tests then
 * change the size window, the proximity switch or the seed and call the analysis again on that
 * state. Results are read from the spatial table, where row 2 holds the nearest-neighbour ratio
 * and row 3 the proximity, with data set 1, data set 2 and their mean in columns 1 to 3. The
 * scripted host supplies answers and ticks and records questions and progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calculation_fixture.hpp"
#include "core/number_text.hpp"

using core::formatFixed;

namespace {

struct Distribution : test::CalculationFixture {
  // A 5 x 5 lattice of spacing 2 and Length 1: every nearest neighbour lies 2 away and
  // the outlines span a box of 9 x 9.
  static void lattice(core::TextGrid& grid) {
    std::vector<std::vector<std::string>> values;
    // Centres run over 1, 3, 5, 7, 9 both ways. Half a Length is added on each side, so the box
    // reaches from 0.5 to 9.5, which is 9 x 9 = 81. Width, Area and Angle stay blank.
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) values.push_back({"1", "", "", "", std::to_string(1 + 2 * i), std::to_string(1 + 2 * j)});
    rows(grid, values);
  }
  // Tests number the data sets from 1, the array from 0.
  const core::DataSetDistribution& ds(int d) const { return calc.distribution[static_cast<size_t>(d - 1)]; }
  // Counts the reports of exactly this percentage since progressSeen was last cleared.
  int count(int percent) const { return static_cast<int>(std::count(host.progressSeen.begin(), host.progressSeen.end(), percent)); }
};

}  // namespace

// The fixture's measured area of 100 exceeds the box of 81, which is what raises the question.
TEST_F(Distribution, AreaLargerThanThePositionsExplainIsAskedAbout) {
  lattice(w.sample.outlines1);
  calculation.calculate();  // the default answer: "Continue"
  ASSERT_EQ(host.questions.size(), 1u);
  const app::Question& q = host.questions[0];
  EXPECT_EQ(q.title, "Warning - Area");
  EXPECT_EQ(q.buttons, (std::vector<std::string>{"Exit", "Continue"}));
  EXPECT_EQ(q.defaultButton, 1);
  EXPECT_EQ(q.text,
            "Dataset 1: Measured area (100.00) is greater than\r\n"
            "area estimated from crystal positions (81.00)\r\n\r\n"
            "Do you wish to exit and change 'Measured area' or continue?");
  EXPECT_FALSE(calc.stoppedByAreaQuestion);
  EXPECT_EQ(ds(1).areaScale, 1);
  EXPECT_FLOAT_EQ(ds(1).drawScale, 440.0f / 9);
  // Mean nearest distance 2 over the random 1 / (2 sqrt(25 / 100)) = 1.
  EXPECT_EQ(w.results.spatialTable.cell(2, 1), "2.000");

  // A selection change keeps the box and asks nothing; the red box is the measured area again.
  calc.sizeWindow = {.lower = 0.5f};
  // The area is still larger than the box, yet this run must not repeat the question.
  EXPECT_TRUE(derived.analyseSpatialDistribution(false).ok());
  EXPECT_EQ(host.questions.size(), 1u);
  // The side of the measured area over the side of the box: 10 / 9, where the run inside Calculate
  // left 1.
  EXPECT_FLOAT_EQ(ds(1).areaScale, std::sqrt(100.0f / 81));
  EXPECT_EQ(ds(1).keptCount(), 25);
}

TEST_F(Distribution, ExitOrClosingTheQuestionStopsCalculate) {
  // 0 is the index of "Exit" among the buttons; -1 stands for closing the question without a
  // button.
  for (int answer : {0, -1}) {
    // Each answer gets its own window and session, so the second round cannot pass on what the
    // first left behind.
    test::Calculation f;
    lattice(f.w.sample.outlines1);
    f.host.answers = {answer};
    f.calculation.calculate();
    EXPECT_TRUE(f.calc.stoppedByAreaQuestion) << answer;
    EXPECT_EQ(f.w.results.spatialTable.cell(2, 1), "") << answer;
    EXPECT_EQ(f.calc.distribution[0].bigR, 0) << answer;
  }
}

TEST_F(Distribution, ADataSetWithoutPositionsWritesNothing) {
  lattice(w.sample.outlines1);
  rows(w.sample.outlines2, {{"1"}, {"2"}});
  w.sample.measuredArea1 = "81";
  w.sample.measuredArea2 = "50";
  calculation.calculate();
  // An area of 81 equals the box and does not exceed it, so nothing is asked.
  EXPECT_TRUE(host.questions.empty());
  // Mean nearest distance 2 over the random 1 / (2 sqrt(25 / 81)).
  EXPECT_EQ(w.results.spatialTable.cell(2, 1), "2.222");
  EXPECT_EQ(w.results.spatialTable.cell(2, 2), "");
  // Without data set 2 the mean stays blank as well.
  EXPECT_EQ(w.results.spatialTable.cell(2, 3), "");
  EXPECT_TRUE(w.results.outlineView1Visible);
  EXPECT_FALSE(w.results.outlineView2Visible);
}

TEST_F(Distribution, OnlyTheSecondDataSetComputedGivesHalfItsBigRAsTheMean) {
  rows(w.sample.outlines1, {{"1"}, {"2"}});
  lattice(w.sample.outlines2);
  w.sample.measuredArea2 = "81";
  calculation.calculate();
  EXPECT_EQ(w.results.spatialTable.cell(2, 1), "");
  EXPECT_EQ(w.results.spatialTable.cell(2, 2), "2.222");
  // The mean is half the sum with data set 1 counted as 0: 2.222 / 2.
  EXPECT_EQ(w.results.spatialTable.cell(2, 3), "1.111");
}

TEST_F(Distribution, FewerThanTwoKeptOutlinesWriteNothingAndAskNothing) {
  // Half lengths of 0.5 and 1.5 make the box run from 8.5 to 50.5, so its 1764 lies below the
  // measured 2000.
  rows(w.sample.outlines1, {{"1", "", "", "", "50", "50"}, {"3", "", "", "", "10", "10"}});
  w.sample.measuredArea1 = "2000";
  calculation.calculate();
  EXPECT_EQ(host.questions.size(), 1u);  // two outlines in a box of 42 x 42
  const std::string earlier(w.results.spatialTable.cell(2, 1));
  ASSERT_NE(earlier, "");

  // Keeps the outline of Length 3 and drops that of Length 1, leaving no neighbour to measure to.
  calc.sizeWindow = {.lower = 2};
  EXPECT_TRUE(derived.analyseSpatialDistribution(true).ok());
  EXPECT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(ds(1).keptCount(), 1);
  EXPECT_EQ(ds(1).bigR, 0);
  EXPECT_FLOAT_EQ(ds(1).box.minX, 8.5f);  // the box of the one outline, for its picture
  EXPECT_EQ(w.results.spatialTable.cell(2, 1), earlier);
}

TEST_F(Distribution, ProximityRunsWithProgressAndPendingEvents) {
  lattice(w.sample.outlines1);
  w.sample.measuredArea1 = "81";
  calculation.calculate();
  w.results.calculateProximity = true;
  bool runningDuringEvents = false;
  host.duringPendingEvents = [&] { runningDuringEvents = session.running; };
  // Drops what Calculate itself reported, so the counts below belong to the next run alone.
  host.progressSeen.clear();
  host.pendingEventCalls = 0;
  EXPECT_TRUE(derived.analyseSpatialDistribution(false).ok());
  // 2000 passes: the first half at 10, the rest at 50.
  EXPECT_EQ(host.pendingEventCalls, 2000);
  EXPECT_EQ(count(10), 1000);
  EXPECT_EQ(count(50), 1000);
  EXPECT_TRUE(runningDuringEvents);
  EXPECT_FALSE(session.running);
  EXPECT_GT(ds(1).proximity, 1);  // a lattice is more regular than random circles
  EXPECT_EQ(w.results.spatialTable.cell(3, 1), formatFixed(ds(1).proximity, 3));
  EXPECT_EQ(w.results.spatialTable.cell(3, 3), "");

  lattice(w.sample.outlines2);
  w.sample.measuredArea2 = "81";
  calculation.calculate();
  host.progressSeen.clear();
  EXPECT_TRUE(derived.analyseSpatialDistribution(false).ok());
  EXPECT_EQ(count(10), 1000);
  // With two data sets the passes double to 4000, and half of them are reported at 30.
  EXPECT_EQ(count(30), 2000);
  EXPECT_EQ(count(50), 1000);
  EXPECT_EQ(w.results.spatialTable.cell(3, 3), formatFixed((ds(1).proximity + ds(2).proximity) * 0.5f, 3));
}

TEST_F(Distribution, EveryRunIsSeededAfresh) {
  lattice(w.sample.outlines1);
  w.sample.measuredArea1 = "81";
  w.results.calculateProximity = true;
  calculation.calculate();
  const float first = ds(1).proximity;
  // One circle of the simulation serves as a probe: its place shows whether the random sequence
  // was the same.
  const float firstX = ds(1).circles[7].x;
  EXPECT_TRUE(derived.analyseSpatialDistribution(false).ok());
  EXPECT_EQ(ds(1).proximity, first);  // the same tick count: the same run
  EXPECT_EQ(ds(1).circles[7].x, firstX);

  host.ticks += 1;
  EXPECT_TRUE(derived.analyseSpatialDistribution(false).ok());
  EXPECT_NE(ds(1).circles[7].x, firstX);

  // A fixed seed takes precedence over the tick count, which has moved on by 2 since the first
  // run.
  calc.fixedSeed = 12345;  // the tick count of the first runs
  host.ticks += 1;
  EXPECT_TRUE(derived.analyseSpatialDistribution(false).ok());
  EXPECT_EQ(ds(1).circles[7].x, firstX);
}

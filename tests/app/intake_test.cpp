/*
 * Runs the whole calculation on outlines and parameters given as text and checks what it accepts,
 * what it refuses and what it writes. Tests fill the grids through rows, set parameters in
 * w.sample and call run, which returns the texts shown by the host; an empty list means that
 * nothing was reported. The outcome is then read from calc, from the tables in w.results and from
 * the captions and current rows in w.input. The test of the parameter checks builds a new window,
 * host and Workbench for each case, so that no case sees the state of another.
 */
#include <gtest/gtest.h>

#include "app/scripted_host.hpp"
#include "app/workbench.hpp"
#include "calculation_fixture.hpp"
#include "core/messages.hpp"

using namespace app;
namespace msg = core::msg;

namespace {

struct Intake : test::CalculationFixture {
  std::vector<std::string> run() {
    calculation.calculate();
    return host.texts();
  }
};

}  // namespace

TEST_F(Intake, CountsPerIntervalAsNumbersPerArea) {
  rows(w.sample.outlines1, {{"0.05"}, {"2.3"}, {"1.2"}, {"1.3"}});
  EXPECT_TRUE(run().empty());
  const auto& t = calc.table;
  ASSERT_EQ(t.limitCount, 10);
  EXPECT_EQ(w.results.intervalTable.cell(1, 1), "2.51");
  EXPECT_EQ(w.results.intervalTable.cell(3, 1), "1.000");  // just below 1, shown with 3 decimals
  EXPECT_EQ(w.results.intervalTable.cell(1, 2), "1");
  EXPECT_EQ(w.results.intervalTable.cell(2, 2), "2");
  EXPECT_EQ(w.results.intervalTable.cell(9, 2), "1");
  EXPECT_EQ(w.results.intervalTable.cell(10, 2), "0");
  // Column 3 belongs to the second data set. Without one it stays empty, whereas an interval
  // without outlines in a data set that exists shows 0.
  EXPECT_TRUE(w.results.intervalTable.cell(1, 3).empty());
  EXPECT_DOUBLE_EQ(t.at(2).numberPerArea, 0.02);
  EXPECT_DOUBLE_EQ(t.at(2).observedNumberPerArea, 0.02);
  // Counting error: a count of 1 gives 0 and 2, a count of 4 gives 2 and 6.
  EXPECT_DOUBLE_EQ(t.lower[1].countDS1, 0);
  EXPECT_DOUBLE_EQ(t.upper[1].countDS1, 2);
  // The error of a count is its square root: 2 + 1.414 outlines on an area of 100.
  EXPECT_DOUBLE_EQ(t.upper[2].numberPerArea, (2 + std::sqrt(2.0)) / 100);
  EXPECT_EQ(w.input.pointCount1.caption, "4 points");
  EXPECT_EQ(w.input.pointCount2.caption, "No points");
}

TEST_F(Intake, TwoDataSetsAverageTheirNumbersPerArea) {
  rows(w.sample.outlines1, {{"1.5"}, {"1.5"}, {"0.5"}});
  rows(w.sample.outlines2, {{"1.5"}, {"0.5"}});
  w.sample.measuredArea2 = "50";
  w.sample.vesiclePercent = "20";  // effective areas 80 and 40
  EXPECT_TRUE(run().empty());
  const auto& t = calc.table;
  int big = core::intervalOfSize(t, 1.5);
  // The float is widened to double as in the expected results: 0.8f and the double 0.8 differ from
  // about the eighth decimal on, too much for EXPECT_DOUBLE_EQ.
  const double a1 = 100 * double{0.8f}, a2 = 50 * double{0.8f};  // the vesicle factor is single precision
  // Each data set is divided by its own effective area before the two are averaged: 2 / 80 and 1 /
  // 40 are both 0.025, and so is their mean. For the lower bound the single outline of set 2
  // counts as 1 - 1 = 0.
  EXPECT_DOUBLE_EQ(t.at(big).numberPerArea, (2 / a1 + 1 / a2) / 2);
  EXPECT_DOUBLE_EQ(t.lower[big].numberPerArea, ((2 - std::sqrt(2.0)) / a1 + 0 / a2) / 2);
  EXPECT_EQ(w.results.intervalTable.cell(big, 3), "1");
  EXPECT_EQ(w.input.pointCount2.caption, "2 points");
}

TEST_F(Intake, AGapEndsTheDataSet) {
  // The 2.5 after the empty length is a valid number and still does not count.
  rows(w.sample.outlines1, {{"1.5"}, {"0.5"}, {""}, {"2.5"}});
  run();
  EXPECT_EQ(calc.sample.dataSets[0].count, 2);
  EXPECT_EQ(w.input.pointCount1.caption, "2 points");
}

// Each case changes one small valid-looking sample and expects exactly one message, so the
// calculation has to stop at the first check that fails. A missing linear interval and one of 0
// have different messages, and an area for the second data set is asked for once that set has a
// first length. NaN is refused like any unreadable text, quoted with its trailing blank.
TEST_F(Intake, ParameterChecksStopInOrderWithTheirMessages) {
  struct Case {
    std::function<void(WindowState&)> setUp;
    std::string message;
  };
  const std::vector<Case> cases = {
      {[](WindowState& s) { s.sample.correctToPhaseAbundance = true; }, msg::NoPhaseAbundance},
      {[](WindowState& s) { s.sample.vesiclePercent = "99.2"; }, msg::VesiclePercent},
      {[](WindowState& s) { s.sample.outlines1.set(1, 1, ""); }, msg::NoLengthData},
      {[](WindowState& s) { s.sample.measurement = core::MeasurementType::BoxWidth; }, msg::NoWidthData},
      {[](WindowState& s) { s.sample.measurement = core::MeasurementType::BoxWidth; s.sample.dataPage = files::DataPage::SecondDataSet; }, msg::NoWidthData},
      {[](WindowState& s) { s.sample.scale = core::SizeScaleKind::Linear; s.sample.linearInterval = ""; }, msg::NoInterval},
      {[](WindowState& s) { s.sample.dimensions.set(3, 1, ""); }, msg::NoDimensions},
      {[](WindowState& s) { s.sample.dimensions.set(1, 1, "0"); }, msg::NoDimensions},
      {[](WindowState& s) { s.sample.measuredArea1 = "  "; }, msg::NoArea},
      {[](WindowState& s) { s.sample.measuredArea1 = "0"; }, msg::NoArea},
      {[](WindowState& s) { s.sample.measuredArea1 = "-5"; }, msg::NoArea},
      {[](WindowState& s) { s.sample.outlines2.set(1, 1, "1"); }, msg::NoArea2},
      {[](WindowState& s) { s.sample.outlines2.set(1, 1, "1"); s.sample.measuredArea2 = "-1"; }, msg::NoArea2},
      {[](WindowState& s) { s.sample.dataPage = files::DataPage::FrequencyData; }, msg::NoArea},
      {[](WindowState& s) { s.sample.vesiclePercent = "abc"; }, "'abc' is not a valid floating point value"},
      {[](WindowState& s) { s.sample.dimensions.set(2, 1, "x"); }, "'x' is not a valid floating point value"},
      {[](WindowState& s) { s.sample.vesiclePercent = "NaN"; }, "'NaN' is not a valid floating point value"},
      {[](WindowState& s) { s.sample.dimensions.set(3, 1, "NaN "); }, "'NaN ' is not a valid floating point value"},
      {[](WindowState& s) { s.sample.outlines1.set(2, 1, "0"); }, msg::IntersectionZero},
      {[](WindowState& s) { s.sample.outlines1.set(2, 1, "-1"); }, msg::IntersectionNegative},
      {[](WindowState& s) { s.sample.outlines1.set(1, 2, "1"); s.sample.outlines1.set(2, 2, "-1"); }, msg::IntersectionNegative},
      {[](WindowState& s) { s.sample.outlines2.set(1, 1, "1"); s.sample.outlines2.set(2, 1, "0"); s.sample.measuredArea2 = "5"; }, msg::IntersectionZero2},
      {[](WindowState& s) { s.sample.outlines2.set(1, 1, "1"); s.sample.outlines2.set(2, 1, "-3"); s.sample.measuredArea2 = "5"; }, msg::IntersectionNegative2},
      {[](WindowState& s) { s.sample.scale = core::SizeScaleKind::Custom; }, msg::NoCustomBins},
      {[](WindowState& s) { s.sample.scale = core::SizeScaleKind::Linear; s.sample.linearInterval = "0"; }, msg::LinearIntervalNotPositive},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    WindowState fresh;
    ScriptedHost freshHost;
    Workbench c{fresh, freshHost};
    fresh.sample.dimensions.set(2, 1, "2");
    fresh.sample.dimensions.set(3, 1, "4");
    fresh.sample.measuredArea1 = "100";
    fresh.sample.outlines1.set(1, 1, "1.5");
    fresh.sample.outlines1.set(2, 1, "0.5");
    cases[i].setUp(fresh);
    c.calculator().calculate();
    ASSERT_EQ(freshHost.messages.size(), 1u) << "case " << i;
    EXPECT_EQ(freshHost.messages[0].text, cases[i].message) << "case " << i;
    EXPECT_FALSE(c.calculation().calculationCompleted) << "case " << i;
    // A refused calculation leaves early, and on that way out too the busy state and the progress
    // display have to be off again.
    EXPECT_FALSE(freshHost.busy);
    EXPECT_FALSE(fresh.toolbar.progressVisible);
  }
}

TEST_F(Intake, ZeroLengthMakesItsRowCurrentAndIsAPlainMessage) {
  rows(w.sample.outlines1, {{"1.5"}, {"0.5"}, {"0"}});
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Message);
  // The current row uses the grid's own count, in which the captions are row 0, so the third
  // outline is row 3.
  EXPECT_EQ(w.input.outlines1Row, 3);
}

TEST_F(Intake, UnreadableCellQuotesTheRow) {
  // The width in the first row makes Width a column in use, so the empty one in the second row
  // cannot be read as a number. The message quotes that row, and its blank cells keep their
  // separators.
  rows(w.sample.outlines1, {{"1.5", "1"}, {"0.5", ""}});
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(host.messages[0].text, std::string(msg::ConversionProblem) + "\r\n0.5, , , , , ");
}

// Row 1 alone decides whether the second data set exists; a length further down does not bring it
// in, and no message is shown.
TEST_F(Intake, DataSetTwoNeedsNonBlankFirstLength) {
  rows(w.sample.outlines1, {{"1.5"}, {"0.5"}});
  w.sample.outlines2.set(2, 1, "1.0");  // row 1 empty: ignored
  EXPECT_TRUE(run().empty());
  EXPECT_FALSE(calc.sample.dataSets[1].present);
  EXPECT_EQ(w.input.pointCount2.caption, "No points");
}

TEST_F(Intake, WidthMeasureReadsTheWidthColumn) {
  w.sample.measurement = core::MeasurementType::BoxWidth;
  // With the width as the measure, the empty width in row 3 ends the data set although that row
  // has a length. The width 1.5 falls in the first interval because it is the largest size read;
  // had the lengths been read, larger sizes would come before it.
  rows(w.sample.outlines1, {{"3", "1.5"}, {"2", "0.5"}, {"4", ""}});
  EXPECT_TRUE(run().empty());
  EXPECT_EQ(calc.sample.dataSets[0].count, 2);
  EXPECT_EQ(core::intervalOfSize(calc.table, 1.5), 1);
}

TEST_F(Intake, TooManyBinsAreCutDownAndTheCalculateGoesOn) {
  w.sample.scale = core::SizeScaleKind::Linear;
  // Going from 1.5 down to 0.5 in steps of 0.01 takes at least 100 intervals, more than the 49
  // kept. Steps of 0.1 fit, and the second run must then clear the flag that the first one set.
  w.sample.linearInterval = "0.01";
  rows(w.sample.outlines1, {{"1.5"}, {"0.5"}});
  run();
  EXPECT_TRUE(calc.intervalsCutDown);  // a warning with the results, not a box that stops the window
  EXPECT_EQ(calc.table.limitCount, 49);

  w.sample.linearInterval = "0.1";
  run();
  EXPECT_FALSE(calc.intervalsCutDown);
}

TEST_F(Intake, AFullGridIsNotReadPastItsEnd) {
  // With these rows filled there is no empty length to end the data set, so the reading has to
  // stop at the grid's row count.
  for (int r = 1; r <= 20001; ++r) w.sample.outlines1.set(r, 1, "1.5");
  run();
  EXPECT_EQ(calc.sample.dataSets[0].count, 20001);
  EXPECT_EQ(w.input.pointCount1.caption, "20001 points");
}

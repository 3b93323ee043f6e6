#include <gtest/gtest.h>

#include "app/main_controller.hpp"
#include "app/scripted_host.hpp"
#include "core/messages.hpp"

using namespace app;
namespace msg = core::msg;

namespace {

struct Intake : ::testing::Test {
  WindowState w;
  ScriptedHost host;
  MainController controller{w, host};

  Intake() {
    w.sample.dimensions.set(2, 1, "2");
    w.sample.dimensions.set(3, 1, "4");
    w.sample.measuredArea1 = "100";
  }
  void rows(TextGrid& grid, const std::vector<std::vector<std::string>>& values) {
    for (size_t r = 0; r < values.size(); ++r) grid.setRow(static_cast<int>(r) + 1, values[r], 1);
  }
  std::vector<std::string> run() {
    controller.CPDClick();
    return host.texts();
  }
};

}  // namespace

TEST_F(Intake, CountsPerIntervalAsNumbersPerArea) {
  rows(w.sample.outlines1, {{"0.05"}, {"2.3"}, {"1.2"}, {"1.3"}});
  EXPECT_TRUE(run().empty());
  const auto& t = controller.calc.table;
  ASSERT_EQ(t.N, 10);
  EXPECT_EQ(w.results.intervalTable.cell(1, 1), "2.51");
  EXPECT_EQ(w.results.intervalTable.cell(3, 1), "1.000");  // just below 1, shown with 3 decimals
  EXPECT_EQ(w.results.intervalTable.cell(1, 2), "1");
  EXPECT_EQ(w.results.intervalTable.cell(2, 2), "2");
  EXPECT_EQ(w.results.intervalTable.cell(9, 2), "1");
  EXPECT_EQ(w.results.intervalTable.cell(10, 2), "0");
  EXPECT_TRUE(w.results.intervalTable.cell(1, 3).empty());
  EXPECT_DOUBLE_EQ(t.at(2).numberPerArea, 0.02);
  EXPECT_DOUBLE_EQ(t.at(2).observedNumberPerArea, 0.02);
  // Counting error: a count of 1 gives 0 and 2, a count of 4 gives 2 and 6.
  EXPECT_DOUBLE_EQ(t.lower[1].countDS1, 0);
  EXPECT_DOUBLE_EQ(t.upper[1].countDS1, 2);
  EXPECT_DOUBLE_EQ(t.upper[2].numberPerArea, (2 + std::sqrt(2.0)) / 100);
  EXPECT_EQ(w.input.pointCount1.caption, "4 points");
  EXPECT_EQ(w.input.pointCount2.caption, "No points");
  EXPECT_TRUE(controller.calc.intakeComplete);
}

TEST_F(Intake, TwoDataSetsAverageTheirNumbersPerArea) {
  rows(w.sample.outlines1, {{"1.5"}, {"1.5"}, {"0.5"}});
  rows(w.sample.outlines2, {{"1.5"}, {"0.5"}});
  w.sample.measuredArea2 = "50";
  w.sample.vesiclePercent = "20";  // effective areas 80 and 40
  EXPECT_TRUE(run().empty());
  const auto& t = controller.calc.table;
  int big = core::intervalOfSize(t, 1.5);
  const double a1 = 100 * double{0.8f}, a2 = 50 * double{0.8f};  // the vesicle factor is single precision
  EXPECT_DOUBLE_EQ(t.at(big).numberPerArea, (2 / a1 + 1 / a2) / 2);
  EXPECT_DOUBLE_EQ(t.lower[big].numberPerArea, ((2 - std::sqrt(2.0)) / a1 + 0 / a2) / 2);
  EXPECT_EQ(w.results.intervalTable.cell(big, 3), "1");
  EXPECT_EQ(w.input.pointCount2.caption, "2 points");
}

TEST_F(Intake, AGapEndsTheDataSet) {
  rows(w.sample.outlines1, {{"1.5"}, {"0.5"}, {""}, {"2.5"}});
  run();
  EXPECT_EQ(controller.calc.sample.dataSets[0].count, 2);
  EXPECT_EQ(w.input.pointCount1.caption, "2 points");
}

TEST_F(Intake, ParameterChecksStopInOrderWithTheirMessages) {
  struct Case {
    std::function<void(WindowState&)> setUp;
    std::string message;
  };
  const std::vector<Case> cases = {
      {[](WindowState& s) { s.correctToPhaseAbundance = true; }, msg::NoPhaseAbundance},
      {[](WindowState& s) { s.vesiclePercent = "99.2"; }, msg::VesiclePercent},
      {[](WindowState& s) { s.outlines1.set(1, 1, ""); }, msg::NoLengthData},
      {[](WindowState& s) { s.measurement = 1; }, msg::NoWidthData},
      {[](WindowState& s) { s.measurement = 1; s.dataPage = files::DataPage::SecondDataSet; }, msg::NoWidthData},
      {[](WindowState& s) { s.scale = 2; s.linearInterval = ""; }, msg::NoInterval},
      {[](WindowState& s) { s.dimensions.set(3, 1, ""); }, msg::NoDimensions},
      {[](WindowState& s) { s.dimensions.set(1, 1, "0"); }, msg::NoDimensions},
      {[](WindowState& s) { s.measuredArea1 = "  "; }, msg::NoArea},
      {[](WindowState& s) { s.measuredArea1 = "0"; }, msg::NoArea},
      {[](WindowState& s) { s.measuredArea1 = "-5"; }, msg::NoArea},
      {[](WindowState& s) { s.outlines2.set(1, 1, "1"); }, msg::NoArea2},
      {[](WindowState& s) { s.outlines2.set(1, 1, "1"); s.measuredArea2 = "-1"; }, msg::NoArea2},
      {[](WindowState& s) { s.dataPage = files::DataPage::FrequencyData; }, msg::NoArea},
      {[](WindowState& s) { s.vesiclePercent = "abc"; }, "'abc' is not a valid floating point value"},
      {[](WindowState& s) { s.dimensions.set(2, 1, "x"); }, "'x' is not a valid floating point value"},
      {[](WindowState& s) { s.outlines1.set(2, 1, "0"); }, msg::IntersectionZero},
      {[](WindowState& s) { s.outlines1.set(2, 1, "-1"); }, msg::IntersectionNegative},
      {[](WindowState& s) { s.outlines1.set(1, 2, "1"); s.outlines1.set(2, 2, "-1"); }, msg::IntersectionNegative},
      {[](WindowState& s) { s.outlines2.set(1, 1, "1"); s.outlines2.set(2, 1, "0"); s.measuredArea2 = "5"; }, msg::IntersectionZero2},
      {[](WindowState& s) { s.outlines2.set(1, 1, "1"); s.outlines2.set(2, 1, "-3"); s.measuredArea2 = "5"; }, msg::IntersectionNegative2},
      {[](WindowState& s) { s.scale = 3; }, msg::NoCustomBins},
      {[](WindowState& s) { s.scale = 2; s.linearInterval = "0"; }, msg::LinearIntervalNotPositive},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    WindowState fresh;
    ScriptedHost freshHost;
    MainController c{fresh, freshHost};
    fresh.dimensions.set(2, 1, "2");
    fresh.dimensions.set(3, 1, "4");
    fresh.measuredArea1 = "100";
    fresh.outlines1.set(1, 1, "1.5");
    fresh.outlines1.set(2, 1, "0.5");
    cases[i].setUp(fresh);
    c.CPDClick();
    ASSERT_EQ(freshHost.messages.size(), 1u) << "case " << i;
    EXPECT_EQ(freshHost.messages[0].text, cases[i].message) << "case " << i;
    EXPECT_FALSE(c.calc.intakeComplete) << "case " << i;
    EXPECT_FALSE(freshHost.busy);
    EXPECT_FALSE(fresh.progressVisible);
  }
}

TEST_F(Intake, ZeroLengthMakesItsRowCurrentAndIsAPlainMessage) {
  rows(w.sample.outlines1, {{"1.5"}, {"0.5"}, {"0"}});
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Message);
  EXPECT_EQ(w.input.outlines1Row, 3);
}

TEST_F(Intake, UnreadableCellQuotesTheRow) {
  rows(w.sample.outlines1, {{"1.5", "1"}, {"0.5", ""}});
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(host.messages[0].text, std::string(msg::ConversionProblem) + "\r\n0.5, , , , , ");
}

TEST_F(Intake, DataSetTwoNeedsNonBlankFirstLength) {
  rows(w.sample.outlines1, {{"1.5"}, {"0.5"}});
  w.sample.outlines2.set(2, 1, "1.0");  // row 1 empty: ignored
  EXPECT_TRUE(run().empty());
  EXPECT_FALSE(controller.calc.sample.dataSets[1].present);
  EXPECT_EQ(w.input.pointCount2.caption, "No points");
}

TEST_F(Intake, WidthMeasureReadsTheWidthColumn) {
  w.sample.measurement = 1;
  rows(w.sample.outlines1, {{"3", "1.5"}, {"2", "0.5"}, {"4", ""}});
  EXPECT_TRUE(run().empty());
  EXPECT_EQ(controller.calc.sample.dataSets[0].count, 2);
  EXPECT_EQ(core::intervalOfSize(controller.calc.table, 1.5), 1);
}

TEST_F(Intake, TooManyBinsWarnsAndGoesOn) {
  w.sample.scale = 2;
  w.sample.linearInterval = "0.01";
  rows(w.sample.outlines1, {{"1.5"}, {"0.5"}});
  auto texts = run();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], msg::TooManyBins);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(controller.calc.table.N, 49);
}

TEST_F(Intake, AFullGridIsNotReadPastItsEnd) {
  for (int r = 1; r <= 20001; ++r) w.sample.outlines1.set(r, 1, "1.5");
  run();
  EXPECT_EQ(controller.calc.sample.dataSets[0].count, 20001);
  EXPECT_EQ(w.input.pointCount1.caption, "20001 points");
}

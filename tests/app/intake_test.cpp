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
    w.Model_Dim.set(2, 1, "2");
    w.Model_Dim.set(3, 1, "4");
    w.AreaMM = "100";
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
  rows(w.lengths, {{"0.05"}, {"2.3"}, {"1.2"}, {"1.3"}});
  EXPECT_TRUE(run().empty());
  const auto& t = controller.calc.table;
  ASSERT_EQ(t.N, 10);
  EXPECT_EQ(w.CSDData.cell(1, 1), "2.51");
  EXPECT_EQ(w.CSDData.cell(3, 1), "1.000");  // just below 1, shown with 3 decimals
  EXPECT_EQ(w.CSDData.cell(1, 2), "1");
  EXPECT_EQ(w.CSDData.cell(2, 2), "2");
  EXPECT_EQ(w.CSDData.cell(9, 2), "1");
  EXPECT_EQ(w.CSDData.cell(10, 2), "0");
  EXPECT_TRUE(w.CSDData.cell(1, 3).empty());
  EXPECT_DOUBLE_EQ(t.at(2).numberPerArea, 0.02);
  EXPECT_DOUBLE_EQ(t.at(2).observedNumberPerArea, 0.02);
  // Counting error: a count of 1 gives 0 and 2, a count of 4 gives 2 and 6.
  EXPECT_DOUBLE_EQ(t.lower[1].countDS1, 0);
  EXPECT_DOUBLE_EQ(t.upper[1].countDS1, 2);
  EXPECT_DOUBLE_EQ(t.upper[2].numberPerArea, (2 + std::sqrt(2.0)) / 100);
  EXPECT_EQ(w.Numpoint.caption, "4 points");
  EXPECT_EQ(w.numpoint2.caption, "No points");
  EXPECT_TRUE(controller.calc.intakeComplete);
}

TEST_F(Intake, TwoDataSetsAverageTheirNumbersPerArea) {
  rows(w.lengths, {{"1.5"}, {"1.5"}, {"0.5"}});
  rows(w.lengths2, {{"1.5"}, {"0.5"}});
  w.areamm2 = "50";
  w.vesicle_percent = "20";  // effective areas 80 and 40
  EXPECT_TRUE(run().empty());
  const auto& t = controller.calc.table;
  int big = core::intervalOfSize(t, 1.5);
  const double a1 = 100 * double{0.8f}, a2 = 50 * double{0.8f};  // the vesicle factor is single precision
  EXPECT_DOUBLE_EQ(t.at(big).numberPerArea, (2 / a1 + 1 / a2) / 2);
  EXPECT_DOUBLE_EQ(t.lower[big].numberPerArea, ((2 - std::sqrt(2.0)) / a1 + 0 / a2) / 2);
  EXPECT_EQ(w.CSDData.cell(big, 3), "1");
  EXPECT_EQ(w.numpoint2.caption, "2 points");
}

TEST_F(Intake, AGapEndsTheDataSet) {
  rows(w.lengths, {{"1.5"}, {"0.5"}, {""}, {"2.5"}});
  run();
  EXPECT_EQ(controller.calc.sample.dataSets[0].count, 2);
  EXPECT_EQ(w.Numpoint.caption, "2 points");
}

TEST_F(Intake, ParameterChecksStopInOrderWithTheirMessages) {
  struct Case {
    std::function<void(WindowState&)> setUp;
    std::string message;
  };
  const std::vector<Case> cases = {
      {[](WindowState& s) { s.vpa_correct = true; }, msg::NoPhaseAbundance},
      {[](WindowState& s) { s.vesicle_percent = "99.2"; }, msg::VesiclePercent},
      {[](WindowState& s) { s.lengths.set(1, 1, ""); }, msg::NoLengthData},
      {[](WindowState& s) { s.Measurement = 1; }, msg::NoWidthData},
      {[](WindowState& s) { s.Measurement = 1; s.rawfreq = PageRawDS2; }, msg::NoWidthData},
      {[](WindowState& s) { s.scale_choice = 2; s.int_box = ""; }, msg::NoInterval},
      {[](WindowState& s) { s.Model_Dim.set(3, 1, ""); }, msg::NoDimensions},
      {[](WindowState& s) { s.Model_Dim.set(1, 1, "0"); }, msg::NoDimensions},
      {[](WindowState& s) { s.AreaMM = "  "; }, msg::NoArea},
      {[](WindowState& s) { s.AreaMM = "0"; }, msg::NoArea},
      {[](WindowState& s) { s.AreaMM = "-5"; }, msg::NoArea},
      {[](WindowState& s) { s.lengths2.set(1, 1, "1"); }, msg::NoArea2},
      {[](WindowState& s) { s.lengths2.set(1, 1, "1"); s.areamm2 = "-1"; }, msg::NoArea2},
      {[](WindowState& s) { s.rawfreq = PageFrequency; }, msg::NoArea},
      {[](WindowState& s) { s.vesicle_percent = "abc"; }, "'abc' is not a valid floating point value"},
      {[](WindowState& s) { s.Model_Dim.set(2, 1, "x"); }, "'x' is not a valid floating point value"},
      {[](WindowState& s) { s.lengths.set(2, 1, "0"); }, msg::IntersectionZero},
      {[](WindowState& s) { s.lengths.set(2, 1, "-1"); }, msg::IntersectionNegative},
      {[](WindowState& s) { s.lengths.set(1, 2, "1"); s.lengths.set(2, 2, "-1"); }, msg::IntersectionNegative},
      {[](WindowState& s) { s.lengths2.set(1, 1, "1"); s.lengths2.set(2, 1, "0"); s.areamm2 = "5"; }, msg::IntersectionZero2},
      {[](WindowState& s) { s.lengths2.set(1, 1, "1"); s.lengths2.set(2, 1, "-3"); s.areamm2 = "5"; }, msg::IntersectionNegative2},
      {[](WindowState& s) { s.scale_choice = 3; }, msg::NoCustomBins},
      {[](WindowState& s) { s.scale_choice = 2; s.int_box = "0"; }, msg::LinearIntervalNotPositive},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    WindowState fresh;
    ScriptedHost freshHost;
    MainController c{fresh, freshHost};
    fresh.Model_Dim.set(2, 1, "2");
    fresh.Model_Dim.set(3, 1, "4");
    fresh.AreaMM = "100";
    fresh.lengths.set(1, 1, "1.5");
    fresh.lengths.set(2, 1, "0.5");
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
  rows(w.lengths, {{"1.5"}, {"0.5"}, {"0"}});
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Message);
  EXPECT_EQ(w.lengthsRow, 3);
}

TEST_F(Intake, UnreadableCellQuotesTheRow) {
  rows(w.lengths, {{"1.5", "1"}, {"0.5", ""}});
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(host.messages[0].text, std::string(msg::ConversionProblem) + "\r\n0.5, , , , , ");
}

TEST_F(Intake, DataSetTwoNeedsNonBlankFirstLength) {
  rows(w.lengths, {{"1.5"}, {"0.5"}});
  w.lengths2.set(2, 1, "1.0");  // row 1 empty: ignored
  EXPECT_TRUE(run().empty());
  EXPECT_FALSE(controller.calc.sample.dataSets[1].present);
  EXPECT_EQ(w.numpoint2.caption, "No points");
}

TEST_F(Intake, WidthMeasureReadsTheWidthColumn) {
  w.Measurement = 1;
  rows(w.lengths, {{"3", "1.5"}, {"2", "0.5"}, {"4", ""}});
  EXPECT_TRUE(run().empty());
  EXPECT_EQ(controller.calc.sample.dataSets[0].count, 2);
  EXPECT_EQ(core::intervalOfSize(controller.calc.table, 1.5), 1);
}

TEST_F(Intake, TooManyBinsWarnsAndGoesOn) {
  w.scale_choice = 2;
  w.int_box = "0.01";
  rows(w.lengths, {{"1.5"}, {"0.5"}});
  auto texts = run();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], msg::TooManyBins);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(controller.calc.table.N, 49);
}

TEST_F(Intake, AFullGridIsNotReadPastItsEnd) {
  for (int r = 1; r <= 20001; ++r) w.lengths.set(r, 1, "1.5");
  run();
  EXPECT_EQ(controller.calc.sample.dataSets[0].count, 20001);
  EXPECT_EQ(w.Numpoint.caption, "20001 points");
}

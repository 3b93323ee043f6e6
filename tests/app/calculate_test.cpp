#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "app/main_controller.hpp"
#include "app/scripted_host.hpp"
#include "core/messages.hpp"

using namespace app;

namespace {

// A sample whose sizes fall off exponentially, measured as Box Length on a 1:1:1 block.
struct Calculate : ::testing::Test {
  WindowState w;
  ScriptedHost host;
  MainController c{w, host};

  Calculate() {
    c.calc.fixedSeed = 7;
    w.Model_Dim.set(2, 1, "1");
    w.Model_Dim.set(3, 1, "1");
    w.AreaMM = "1000";
    const double sizes[] = {3.1, 2.2, 1.9, 1.7, 1.4, 1.3, 1.2, 1.1, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7, 0.66, 0.62,
                            0.6, 0.55, 0.5, 0.48, 0.45, 0.42, 0.4, 0.38, 0.35, 0.33, 0.3, 0.28, 0.26, 0.25};
    int row = 1;
    for (double size : sizes)
      for (int copy = 0; copy < 3; ++copy) w.lengths.set(row++, 1, std::to_string(size * (1 + copy * 0.01)));
  }
  void enterFrequencyData(const std::vector<std::array<const char*, 2>>& rows) {
    w.rawfreq = PageFrequency;
    w.area_freq = "10";
    for (size_t r = 0; r < rows.size(); ++r) w.freq_data.setRow(static_cast<int>(r + 1), {rows[r][0], rows[r][1]});
  }
  int selectedCount() const {
    int n = 0;
    for (int r = 1; r <= 50; ++r) n += w.CSDData.cell(r, 5) == "1";
    return n;
  }
};

}  // namespace

TEST_F(Calculate, RawDataRunsToTheResultsPage) {
  c.CPDClick();
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_TRUE(c.calc.calculationCompleted);
  EXPECT_EQ(w.PageControl1, PageResults);
  EXPECT_GT(selectedCount(), 2);
  EXPECT_FALSE(w.ResultsGrid.cell(1, 1).empty());
  EXPECT_FALSE(w.ResultsGrid.cell(1, 2).empty());  // error columns with page "Raw Data - DS 1"
  EXPECT_FALSE(w.paramgrid.cell(1, 1).empty());
  EXPECT_FALSE(w.regress_table.cell(1, 1).empty());
  EXPECT_EQ(w.CSDData.cell(1, 4), "0.00");  // nothing above the largest interval
  EXPECT_EQ(c.calc.lastIntervalCaptions[0], w.CSDData.cell(1, 1));
  EXPECT_FALSE(w.progressVisible);
  EXPECT_EQ(host.progressSeen.back(), 100);
  EXPECT_GT(host.pendingEventCalls, c.calc.table.N - 1);
}

TEST_F(Calculate, SameSeedSameResults) {
  c.CPDClick();
  TextGrid first = w.ResultsGrid;
  c.CPDClick();
  EXPECT_EQ(first, w.ResultsGrid);
}

TEST_F(Calculate, ErrorVariantsOnlyWithTheFirstRawPage) {
  w.rawfreq = PageRawDS2;
  c.CPDClick();
  EXPECT_TRUE(c.calc.calculationCompleted);
  EXPECT_FALSE(w.ResultsGrid.cell(1, 1).empty());
  EXPECT_TRUE(w.ResultsGrid.cell(1, 2).empty());
  EXPECT_TRUE(w.ResultsGrid.cell(1, 3).empty());
  EXPECT_TRUE(w.PD_Table.cell(1, 2).empty());
  EXPECT_TRUE(w.paramgrid.cell(2, 2).empty());
}

TEST_F(Calculate, FrequencyData) {
  enterFrequencyData({{"4", "2"}, {"2", "6"}, {"1", "9"}, {"0.5", ""}});
  c.CPDClick();
  EXPECT_TRUE(c.calc.calculationCompleted);
  EXPECT_EQ(w.CSDData.cell(1, 1), "4");
  EXPECT_EQ(w.CSDData.cell(2, 2), "0.6");
  EXPECT_DOUBLE_EQ(c.calc.table.at(3).numberPerArea, 0.9);
  EXPECT_TRUE(w.ResultsGrid.cell(1, 2).empty());

  w.freq_data.set(4, 1, "1");  // the smallest interval holds crystals
  host.messages.clear();
  c.CPDClick();
  ASSERT_EQ(host.texts().size(), 1u);
  EXPECT_EQ(host.texts()[0], core::msg::SmallestIntervalEmpty);
}

TEST_F(Calculate, DeselectingTheLargestIntervalMovesTheWindowAMiddleOneDoesNot) {
  c.CPDClick();
  ASSERT_TRUE(c.calc.calculationCompleted);
  int first = 1;
  while (w.CSDData.cell(first, 5) != "1") ++first;
  float upperBefore = c.calc.sizeWindow.upper;
  EXPECT_EQ(upperBefore, 1.0e11f);

  w.CSDData.set(first + 2, 5, "0");
  c.CSDDataCheckboxToggled(5, first + 2, false);
  EXPECT_EQ(w.data_mode.caption, "Checked intervals only");
  // The window comes from the limits as CSDData shows them.
  EXPECT_FLOAT_EQ(c.calc.sizeWindow.upper, std::stof(w.CSDData.cell(first, 1)));
  EXPECT_TRUE(w.ResultsGrid.cell(first + 2, 1).empty());

  c.CSDDataCheckboxToggled(5, first, false);
  EXPECT_FLOAT_EQ(c.calc.sizeWindow.upper, std::stof(w.CSDData.cell(first + 1, 1)));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Calculate, ASelectionWithoutIntervalIsRefused) {
  c.CPDClick();
  TextGrid results = w.ResultsGrid;
  c.CSDDataCheckboxToggled(5, 50, true);  // a row past the last interval
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(w.ResultsGrid, results);
  for (int r = 1; r <= 50; ++r) w.CSDData.set(r, 5, "0");
  c.CSDDataCheckboxToggled(5, 1, false);
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(w.ResultsGrid, results);
}

TEST_F(Calculate, PhaseAbundanceScalesSizes) {
  c.CPDClick();
  std::string mid = w.ResultsGrid.cell(1, 0);
  w.vpa_correct = true;
  w.vpa_box = "5";
  c.CPDClick();
  EXPECT_NE(c.calc.f, 1.0f);
  EXPECT_NE(w.ResultsGrid.cell(1, 0), mid);
  // The volume of the selected intervals now matches the target to within the 0.33 exponent.
  EXPECT_NEAR(std::stod(w.paramgrid.cell(2, 1)), 5.0, 1.0);
}

TEST_F(Calculate, AreaPercentageFromTheOutlineAreas) {
  for (int r = 1; r <= 90; ++r) w.lengths.set(r, 3, "2");
  c.CPDClick();
  EXPECT_EQ(w.paramgrid.cell(0, 1), "18");  // 90 * 2 * 100 / 1000
  EXPECT_EQ(w.dist_grid.cell(1, 1), "18");
}

TEST_F(Calculate, CannotBeStartedAgainWhileRunning) {
  c.calc.running = true;
  c.CPDClick();
  EXPECT_FALSE(c.calc.calculationCompleted);
  EXPECT_TRUE(w.CSDData.cell(1, 1).empty());
}

TEST_F(Calculate, AfterClearASelectClickHasNothingToRederive) {
  c.CPDClick();
  c.ClearButMainClick();
  c.CSDDataCheckboxToggled(5, 1, true);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(w.ResultsGrid.cell(1, 0).empty());
}

TEST_F(Calculate, PhaseAbundanceWithoutSelectedVolumeStopsAndKeepsTheResults) {
  w.vpa_correct = true;
  w.vpa_box = "5";
  w.scale_choice = 3;  // the largest interval, 5 to 10, holds no crystal
  w.custom.setRow(1, {"10"});
  w.custom.setRow(2, {"5"});
  w.custom.setRow(3, {"1"});
  w.custom.setRow(4, {"0.2"});
  c.CPDClick();
  ASSERT_TRUE(c.calc.calculationCompleted);
  TextGrid results = w.ResultsGrid;
  // Leave only the empty interval selected: no volume to scale.
  for (int r = 1; r <= 50; ++r) w.CSDData.set(r, 5, "0");
  c.CSDDataCheckboxToggled(5, 1, true);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(w.ResultsGrid, results);
}

TEST_F(Calculate, FullKernelFillsTheSameResults) {
  c.CPDClick();
  const core::IntervalTable standard = c.calc.table;
  w.CorrectionMethod = static_cast<int>(core::CorrectionKind::FullKernel);
  c.CPDClick();
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  ASSERT_TRUE(c.calc.calculationCompleted);
  EXPECT_EQ(w.PageControl1, PageResults);
  EXPECT_GT(selectedCount(), 2);
  const core::IntervalTable& t = c.calc.table;
  int differing = 0;
  for (int i = 1; i < t.N; ++i) {
    if (w.CSDData.cell(i, 5) != "1") continue;
    SCOPED_TRACE(i);
    EXPECT_FALSE(w.ResultsGrid.cell(i, 1).empty());
    EXPECT_FALSE(w.ResultsGrid.cell(i, 2).empty());
    EXPECT_NE(w.ResultsGrid.cell(i, 2), "-Infinity");  // selected: N_V above its error
    differing += t.at(i).numberPerVolume != standard.at(i).numberPerVolume;
    // Volumes come from the class's mean cube, not from the cube of the mid size.
    const double midCube = c.calc.volumeFactor * std::pow(t.at(i).midSize * c.calc.sizeFactor, 3);
    EXPECT_NE(t.at(i).volumeFraction, midCube * t.at(i).numberPerVolume);
  }
  EXPECT_GT(differing, 0);
  EXPECT_FALSE(w.paramgrid.cell(1, 1).empty());
  EXPECT_FALSE(w.regress_table.cell(1, 1).empty());
  EXPECT_FALSE(w.progressVisible);
}

TEST_F(Calculate, FullKernelRefusesNegativeFrequencyData) {
  w.CorrectionMethod = static_cast<int>(core::CorrectionKind::FullKernel);
  enterFrequencyData({{"4", "2"}, {"2", "-6"}, {"1", "9"}, {"0.5", ""}});
  c.CPDClick();
  EXPECT_FALSE(c.calc.calculationCompleted);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], (RecordedMessage{MessageKind::Error, "The full-kernel correction needs numbers per area of 0 or more"}));
  EXPECT_FALSE(w.progressVisible);
}

TEST_F(Calculate, TheCorrectionMethodIsPartOfTheSample) {
  EXPECT_EQ(w.CorrectionMethod, static_cast<int>(core::CorrectionKind::Standard));
  w.CorrectionMethod = static_cast<int>(core::CorrectionKind::FullKernel);
  c.CorrectionMethodChange();
  EXPECT_TRUE(w.modified);
  c.ClearButMainClick();
  EXPECT_EQ(w.CorrectionMethod, static_cast<int>(core::CorrectionKind::Standard));
}

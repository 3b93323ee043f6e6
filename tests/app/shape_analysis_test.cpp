#include <gtest/gtest.h>

#include "calculation_fixture.hpp"

namespace {

struct ShapeAnalysis : test::CalculationFixture {
  // Every model section with width/length 0.5, in place of the model of the last Calculate.
  void uniformModel() {
    for (core::ModelSample& s : controller.calc.model.samples) s = {.normalisedLength = 1, .widthOverS = 1, .widthOverLength = 0.5f};
  }
};

}  // namespace

TEST_F(ShapeAnalysis, FillsTheTableAndTheCurves) {
  rows(w.lengths, {{"2", "1"}, {"1", "0.25"}});
  controller.CPDClick();
  uniformModel();
  w.smoothing = 0;
  controller.ShowShapeAnalysis();
  EXPECT_EQ(w.wid_len_table.cell(11, 0), "0.50");
  EXPECT_EQ(w.wid_len_table.cell(11, 1), "1");
  EXPECT_EQ(w.wid_len_table.cell(11, 2), "20000");
  EXPECT_EQ(w.wid_len_table.cell(6, 1), "1");
  EXPECT_TRUE(w.charts.wl_markers);
  EXPECT_EQ(w.charts.wl_chart_sample_series.points.size(), 20u);
  EXPECT_EQ(w.charts.len_vs_wl_series1.points.size(), 2u);
  EXPECT_TRUE(w.charts.len_vs_wl_Series2.points.empty());

  w.smoothing = 0.04;
  controller.ShowShapeAnalysis();
  EXPECT_FALSE(w.charts.wl_markers);
  EXPECT_EQ(w.charts.wl_chart_model_series.points.size(), 101u);
}

TEST_F(ShapeAnalysis, WithoutWidthsThePageKeepsWhatItShows) {
  rows(w.lengths, {{"2", "1"}});
  controller.CPDClick();
  controller.ShowShapeAnalysis();
  rows(w.lengths, {{"2", ""}});
  controller.CPDClick();
  controller.ShowShapeAnalysis();
  EXPECT_EQ(w.wid_len_table.cell(11, 1), "1");
  EXPECT_EQ(w.charts.len_vs_wl_series1.points.size(), 1u);
}

TEST_F(ShapeAnalysis, AltMPutsTheModelSectionsOnTheClipboard) {
  w.decimalSeparator = ',';
  uniformModel();
  controller.calc.model.samples.resize(2);
  controller.calc.model.samples[1].normalisedLength = 0;
  host.clipboard = "before";
  for (auto [alt, key] : {std::pair{false, 'M'}, {true, 'N'}}) {
    controller.wid_len_tableKeyDown(alt, key);
    EXPECT_EQ(host.clipboard, "before");
  }
  controller.wid_len_tableKeyDown(true, 'm');
  EXPECT_EQ(host.clipboard,
            "Intersection Length / Intermediate, Inter Width / Short, Width/Length for model\r\n"
            "1,000000\t1,000000\t1,000000\r\n");
}

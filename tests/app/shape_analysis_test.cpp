/*
 * Checks what the shape analysis puts on the results page: the table and curves of width/length
 * ratios, the plots of length against ratio, and the model sections copied as text. Outlines typed
 * into w.sample reach the page through a Calculate, which leaves its data and model in calc. The
 * analysis then reads calc together with the smoothing in w.results, so a test can replace the
 * model or the smoothing in between and run derived.analyseShape() again without a new Calculate.
 */
#include <gtest/gtest.h>

#include "calculation_fixture.hpp"

namespace {

struct ShapeAnalysis : test::CalculationFixture {
  // Every model section with width/length 0.5, in place of the model of the last Calculate.
  void uniformModel() {
    for (core::ModelSample& s : calc.model.samples) s = {.normalisedLength = 1, .widthOverS = 1, .widthOverLength = 0.5f};
  }
};

std::vector<double> ys(const core::LineSeries& series) {
  std::vector<double> values;
  for (const core::SeriesPoint& p : series.points) values.push_back(p.y);
  return values;
}

}  // namespace

TEST_F(ShapeAnalysis, FillsTheTableAndTheCurves) {
  // The ratios are 1 / 2 = 0.5 and 0.25 / 1 = 0.25, which are counted in rows 11 and 6. All 20000
  // sections of the uniform model fall into row 11 with the first outline.
  rows(w.sample.outlines1, {{"2", "1"}, {"1", "0.25"}});
  calculation.calculate();
  uniformModel();
  // Without smoothing the curves are 20 separate points drawn with markers; with 0.04 below they
  // become lines of 101 points without markers.
  w.results.smoothing = 0;
  derived.analyseShape();
  EXPECT_EQ(w.results.widthLengthTable.cell(11, 0), "0.50");
  EXPECT_EQ(w.results.widthLengthTable.cell(11, 1), "1");
  EXPECT_EQ(w.results.widthLengthTable.cell(11, 2), "20000");
  EXPECT_EQ(w.results.widthLengthTable.cell(6, 1), "1");
  EXPECT_TRUE(w.results.charts.widthLengthMarkers);
  EXPECT_EQ(w.results.charts.sampleWidthLength.points.size(), 20u);
  EXPECT_EQ(w.results.charts.lengthAgainstRatio1.points.size(), 2u);
  EXPECT_TRUE(w.results.charts.lengthAgainstRatio2.points.empty());

  w.results.smoothing = 0.04;
  derived.analyseShape();
  EXPECT_FALSE(w.results.charts.widthLengthMarkers);
  EXPECT_EQ(w.results.charts.modelWidthLength.points.size(), 101u);
}

// Outlines without widths have no ratios: nothing of the outlines before may stay on the page.
TEST_F(ShapeAnalysis, ACalculateWithoutWidthsShowsNothingOfTheOneBefore) {
  rows(w.sample.outlines1, {{"2", "1"}});
  calculation.calculate();
  // Makes sure there is an old count to be left behind; without it the empty cell expected below
  // would prove nothing.
  ASSERT_EQ(w.results.widthLengthTable.cell(11, 1), "1");
  rows(w.sample.outlines1, {{"2", ""}});
  calculation.calculate();
  ASSERT_TRUE(calc.calculationCompleted);
  derived.analyseShape();  // as a selection change runs it
  EXPECT_EQ(w.results.widthLengthTable.cell(11, 1), "");
  EXPECT_TRUE(w.results.charts.lengthAgainstRatio1.points.empty());
  EXPECT_TRUE(w.results.shapeFit.empty());
}

TEST_F(ShapeAnalysis, TheModelSectionsGoOnTheClipboard) {
  w.sample.decimalSeparator = ',';
  uniformModel();
  calc.model.samples.resize(2);
  // A section of zero length gets no line, so of the two sections only one follows the heading.
  calc.model.samples[1].normalisedLength = 0;
  host.clipboard = "before";
  derived.copyModelSectionsToClipboard();
  EXPECT_EQ(host.clipboard,
            "Intersection Length / Intermediate, Inter Width / Short, Width/Length for model\r\n"
            "1,000000\t1,000000\t1,000000\r\n");
}

// The model's curve belongs to the model and the smoothing: a change of the selection
// keeps it, a change of the smoothing or a new Calculate with another shape draws it anew.
TEST_F(ShapeAnalysis, TheModelCurveFollowsTheModelAndTheSmoothingNotTheSelection) {
  // Lengths run from 0.11 to 3.1 and the ratio falls with them, from 0.054 / 0.11 = 0.49 to 1.25 /
  // 3.1 = 0.40. Leaving out one size interval therefore changes the mix of ratios, and with it the
  // sample's curve.
  std::vector<std::vector<std::string>> outlines;
  for (int r = 1; r <= 300; ++r) outlines.push_back({std::to_string(0.1 + 0.01 * r), std::to_string(0.05 + 0.004 * r)});
  rows(w.sample.outlines1, outlines);
  // Works the curve out directly from the model and smoothing of the moment, so a curve kept too
  // long on the page differs from it.
  auto freshModelCurve = [&] {
    return ys(core::analyseShape(calc.sample.dataSets[0], nullptr, {}, calc.model, w.results.smoothing).modelCurve);
  };
  calculation.calculate();
  ASSERT_TRUE(calc.calculationCompleted);
  const std::vector<double> first = ys(w.results.charts.modelWidthLength);
  ASSERT_EQ(first.size(), 101u);
  EXPECT_EQ(first, freshModelCurve());

  // Looks for the first ticked interval, as unticking one that is already off would leave the
  // sample's curve as it was. The search relies on the Calculate having ticked at least one.
  int selected = 1;
  while (w.results.intervalTable.cell(selected, 5) != "1") ++selected;
  const std::vector<double> sampleBefore = ys(w.results.charts.sampleWidthLength);
  derived.setIntervalSelected(selected, false);
  EXPECT_EQ(ys(w.results.charts.modelWidthLength), first);
  EXPECT_NE(ys(w.results.charts.sampleWidthLength), sampleBefore) << "the sample's curve follows the selection";

  w.results.smoothing = 0.1;
  derived.analyseShape();
  EXPECT_NE(ys(w.results.charts.modelWidthLength), first);
  EXPECT_EQ(ys(w.results.charts.modelWidthLength), freshModelCurve());

  // Only the Calculate brings the new dimension into calc.model; the smoothing stays at 0.1, so
  // the model is the one thing that changed.
  w.sample.dimensions.set(3, 1, "8");
  calculation.calculate();
  ASSERT_TRUE(calc.calculationCompleted);
  EXPECT_EQ(ys(w.results.charts.modelWidthLength), freshModelCurve()) << "a new model, a new curve";
}

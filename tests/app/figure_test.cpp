/*
 * Checks how calculated samples become a figure: its series, legends, axis titles and ranges. Most
 * tests fill the chart data of a sample by hand, pass one or more samples to figureOf and inspect
 * the figure, so no calculation is involved. The order of the samples matters, as it fixes the
 * order of the series and the first one supplies the unit of the axes. The last test goes the
 * whole way from sample files to calculated samples.
 */
#include "app/figure.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/figure_samples.hpp"
#include "app/figure_legends.hpp"
#include "app/figure_texts.hpp"

namespace {

using app::FigureKind;
using app::SeriesLook;
using test::legends;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The expected texts use the minus sign U+2212 instead of the hyphen, in the exponent as well, and
// write powers with superscript characters.
TEST(FigureTexts, WriteTrueMinusSignsAndUnitsToAPower) {
  EXPECT_EQ(app::figureNumber(-2.5), "\u22122.5");
  EXPECT_EQ(app::figureNumber(0.12345), "0.123");
  EXPECT_EQ(app::figureNumber(-1.5e-6), "\u22121.5E\u22126");
  EXPECT_EQ(app::perUnit("mm", 4), "mm\u207B\u2074");
  EXPECT_EQ(app::perUnit("length unit", 1), "length unit\u207B\u00B9");
  // Intercept 3.2, slope -2.5 and Q 0.85 reach the legend, with C worked out as 1 / 2.5 = 0.4; the
  // two values between slope and Q do not.
  core::RegressionLine line{3.2, -2.5, 0.1, 0.05, 0.85};
  EXPECT_EQ(app::regressionLegend(line, "mm"),
            "slope \u22122.5 mm\u207B\u00B9, intercept 3.2\nC = \u22121/slope = 0.4 mm, Q = 0.85");
}

// A sample whose classic plot has three points, a gap, two bounded bars and one without a
// lower limit, and a fitted regression line.
app::FigureSample classicSample(const std::string& name, const std::string& unit) {
  // Intercept 4 and slope -2 agree with the line drawn below: 4 - 2 x 0.5 = 3 and 4 - 2 x 2.5 =
  // -1.
  app::FigureSample s{name, unit, {}, {4.0, -2.0, 0.1, 0.1, 0.9}, {}};
  s.charts.classicPoints.add(0.5, 3);
  s.charts.classicPoints.addGap();
  s.charts.classicPoints.add(1.5, 1);
  s.charts.classicPoints.add(2.5, -1);
  // The last field marks the bar without a lower limit, which the figure has to put in a series of
  // its own.
  s.charts.classicErrorBars.bars = {
      {0.5, 2.8, 3.2, 3, 3, false}, {1.5, 0.7, 1.2, 1, 1, false}, {2.5, -2, -0.6, -1, -1, true}};
  s.charts.regressionLine.add(0.5, 3);
  s.charts.regressionLine.add(2.5, -1);
  return s;
}

// Reduces each series to the index of its sample and its look, in the order of the figure, so one
// assertion covers the whole layout.
std::vector<std::pair<int, SeriesLook>> looks(const app::Figure& f) {
  std::vector<std::pair<int, SeriesLook>> result;
  for (const app::FigureSeries& s : f.series) result.emplace_back(s.sample, s.look);
  return result;
}

TEST(Figure, ClassicOverlaysTheSamplesEachWithItsPointsBarsAndRegression) {
  const app::Figure f =
      app::figureOf(FigureKind::Classic, {classicSample("basalt", "mm"), classicSample("gabbro", "mm")}, true);
  EXPECT_EQ(f.horizontalTitle, "Size (mm)");
  EXPECT_EQ(f.verticalTitle, "ln (population density / mm\u207B\u2074)");
  EXPECT_EQ(f.horizontal.from, 0.0);
  // The error bars of one sample become two series, bounded and open, which makes four series for
  // each sample.
  EXPECT_THAT(looks(f), ElementsAre(std::pair{0, SeriesLook::Markers}, std::pair{0, SeriesLook::ErrorBars},
                                    std::pair{0, SeriesLook::OpenErrorBars}, std::pair{0, SeriesLook::Line},
                                    std::pair{1, SeriesLook::Markers}, std::pair{1, SeriesLook::ErrorBars},
                                    std::pair{1, SeriesLook::OpenErrorBars}, std::pair{1, SeriesLook::Line}));
  const std::string fit = "slope \u22122 mm\u207B\u00B9, intercept 4\nC = \u22121/slope = 0.5 mm, Q = 0.9";
  // Four of the eight series carry a legend: the markers bear the sample's name and the line its
  // fit. The error bars have none.
  EXPECT_THAT(legends(f), ElementsAre("basalt", fit, "gabbro", fit));
  EXPECT_EQ(f.series[0].points.points.size(), 4u);  // the gap stays, to break the line
  EXPECT_EQ(f.series[1].bars.size(), 2u);
  EXPECT_EQ(f.series[2].bars.size(), 1u);
}

TEST(Figure, ClassicLeavesOutTheRegressionUnlessAskedOrFitted) {
  app::FigureSample unfitted = classicSample("basalt", "mm");
  // Clears the fit but leaves the two points of the line in the charts; these alone must not bring
  // the regression back.
  unfitted.regression = {};
  for (const auto& [sample, shown] : {std::pair{classicSample("basalt", "mm"), false}, std::pair{unfitted, true}}) {
    const app::Figure f = app::figureOf(FigureKind::Classic, {sample}, shown);
    EXPECT_THAT(legends(f), ElementsAre("basalt"));
  }
}

TEST(Figure, AxisTitlesCarryTheUnitOfTheFirstSampleOrSayNoneIsNamed) {
  // "length unit" is the wording for lengths whose unit is not named, and it goes into the titles
  // like any other unit.
  const app::FigureSample unnamed = classicSample("a", "length unit");
  EXPECT_EQ(app::figureOf(FigureKind::Histogram, {unnamed}, false).verticalTitle,
            "Population density (length unit\u207B\u2074)");
  const app::FigureSample micrometres = classicSample("b", "\u00B5m");
  // Number per volume goes with the power -3; population density is also per length, hence the -4
  // above.
  EXPECT_EQ(app::figureOf(FigureKind::Fractal, {micrometres, unnamed}, false).verticalTitle,
            "ln (number > size / \u00B5m\u207B\u00B3)");
  EXPECT_EQ(app::figureOf(FigureKind::Lognormal, {micrometres}, false).horizontalTitle, "ln (size / \u00B5m)");
  EXPECT_EQ(app::unitMismatch({micrometres, micrometres}), std::nullopt);
  // The first sample sets the axes, so the sentence starts with the one that departs from it,
  // although it comes second.
  EXPECT_EQ(app::unitMismatch({micrometres, unnamed}),
            "The lengths of a are in length unit, those of b in \u00B5m: the axes are in \u00B5m.");
}

TEST(Figure, PartsOfSeveralSamplesAreNamedAfterTheirSampleAndEmptyPartsLeftOut) {
  app::FigureSample a{"a", "mm", {}, {}, {}}, b{"b", "mm", {}, {}, {}};
  for (app::FigureSample* s : {&a, &b}) {
    s->charts.sampleWidthLength.add(0.5, 1);
    s->charts.modelWidthLength.add(0.5, 2);
    s->charts.lengthAgainstRatio1.add(0.5, 3);
  }
  // Only b gets a second data set, so no "a: Data set 2" may appear among the legends.
  b.charts.lengthAgainstRatio2.add(0.6, 4);
  // Without markers the sample's own part is drawn as a line; it is series 2, behind the two parts
  // of a.
  b.charts.widthLengthMarkers = false;
  // A single sample needs no prefix; the names of the parts are enough.
  EXPECT_THAT(legends(app::figureOf(FigureKind::Shape, {a}, false)), ElementsAre("Sample", "Model"));
  const app::Figure shape = app::figureOf(FigureKind::Shape, {a, b}, false);
  EXPECT_THAT(legends(shape), ElementsAre("a: Sample", "a: Model", "b: Sample", "b: Model"));
  EXPECT_EQ(shape.series[2].look, SeriesLook::Line);
  EXPECT_EQ(shape.horizontal.to, 1.0);
  EXPECT_THAT(legends(app::figureOf(FigureKind::LengthAgainstRatio, {a, b}, false)),
              ElementsAre("a: Data set 1", "b: Data set 1", "b: Data set 2"));
}

TEST(Figure, RosesShareOneCentredScale) {
  app::FigureSample a{"a", "mm", {}, {}, {}}, b{"b", "mm", {}, {}, {}}, hidden{"c", "mm", {}, {}, {}};
  a.charts.roseRange = 2;
  b.charts.roseRange = 5;
  for (app::FigureSample* s : {&a, &b, &hidden}) {
    s->charts.rose.add(1, 0);
    s->charts.rose.add(0, 1);
    // The third rose has points like the others but is switched off, so it must be missing from
    // the legends.
    s->charts.roseVisible = s != &hidden;
  }
  const app::Figure f = app::figureOf(FigureKind::Rose, {a, b, hidden}, false);
  EXPECT_THAT(legends(f), ElementsAre("a", "b"));
  // The larger range, 5, with a margin of 5 percent: 5 x 1.05 = 5.25, the same on both sides of
  // the centre.
  EXPECT_DOUBLE_EQ(*f.horizontal.from, -5.25);
  EXPECT_DOUBLE_EQ(*f.vertical.to, 5.25);
  EXPECT_EQ(f.horizontalTitle, "");
  // Circles at every count would make five for a range of 5, so the step is 2.
  EXPECT_THAT(f.scaleCircles, ElementsAre(2, 4));
}

TEST(Figure, TheRoseScaleHasAtMostFourRoundCounts) {
  struct Case {
    double longest;
    std::vector<double> counts;
  };
  // Steps follow 1, 2, 5, 10 and so on, and the smallest that gives no more than four circles is
  // taken. For 100 a step of 20 would give five, so it becomes 50. Below 1 there is no whole count
  // to draw.
  const Case cases[] = {{0.5, {}},         {1, {1}},
                        {3, {1, 2, 3}},    {9, {2, 4, 6, 8}},
                        {15, {5, 10, 15}}, {42, {10, 20, 30, 40}},
                        {100, {50, 100}},  {190, {50, 100, 150}}};
  for (const Case& c : cases) EXPECT_EQ(app::roseScaleCounts(c.longest), c.counts) << c.longest;
}

TEST(FigureSamples, CalculateEachFileAndTellWhatStoppedTheOthers) {
  const std::string examples = GRANOSTEREO_EXAMPLES;
  const app::CalculatedSamples done =
      app::calculateFigureSamples({examples + "/basalt-plagioclase.csd", examples + "/granite-feldspar.csd"}, {}, 3);
  // The outcome is the worst over all files, so Completed means that each of them was calculated.
  EXPECT_EQ(done.worst, app::CalculationOutcome::Completed);
  EXPECT_TRUE(done.problems.empty());
  ASSERT_EQ(done.samples.size(), 2u);
  EXPECT_EQ(done.samples[0].name, "basalt-plagioclase");
  EXPECT_EQ(done.samples[1].name, "granite-feldspar");
  EXPECT_EQ(done.samples[0].lengthUnit, "length unit");
  EXPECT_TRUE(done.samples[0].regression.fitted());
  EXPECT_FALSE(done.samples[1].charts.classicPoints.points.empty());

  // A file that can't be read does not stop the rest: the first sample is still delivered, while
  // the outcome and one problem text tell of the other.
  const app::CalculatedSamples missing =
      app::calculateFigureSamples({examples + "/basalt-plagioclase.csd", examples + "/none.csd"}, {}, 3);
  EXPECT_EQ(missing.worst, app::CalculationOutcome::Unreadable);
  EXPECT_EQ(missing.samples.size(), 1u);
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_THAT(missing.problems[0], HasSubstr("none.csd: "));
}

}  // namespace

/*
 * Saves small figures to a temporary folder and reads the files back as a viewer would, to check
 * page width, texts, font size, resolution and the refusal of unusable paths. Most tests go
 * through the fixture's save, which draws the same two samples in a given style; the rose test
 * builds its own figure. The last test writes no file: it draws into a plot and looks at the range
 * of its axis.
 */
#include "figures/figure_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <qcustomplot.h>

#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "figure_files.hpp"
#include "figures/figure_plot.hpp"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A point is 1/72 inch and an inch is 25.4 mm, so a width of 85 mm is about 240.9 points.
constexpr double PointsPerMm = 72 / 25.4;

// Two samples of a classic plot whose values go below zero, one with a regression line.
app::Figure twoSamples() {
  app::FigureSample basalt{"basalt", "mm", {}, {2.0, -2.5, 0.1, 0.1, 0.9}, {}}, gabbro{"gabbro", "mm", {}, {}, {}};
  for (auto [sample, shift] : {std::pair{&basalt, 0.0}, std::pair{&gabbro, 1.0}}) {
    // The first sample gets 0.75, -0.5, -1.75 and -3, exactly on its regression line from (0.5,
    // 0.75) to (2, -3); the second lies 1 higher. The negative values are what bring minus signs
    // into the tick labels.
    for (double size : {0.5, 1.0, 1.5, 2.0}) sample->charts.classicPoints.add(size, 2 - 2.5 * size + shift);
    sample->charts.classicErrorBars.bars = {{0.5, 0.5 + shift, 1 + shift, 0.75 + shift, 0.75 + shift, false}};
  }
  basalt.charts.regressionLine.add(0.5, 0.75);
  basalt.charts.regressionLine.add(2, -3);
  return app::figureOf(app::FigureKind::Classic, {basalt, gabbro}, true);
}

class FigureFile : public ::testing::Test {
 protected:
  // Each test gets a fixture of its own and so an empty folder, which is removed with its files
  // when the test ends.
  QTemporaryDir folder;
  std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
  bool save(const char* name, const figures::FigureStyle& style = {}) {
    return figures::saveFigure(twoSamples(), style, QString::fromStdString(path(name)));
  }
};

TEST_F(FigureFile, PdfHasThePageOfTheRequestedWidthAndItsTextAsText) {
  ASSERT_TRUE(save("f.pdf"));
  const test::PdfPage page = test::pdfPage(path("f.pdf"));
  EXPECT_EQ(page.pages, 1);
  EXPECT_NEAR(page.widthPoints, 85 * PointsPerMm, 1);
  EXPECT_GT(page.heightPoints, page.widthPoints * 0.8) << "the plot and the legend below it";
  const std::string text = test::pdfText(path("f.pdf"));
  for (const char* words :
       {"Size (mm)", "ln (population density / mm\u207B\u2074)", "basalt", "gabbro",
        "slope \u22122.5 mm\u207B\u00B9, intercept 2", "C = \u22121/slope = 0.4 mm, Q = 0.9", "\u22122"})
    EXPECT_THAT(text, HasSubstr(words));
  // Minus signs are expected as U+2212, so an ASCII hyphen before a 2 means that a label was left
  // unconverted.
  EXPECT_THAT(text, Not(HasSubstr("-2"))) << "tick labels with hyphens";
  EXPECT_THAT(test::outputOf("pdffonts '" + path("f.pdf") + "'"), HasSubstr(" yes ")) << "an embedded font";

  ASSERT_TRUE(save("wide.pdf", {170, 10, 600}));
  EXPECT_NEAR(test::pdfPage(path("wide.pdf")).widthPoints, 170 * PointsPerMm, 1);
}

// A saved rose diagram has its scale: circles labelled with their numbers of outlines.
TEST_F(FigureFile, ARoseHasItsScaleOfOutlines) {
  app::FigureSample rock{"rock", "mm", {}, {}, {}};
  for (auto [x, y] : {std::pair{0.0, 0.0}, {30.0, 10.0}, {0.0, 0.0}, {-30.0, -10.0}}) rock.charts.rose.add(x, y);
  rock.charts.roseVisible = true;
  // About the length of the petals drawn above, sqrt(30^2 + 10^2) = 31.62, so circles at 10, 20
  // and 30 fit inside; the outermost label carries the unit.
  rock.charts.roseRange = 31.6;
  ASSERT_TRUE(figures::saveFigure(app::figureOf(app::FigureKind::Rose, {rock}, false), {},
                                  QString::fromStdString(path("rose.pdf"))));
  const std::string text = test::pdfText(path("rose.pdf"));
  for (const char* count : {"10", "20", "30 outlines"}) EXPECT_THAT(text, HasSubstr(count));
}

TEST_F(FigureFile, SvgIsOfTheRequestedWidthWithTextAtTheRequestedSize) {
  for (const figures::FigureStyle& style : {figures::FigureStyle{}, figures::FigureStyle{120, 11, 600}}) {
    ASSERT_TRUE(save("f.svg", style));
    EXPECT_TRUE(QSvgRenderer(folder.filePath("f.svg")).isValid());
    const test::SvgFigure svg = test::svgFigure(path("f.svg"));
    ASSERT_TRUE(svg.parsed);
    EXPECT_NEAR(svg.widthMm, style.widthMm, 0.3);
    for (const char* words : {"Size (mm)", "basalt", "gabbro", "\u22122"}) EXPECT_TRUE(svg.has(words)) << words;
    // Without any text the loop below would check nothing and pass.
    ASSERT_FALSE(svg.texts.empty());
    for (const test::SvgText& t : svg.texts) EXPECT_NEAR(t.points, style.fontPoints, 0.1) << t.text;
  }
}

TEST_F(FigureFile, PngHasThePixelsOfItsWidthAtTheRequestedDotsPerInch) {
  ASSERT_TRUE(save("f.png", {85, 8, 300}));
  const QImage image(folder.filePath("f.png"));
  // 85 mm at 300 dots per inch are about 1004 pixels; the file must also state its resolution, or
  // programs would print it at another size.
  EXPECT_NEAR(image.width(), 85 / 25.4 * 300, 3);
  EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300, 1);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(FigureFile, RefusesAnotherEndingOrAFolderItCannotWriteTo) {
  EXPECT_FALSE(save("f.jpg"));
  // The folder "none" is not created by the test, so saving must report failure for each format.
  for (const char* name : {"none/f.pdf", "none/f.svg", "none/f.png"}) EXPECT_FALSE(save(name)) << name;
}

}  // namespace

namespace {

TEST(FigurePlot, LognormalAxisHoldsTheLabelledProbabilitiesAndEveryPoint) {
  // The first value stays within -3 to 3, so the axis must still reach both ends; 3.6 and -4.2
  // each lie beyond one end and must widen it there.
  for (double farthest : {1.5, 3.6, -4.2}) {
    app::FigureSample sample{"dacite", "mm", {}, {}, {}};
    for (double sigma : {-1.0, 0.0, farthest}) sample.charts.lognormalPoints.add(sigma + 2, sigma);
    QCustomPlot plot;
    figures::drawFigure(plot, app::figureOf(app::FigureKind::Lognormal, {sample}, false), {});
    const QCPRange shown = plot.yAxis->range();
    EXPECT_LE(shown.lower, std::min(-3.0, farthest)) << farthest;
    EXPECT_GE(shown.upper, std::max(3.0, farthest)) << farthest;
  }
}

}  // namespace

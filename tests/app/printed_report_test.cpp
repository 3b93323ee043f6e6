#include "app/printed_report.hpp"

#include <gmock/gmock.h>
#include <map>
#include <gtest/gtest.h>

#include "app/printed_pictures.hpp"
#include "app/scripted_host.hpp"

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A page 1300 x 1800 units with 10-unit text: m = 100, h = 12. Titles are 10 units a
// letter, as at 12 points, the table's texts less at smaller sizes.
int letters(const std::string& text, int pointSize) { return static_cast<int>(text.size()) * 10 * pointSize / 12; }
const ReportPage Page{1300, 1800, 10, letters, "02/03/2025", "13:14:15"};

struct Report : testing::Test {
  WindowState w;
  CalculationState calc;

  Report() {
    w.caption = "Granostereo Lab -- basalt.csd";
    w.sample.dimensions.set(1, 1, "1.0");
    w.sample.dimensions.set(2, 1, "2");
    w.sample.dimensions.set(3, 1, "4.5");
    w.sample.roundness = 5;
    calc.roundnessFactor = 0.5;
    calc.sizeFactor = 2.25;
    w.sample.measuredArea1 = "100.50";
    w.results.intervalTable.setRow(1, {"3.98", "2", "", "0.00", "1"}, 1);
    w.results.intervalTable.setRow(2, {"2.51", "15", "", "0.01", "0"}, 1);
    w.results.intervalTable.setRow(3, {"1.58", "47", "", "0.04", "1"}, 1);
    calc.selection[1] = calc.selection[3] = true;
    w.results.resultsTable.setRow(1, {"3.24", "-4.33", "-4.63", "-4.10", "0.0204", "9.232"});
    w.results.resultsTable.setRow(2, {"2.04", "-2.30", "-2.47", "-2.16", "0.0976", "11.10"});
    w.results.resultsTable.setRow(3, {"1.28", "-0.63", "-0.74", "-0.53", "0.328", "9.383"});
    w.results.lognormalTable.setRow(1, {"1.38", "100", "3.54"});
    calc.sample.dataSets[0].count = 64;
    w.input.pointCount2.caption = "No points";
    w.sample.notes = {"Plagioclase in basalt", "", "Counted twice"};
  }

  // The report of the form as it stands, calculated as it stands.
  PrintedReport laidOut(const ReportPage& page) {
    calc.inputs = inputsOnScreen(w);
    return layOutReport(w, calc, page);
  }

  // The texts of report line n, left to right, as "x:text" (and "/" before an italic text).
  static std::vector<std::string> line(const PrintedReport& r, int n, int page = 0) {
    std::vector<std::string> texts;
    for (const PrintedText& t : r.texts)
      if (t.y == n * r.h && t.page == page) texts.push_back((t.italic ? "/" : "") + std::to_string(t.x) + ":" + t.text);
    return texts;
  }
};

TEST_F(Report, IsRefusedBeforeAnyCalculation) {
  ScriptedHost host;
  calc.sizeFactor = 0;
  EXPECT_FALSE(readyToPrintReport(calc, w, host));
  calc.inputs = inputsOnScreen(w);
  EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, "Calculate Population density before printing"}}));
  calc.sizeFactor = 2.25;
  EXPECT_TRUE(readyToPrintReport(calc, w, host));
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(Report, TitleModelLineAndShapePictureWithOneDataSet) {
  const PrintedReport r = laidOut(Page);
  EXPECT_EQ(r.m, 100);
  EXPECT_EQ(r.h, 12);
  EXPECT_EQ(r.texts.front(), (PrintedText{"Granostereo Lab -- basalt.csd", (1300 - 290) / 2, 24, false, 12}));
  EXPECT_THAT(line(r, 31), ElementsAre("100:Model shape - 1.0 : 2 : 4.5", "500:Roundness = 0.5", "800:Area = 100.50"));
  EXPECT_THAT(line(r, 32), ElementsAre("100:Box Length", "300:Massive"));
  // s = m div 2 = 50 at round(30.8 h) = 370; corners round(50 * 5 / 10) and round(5 * 50 / 20) = round(12.5).
  EXPECT_EQ(r.shape, (RoundedRect{{700, 370, 750, 395}, 25, 12}));
  for (size_t i = 1; i < r.texts.size(); ++i) EXPECT_EQ(r.texts[i].pointSize, 8) << r.texts[i].text;
}

TEST_F(Report, FabricLineAndBothAreasWithTwoDataSets) {
  w.sample.fabric = core::FabricType::Lineated;
  w.sample.sectionOrientation = core::SectionOrientation::Normal;
  w.sample.measurement = core::MeasurementType::EllipseMajor;
  calc.fabricWeakness = 0.3;
  calc.sample.dataSets[1].present = true;
  w.sample.measuredArea2 = "80";
  const PrintedReport r = laidOut(Page);
  EXPECT_THAT(line(r, 31), ElementsAre("100:Model shape - 1.0 : 2 : 4.5", "500:Roundness = 0.5", "800:Area Set 1 = 100.50",
                                       "1000:Area Set 2 = 80"));
  EXPECT_THAT(line(r, 32), ElementsAre("100:Ellipse Major axis", "300:Lineated", "500:Normal orientation", "700:Quality = 0.7"));
  w.sample.fabric = core::FabricType::Foliated;
  w.sample.fabricQuality = 10;
  calc.fabricWeakness = 1e-7;
  EXPECT_THAT(line(laidOut(Page), 32),
              ElementsAre("100:Ellipse Major axis", "300:Foliated", "500:Normal orientation", "700:Quality = 1.0"));
}

TEST_F(Report, TheFullKernelCorrectionIsNamedOnTheFabricLine) {
  calc.sample.correction = core::CorrectionKind::FullKernel;
  EXPECT_THAT(line(laidOut(Page), 32), ElementsAre("100:Box Length", "300:Massive", "900:Correction = Full kernel"));
}

TEST_F(Report, IntervalRowsWithTheClassicTableAndUnselectedRowsInItalics) {
  const PrintedReport r = laidOut(Page);
  EXPECT_THAT(line(r, 34), ElementsAre("100:Size Inter", "200:DS 1", "300:DS 2", "400:Corr Fact", "500:Select",
                                       "700:Mid Inter", "800:ln(pop den)", "900:ln(min PD)", "1000:ln(max PD)",
                                       "1100:Cry Num", "1200:Vol%"));
  EXPECT_THAT(line(r, 35), ElementsAre("100:3.98", "200:2", "400:0.00", "500:Yes", "700:3.24", "800:-4.33", "900:-4.63",
                                       "1000:-4.10", "1100:0.0204", "1200:9.232"));
  EXPECT_THAT(line(r, 36), ElementsAre("/100:2.51", "/200:15", "/400:0.01", "/500:No", "/700:2.04", "/800:-2.30",
                                       "/900:-2.47", "/1000:-2.16", "/1100:0.0976", "/1200:11.10"));
  EXPECT_THAT(line(r, 38), ElementsAre("100:Total", "200:64"));
  EXPECT_EQ(r.chartPage, ResultPage::ClassicCsd);
  // From (2m + (W - 4m) div 10, 5h) to ((W - 2m) - (W - 4m) div 10, 30h).
  EXPECT_EQ(r.chartRect, (Rect{290, 60, 1010, 360}));
}

// A printer font wider than the report's keeps the table's columns apart: a title too wide
// for its column takes the empty line above, and numbers too wide shrink the whole table.
// With 10 units a letter at 8 points, "ln(pop den) " needs 120 of the column's 100 and
// breaks; with 16, "0.0204 " needs 112 and the table goes to 7 points (98). The lines above
// and below keep their size.
TEST_F(Report, AWiderFontKeepsTheTablesColumnsApart) {
  struct Case {
    int unitsAt8Points;
    int tablePoints;
    std::vector<std::string> line33;
  };
  const Case cases[] = {
      {6, 8, {}},
      {10, 8, {"100:Size", "800:ln(pop", "900:ln(min", "1000:ln(max"}},
      {16, 7, {"100:Size", "400:Corr", "700:Mid", "800:ln(pop", "900:ln(min", "1000:ln(max", "1100:Cry"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitsAt8Points);
    ReportPage wide = Page;
    wide.textWidth = [&](const std::string& text, int points) {
      return static_cast<int>(text.size()) * c.unitsAt8Points * points / 8;
    };
    const PrintedReport r = laidOut(wide);
    EXPECT_THAT(line(r, 33), testing::ElementsAreArray(c.line33));
    std::map<int, std::vector<const PrintedText*>> lines;
    for (const PrintedText& t : r.texts) {
      const bool inTable = t.y >= 33 * r.h && t.y <= 37 * r.h;
      EXPECT_EQ(t.pointSize, inTable ? c.tablePoints : t.text == w.caption ? 12 : 8) << t.text;
      if (inTable) lines[t.y].push_back(&t);
    }
    for (auto& [y, texts] : lines)
      for (size_t k = 0; k + 1 < texts.size(); ++k)
        EXPECT_LE(texts[k]->x + wide.textWidth(texts[k]->text, texts[k]->pointSize), texts[k + 1]->x) << texts[k]->text;
  }
}

TEST_F(Report, AFontTooWideForAnySizePrintsTheTableAtTheSmallest) {
  ReportPage wide = Page;
  wide.textWidth = [](const std::string& text, int points) { return static_cast<int>(text.size()) * 40 * points / 8; };
  const PrintedReport r = laidOut(wide);
  EXPECT_THAT(line(r, 34), testing::Contains("800:ln(pop den)"));
  for (const PrintedText& t : r.texts)
    if (t.y >= 34 * r.h && t.y <= 37 * r.h) EXPECT_EQ(t.pointSize, SmallestTablePointSize) << t.text;
}

TEST_F(Report, NotesTwoLinesBelowTotalAndTheDateOnLine50) {
  calc.sample.dataSets[1].present = true;
  calc.sample.dataSets[1].count = 12;
  const PrintedReport r = laidOut(Page);
  EXPECT_THAT(line(r, 38), ElementsAre("100:Total", "200:64", "300:12"));
  EXPECT_THAT(line(r, 39), IsEmpty());
  EXPECT_THAT(line(r, 40), ElementsAre("100:Plagioclase in basalt"));
  EXPECT_THAT(line(r, 41), IsEmpty()) << "an empty note line takes its line";
  EXPECT_THAT(line(r, 42), ElementsAre("100:Counted twice"));
  EXPECT_THAT(line(r, 50), ElementsAre("100:Granostereolab 1.61: 02/03/2025  13:14:15"));
}

TEST_F(Report, NotesReachingLine50PushTheDateBelowThem) {
  w.sample.notes.assign(12, "note");  // lines 40 to 51
  const PrintedReport r = laidOut(Page);
  EXPECT_THAT(line(r, 50), ElementsAre("100:note"));
  EXPECT_THAT(line(r, 51), ElementsAre("100:note"));
  EXPECT_THAT(line(r, 52), ElementsAre("100:Granostereolab 1.61: 02/03/2025  13:14:15"));
}

TEST_F(Report, LinesBelowTheEndOfThePageContinueOnTheNext) {
  // 720 units hold lines 0 to 59; a following page holds lines 2 to 59.
  ReportPage shortPage = Page;
  shortPage.height = 720;
  w.sample.notes.clear();
  for (int i = 1; i <= 30; ++i) w.sample.notes.push_back("note " + std::to_string(i));  // lines 40 to 69
  const PrintedReport r = laidOut(shortPage);
  EXPECT_THAT(line(r, 59), ElementsAre("100:note 20"));
  EXPECT_THAT(line(r, 2, 1), ElementsAre("100:note 21"));
  EXPECT_THAT(line(r, 11, 1), ElementsAre("100:note 30"));
  EXPECT_THAT(line(r, 12, 1), ElementsAre("100:Granostereolab 1.61: 02/03/2025  13:14:15"));
  EXPECT_EQ(r.texts.front().page, 0);
  for (const PrintedText& t : r.texts) EXPECT_LT(t.y + r.h, 721) << t.text;
}

TEST_F(Report, ATitleWiderThanThePageStartsAtItsLeftEdge) {
  w.caption = std::string(200, 'x');
  EXPECT_EQ(laidOut(Page).texts.front().x, 0);
}

TEST_F(Report, RegressionLinesBeforeTheNotesWhenTheLineIsShown) {
  w.results.regressionShown = true;
  w.results.regressionTable.setRow(0, {"2.84", "0.12"}, 1);
  w.results.regressionTable.setRow(1, {"-2.223", "0.054"}, 1);
  w.results.regressionTable.setRow(2, {"16.9", "4.1"}, 1);
  w.results.regressionTable.setRow(3, {"0.873"}, 1);
  const PrintedReport r = laidOut(Page);
  EXPECT_THAT(line(r, 40),
              ElementsAre("100:Weighted Regression: Intercept = 2.84 +/- 0.12  Slope = -2.223\u00B10.054"));
  EXPECT_THAT(line(r, 41), ElementsAre("100:Volume = 16.9 +/- 4.1  Goodness of fit = 0.873"));
  EXPECT_THAT(line(r, 42), IsEmpty());
  EXPECT_THAT(line(r, 43), ElementsAre("100:Plagioclase in basalt"));
}

TEST_F(Report, EachChartPagePrintsItsOwnTableAndOtherPagesNone) {
  w.resultPage = ResultPage::LogNormal;
  PrintedReport r = laidOut(Page);
  // The long title breaks onto the line above the others.
  EXPECT_THAT(line(r, 33), ElementsAre("700:ln (upper"));
  EXPECT_THAT(line(r, 34), ElementsAre("100:Size Inter", "200:DS 1", "300:DS 2", "400:Corr Fact", "500:Select",
                                       "700:size limit)", "800:Cum %", "900:CDF"));
  EXPECT_THAT(line(r, 35), ElementsAre("100:3.98", "200:2", "400:0.00", "500:Yes", "700:1.38", "800:100", "900:3.54"));
  EXPECT_EQ(r.chartPage, ResultPage::LogNormal);

  for (ResultPage page : {ResultPage::Shape, ResultPage::Orientation, ResultPage::Distribution}) {
    w.resultPage = page;
    r = laidOut(Page);
    EXPECT_THAT(line(r, 34), ElementsAre("100:Size Inter", "200:DS 1", "300:DS 2", "400:Corr Fact", "500:Select"));
    EXPECT_THAT(line(r, 35), ElementsAre("100:3.98", "200:2", "400:0.00", "500:Yes"));
    EXPECT_FALSE(r.chartPage) << static_cast<int>(page);
  }
}

struct PicturePrint : testing::Test {
  WindowState w;
  CalculationState calc;
  TitleWidth titleWidth = [](const std::string& text) { return static_cast<int>(text.size()) * 10; };

  PicturePrint() {
    w.caption = "Granostereolab";
    w.results.sizeLabel1.caption = "Width = 20";
    w.results.sizeLabel2.caption = "width = 10";
    for (core::DataSetDistribution& d : calc.distribution) {
      d.keptOutlines = {{2, 1, 5, 5, 0.8f, 0}};
      d.circles = {{5, 5, 0.8f}};
    }
    // Data set 1: 20 x 10, drawn at 440 / 20; data set 2: 10 x 10.
    calc.distribution[0].box = {0, 20, 0, 10};
    calc.distribution[0].drawScale = 22;
    calc.distribution[1].box = {0, 10, 0, 10};
    calc.distribution[1].drawScale = 44;
  }
};

TEST_F(PicturePrint, OnePageSpanningTenKWithoutProximity) {
  // W = 1000: k = 80; the larger side, 20, spans 10 k.
  const auto pages = layOutPicturePrint(w, calc, 1000, titleWidth, 20);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(pages[0].title, ElementsAre(PrintedText{"Granostereolab  Width = 20", (1000 - 260) / 2, 80, false, 12}));
  EXPECT_EQ(pages[0].outlines.box, (Rect{80, 160, 880, 560}));
  ASSERT_EQ(pages[0].outlines.outlines.size(), 1u);
  EXPECT_FALSE(pages[0].circles);
}

TEST_F(PicturePrint, TwoPagesWithTheCirclesBesideTheOutlinesWithProximity) {
  w.results.calculateProximity = true;
  w.results.outlineView2Visible = true;
  const auto pages = layOutPicturePrint(w, calc, 1000, titleWidth, 20);
  ASSERT_EQ(pages.size(), 2u);
  // 5 k = 400 for the larger side of data set 1; data set 2 is drawn at the same scale s.
  EXPECT_EQ(pages[0].outlines.box, (Rect{80, 160, 480, 360}));
  ASSERT_TRUE(pages[0].circles);
  EXPECT_EQ(pages[0].circles->frame, (Rect{520, 160, 920, 360}));
  ASSERT_EQ(pages[0].circles->circles.size(), 1u);
  EXPECT_THAT(pages[1].title, ElementsAre(PrintedText{"Granostereolab  width = 10", 370, 80, false, 12, 1}));
  EXPECT_EQ(pages[1].outlines.box, (Rect{80, 160, 280, 360}));
  EXPECT_EQ(pages[1].circles->frame, (Rect{520, 160, 720, 360}));
}

TEST_F(PicturePrint, ATitleWiderThanThePageTakesTwoLines) {
  w.results.sizeLabel1.caption = std::string(90, 'w');
  const auto pages = layOutPicturePrint(w, calc, 1000, titleWidth, 20);
  EXPECT_THAT(pages[0].title, ElementsAre(PrintedText{"Granostereolab", 430, 80, false, 12},
                                          PrintedText{std::string(90, 'w'), 50, 100, false, 12}));
}

}  // namespace
}  // namespace app

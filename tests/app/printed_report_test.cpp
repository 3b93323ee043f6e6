#include "app/printed_report.hpp"

#include <algorithm>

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
int codePoints(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
int letters(const std::string& text, int pointSize) { return codePoints(text) * 10 * pointSize / 12; }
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
    calc.sample.shape = {1, 2, 4.5, 5};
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
    // Texts keep the order in which the layout added them, so comparing with ElementsAre also
    // checks that order. A text that is not exactly at a multiple of h is not found.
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

TEST_F(Report, TheInputsOfTheCalculationWithUnitsAndTheCrystalsFaces) {
  w.sample.notes.push_back("Imported from b.csv (64 outlines): lengths in mm");
  const PrintedReport r = laidOut(Page);
  EXPECT_EQ(r.m, 100);
  EXPECT_EQ(r.h, 12);
  EXPECT_EQ(r.texts.front(), (PrintedText{"Granostereo Lab -- basalt.csd", (1300 - 290) / 2, 24, false, 12}));
  EXPECT_THAT(line(r, 31),
              ElementsAre("100:Model shape - 1.0 : 2 : 4.5", "450:Roundness = 5 (0 block to 10 ellipsoid)"));
  EXPECT_THAT(line(r, 32), ElementsAre("100:Box Length", "300:Massive"));
  EXPECT_THAT(line(r, 33), ElementsAre("100:Area = 100.50 mm\u00B2"));
  EXPECT_THAT(line(r, 34), ElementsAre("100:Correction = Standard"));
  // A unit the sample does not name is L, and the report says what L is.
  w.sample.notes.pop_back();
  const PrintedReport unnamed = laidOut(Page);
  EXPECT_THAT(line(unnamed, 33), ElementsAre("100:Area = 100.50 L\u00B2"));
  EXPECT_THAT(line(unnamed, 34), ElementsAre("100:Correction = Standard",
                                             "650:L: the length unit of the outlines, which the sample does not name"));
  // The faces L x I, L x S and I x S of 1 : 2 : 4.5 at one scale in the box from (940, 367)
  // to (1290, 394): 13.5 units a length (the height 27 over I = 2), 29 between the faces;
  // roundness 5 rounds each corner over half the face's side. Each is named below it.
  EXPECT_EQ(r.shape,
            (std::vector<RoundedRect>{
                {{940, 367, 1001, 394}, 30, 14}, {{1030, 373, 1091, 387}, 30, 7}, {{1120, 373, 1147, 387}, 14, 7}}));
  for (size_t i = 1; i < r.texts.size(); ++i) {
    const bool faceName = r.texts[i].text.find("\u00D7") != std::string::npos;
    EXPECT_EQ(r.texts[i].pointSize, faceName ? 6 : 8) << r.texts[i].text;
    if (faceName) EXPECT_EQ(r.texts[i].y, 395);
  }
}

TEST_F(Report, FabricLineBothAreasAndTheCorrections) {
  w.sample.fabric = core::FabricType::Lineated;
  w.sample.sectionOrientation = core::SectionOrientation::Normal;
  w.sample.measurement = core::MeasurementType::EllipseMajor;
  w.sample.vesiclePercent = "5";
  w.sample.correctToPhaseAbundance = true;
  w.sample.phaseAbundance = "30";
  calc.fabricWeakness = 0.3;
  calc.sample.dataSets[1].present = true;
  calc.sample.correction = core::CorrectionKind::FullKernel;
  w.sample.measuredArea2 = "80";
  const PrintedReport r = laidOut(Page);
  EXPECT_THAT(line(r, 32),
              ElementsAre("100:Ellipse Major axis", "300:Lineated", "450:Normal orientation", "650:Quality = 0.7"));
  EXPECT_THAT(line(r, 33), ElementsAre("100:Area Set 1 = 100.50 L\u00B2", "450:Area Set 2 = 80 L\u00B2"));
  EXPECT_THAT(line(r, 34),
              testing::Contains("100:Correction = Full kernel, vesicles 5 %, to a phase abundance of 30 %"));
}

TEST_F(Report, FrequencyDataPrintTheirOwnArea) {
  w.sample.dataPage = files::DataPage::FrequencyData;
  w.sample.frequencyArea = "12.5";
  EXPECT_THAT(line(laidOut(Page), 33), ElementsAre("100:Area = 12.5 L\u00B2"));
}

TEST_F(Report, IntervalRowsWithTheClassicTableAndUnselectedRowsInItalics) {
  w.sample.notes.push_back("lengths in mm");
  const PrintedReport r = laidOut(Page);
  // The titles as the window has them, the units of the columns below them.
  EXPECT_THAT(line(r, 36),
              ElementsAre("100:Size Inter", "200:DS 1", "300:DS 2", "400:Corr Fact", "500:Select", "700:Mid Inter",
                          "800:ln(pop den)", "900:ln(min PD)", "1000:ln(max PD)", "1100:Cry Num", "1200:Vol%"));
  EXPECT_THAT(line(r, 37), ElementsAre("100:mm", "700:mm", "800:n in mm\u207B\u2074", "900:n in mm\u207B\u2074",
                                       "1000:n in mm\u207B\u2074", "1100:mm\u207B\u00B3", "1200:%"));
  EXPECT_THAT(line(r, 38), ElementsAre("100:3.98", "200:2", "400:0.00", "500:Yes", "700:3.24", "800:-4.33", "900:-4.63",
                                       "1000:-4.10", "1100:0.0204", "1200:9.232"));
  EXPECT_THAT(line(r, 39), ElementsAre("/100:2.51", "/200:15", "/400:0.01", "/500:No", "/700:2.04", "/800:-2.30",
                                       "/900:-2.47", "/1000:-2.16", "/1100:0.0976", "/1200:11.10"));
  EXPECT_THAT(line(r, 41), ElementsAre("100:Total", "200:64"));
  EXPECT_EQ(r.chartPage, ResultPage::ClassicCsd);
  // From (2m + (W - 4m) div 10, 5h) to ((W - 2m) - (W - 4m) div 10, 30h).
  EXPECT_EQ(r.chartRect, (Rect{290, 60, 1010, 360}));
}

// The totals, the regression and the warnings as the window shows them, with one sign for
// plus or minus and the units of their numbers.
TEST_F(Report, TotalsRegressionAndWarningsBeforeTheNotes) {
  w.sample.notes.push_back("lengths in mm");
  w.results.summaryTable.set(0, 1, "22.01");
  w.results.summaryTable.setRow(1, {"4.48"}, 1);
  w.results.summaryTable.setRow(2, {"37.1", "7.4"}, 1);
  w.results.summaryTable.setRow(3, {"0.458", "0.075"}, 1);
  w.results.summaryTable.setRow(4, {"-0.13793", "0.61068"}, 1);
  w.results.regressionShown = true;
  w.results.regressionTable.setRow(0, {"2.84", "0.12"}, 1);
  w.results.regressionTable.setRow(1, {"-2.223", "0.054"}, 1);
  w.results.regressionTable.setRow(2, {"16.9", "4.1"}, 1);
  w.results.regressionTable.setRow(3, {"0.873"}, 1);
  // 6.67 units a letter at 8 points: 164 letters fit the page's 1100.
  w.results.warnings = {"Interval 3 is used with only 1 outline.", std::string(100, 'a') + " " + std::string(80, 'b')};
  const PrintedReport r = laidOut(Page);
  EXPECT_THAT(line(r, 43),
              ElementsAre("100:Vol from inter data = 22.01 %", "450:Total vol from CSD = 37.1 \u00B1 7.4 %",
                          "850:Total number from CSD = 4.48 mm\u207B\u00B3"));
  EXPECT_THAT(line(r, 44), ElementsAre("100:Mean size from CSD = 0.458 \u00B1 0.075 mm",
                                       "450:Min CL, Max CL = -0.13793, 0.61068 mm"));
  EXPECT_THAT(line(r, 46), ElementsAre("100:Weighted Regression: Intercept = 2.84 \u00B1 0.12  Slope = -2.223 \u00B1 "
                                       "0.054 mm\u207B\u00B9"));
  EXPECT_THAT(line(r, 47), ElementsAre("100:Volume = 16.9 \u00B1 4.1 %  Goodness of fit = 0.873"));
  EXPECT_THAT(line(r, 49), ElementsAre("100:Warnings"));
  EXPECT_THAT(line(r, 50), ElementsAre("100:\u2022 Interval 3 is used with only 1 outline."));
  EXPECT_THAT(line(r, 51), ElementsAre("100:\u2022 " + std::string(100, 'a')));
  EXPECT_THAT(line(r, 52), ElementsAre("100:" + std::string(80, 'b')));
  EXPECT_THAT(line(r, 54), ElementsAre("100:Plagioclase in basalt"));
  for (const PrintedText& t : r.texts) EXPECT_EQ(t.text.find("+/-"), std::string::npos) << t.text;
}

// A printer font wider than the report's keeps the table's columns apart: a title too wide
// for its column takes the empty line above, and numbers too wide shrink the whole table.
// With 16 units a letter at 8 points, "n in L⁻⁴ " (9 letters) needs 144 of the column's 100
// and the table goes to 5 points (90). The lines above and below keep their size.
TEST_F(Report, AWiderFontKeepsTheTablesColumnsApart) {
  struct Case {
    int unitsAt8Points;
    int tablePoints;
  };
  for (const Case c : {Case{6, 8}, Case{10, 8}, Case{16, 5}}) {
    SCOPED_TRACE(c.unitsAt8Points);
    ReportPage wide = Page;
    wide.textWidth = [&](const std::string& text, int points) {
      return codePoints(text) * c.unitsAt8Points * points / 8;
    };
    const PrintedReport r = laidOut(wide);
    std::map<int, std::vector<const PrintedText*>> lines;
    for (const PrintedText& t : r.texts) {
      const bool inTable = t.y >= 35 * r.h && t.y <= 40 * r.h;
      const int outside = t.text == w.caption ? 12 : t.y == 395 ? 6 : 8;  // the title, the faces' names
      if (t.y < 41 * r.h) EXPECT_EQ(t.pointSize, inTable ? c.tablePoints : outside) << t.text;
      if (inTable) lines[t.y].push_back(&t);
    }
    for (auto& [y, texts] : lines)
      for (size_t k = 0; k + 1 < texts.size(); ++k)
        EXPECT_LE(texts[k]->x + wide.textWidth(texts[k]->text, texts[k]->pointSize), texts[k + 1]->x) << texts[k]->text;
  }
}

TEST_F(Report, AFontTooWideForAnySizePrintsTheTableAtTheSmallest) {
  ReportPage wide = Page;
  wide.textWidth = [](const std::string& text, int points) { return codePoints(text) * 40 * points / 8; };
  const PrintedReport r = laidOut(wide);
  EXPECT_THAT(line(r, 36), testing::Contains("800:ln(pop den)"));
  for (const PrintedText& t : r.texts)
    if (t.y >= 36 * r.h && t.y <= 40 * r.h) EXPECT_EQ(t.pointSize, SmallestTablePointSize) << t.text;
}

TEST_F(Report, NotesBelowTotalAndTheDateOnLine50) {
  calc.sample.dataSets[1].present = true;
  calc.sample.dataSets[1].count = 12;
  const PrintedReport r = laidOut(Page);
  EXPECT_THAT(line(r, 41), ElementsAre("100:Total", "200:64", "300:12"));
  EXPECT_THAT(line(r, 45), IsEmpty());
  EXPECT_THAT(line(r, 46), ElementsAre("100:Plagioclase in basalt"));
  EXPECT_THAT(line(r, 47), IsEmpty()) << "an empty note line takes its line";
  EXPECT_THAT(line(r, 48), ElementsAre("100:Counted twice"));
  EXPECT_THAT(line(r, 50), ElementsAre("100:Granostereolab 1.61: 02/03/2025  13:14:15"));
}

TEST_F(Report, NotesReachingLine50PushTheDateBelowThem) {
  w.sample.notes.assign(6, "note");  // lines 46 to 51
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
  for (int i = 1; i <= 24; ++i) w.sample.notes.push_back("note " + std::to_string(i));  // lines 46 to 69
  const PrintedReport r = laidOut(shortPage);
  EXPECT_THAT(line(r, 59), ElementsAre("100:note 14"));
  EXPECT_THAT(line(r, 2, 1), ElementsAre("100:note 15"));
  EXPECT_THAT(line(r, 11, 1), ElementsAre("100:note 24"));
  EXPECT_THAT(line(r, 12, 1), ElementsAre("100:Granostereolab 1.61: 02/03/2025  13:14:15"));
  EXPECT_EQ(r.texts.front().page, 0);
  for (const PrintedText& t : r.texts) EXPECT_LT(t.y + r.h, 721) << t.text;
  EXPECT_THAT(line(r, 0, 1), ElementsAre("100:Granostereo Lab -- basalt.csd, page 2 of 2"));
}

TEST_F(Report, ATitleWiderThanThePageStartsAtItsLeftEdge) {
  w.caption = std::string(200, 'x');
  EXPECT_EQ(laidOut(Page).texts.front().x, 0);
}

TEST_F(Report, EachChartPagePrintsItsOwnTableAndOtherPagesNone) {
  w.resultPage = ResultPage::LogNormal;
  PrintedReport r = laidOut(Page);
  // The long title breaks onto the line above the others.
  EXPECT_THAT(line(r, 35), ElementsAre("700:ln (upper"));
  EXPECT_THAT(line(r, 36), ElementsAre("100:Size Inter", "200:DS 1", "300:DS 2", "400:Corr Fact", "500:Select",
                                       "700:size limit)", "800:Cum %", "900:CDF"));
  EXPECT_THAT(line(r, 37), ElementsAre("100:L", "700:size in L", "800:%"));
  EXPECT_THAT(line(r, 38), ElementsAre("100:3.98", "200:2", "400:0.00", "500:Yes", "700:1.38", "800:100", "900:3.54"));
  EXPECT_EQ(r.chartPage, ResultPage::LogNormal);

  for (ResultPage page : {ResultPage::Shape, ResultPage::Orientation, ResultPage::Distribution}) {
    w.resultPage = page;
    r = laidOut(Page);
    EXPECT_THAT(line(r, 36), ElementsAre("100:Size Inter", "200:DS 1", "300:DS 2", "400:Corr Fact", "500:Select"));
    EXPECT_THAT(line(r, 38), ElementsAre("100:3.98", "200:2", "400:0.00", "500:Yes"));
    EXPECT_FALSE(r.chartPage) << static_cast<int>(page);
  }
}

// Two data sets that differ only in their boxes and draw scales, so differences between the pages
// come from the box sizes.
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
  // The caption, two spaces and the label make 26 letters, 260 units wide; the title sits at y = k
  // = 80.
  EXPECT_THAT(pages[0].title, ElementsAre(PrintedText{"Granostereolab  Width = 20", (1000 - 260) / 2, 80, false, 12}));
  // 800 units for a side of 20 is a scale of 40, so the side of 10 takes 400. The box starts at
  // (k, 2k).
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
  // The circles start at 80 + 400 + 40 = 520, half a k to the right of the space reserved for the
  // outlines.
  EXPECT_EQ(pages[0].circles->frame, (Rect{520, 160, 920, 360}));
  ASSERT_EQ(pages[0].circles->circles.size(), 1u);
  EXPECT_THAT(pages[1].title, ElementsAre(PrintedText{"Granostereolab  width = 10", 370, 80, false, 12, 1}));
  // At the shared scale of 400 / 20 = 20, the 10 by 10 box takes 200 by 200, so the two pages can
  // be compared by eye.
  EXPECT_EQ(pages[1].outlines.box, (Rect{80, 160, 280, 360}));
  EXPECT_EQ(pages[1].circles->frame, (Rect{520, 160, 720, 360}));
}

TEST_F(PicturePrint, ATitleWiderThanThePageTakesTwoLines) {
  w.results.sizeLabel1.caption = std::string(90, 'w');
  const auto pages = layOutPicturePrint(w, calc, 1000, titleWidth, 20);
  // On one line the title would need 106 letters, 1060 of 1000 units. Split, each part is centred
  // on its own, and the second goes 20 units lower, the line height passed in.
  EXPECT_THAT(pages[0].title, ElementsAre(PrintedText{"Granostereolab", 430, 80, false, 12},
                                          PrintedText{std::string(90, 'w'), 50, 100, false, 12}));
}

}  // namespace
}  // namespace app

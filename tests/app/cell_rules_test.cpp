/*
 * Checks the rules that turn a grid cell into colours and hint texts. cellStyle takes the grid,
 * the cell position and the measurement type and yields an optional background and a text colour,
 * while cellHint yields a string that is empty where nothing applies. Both work from the texts in
 * a WindowState, so the tests fill rows by hand and run no calculation. splitHint then divides a
 * hint into its tooltip and status line parts.
 */
#include "app/cell_rules.hpp"

#include <gtest/gtest.h>

#include "app/window_state.hpp"

namespace app {
namespace {

using M = core::MeasurementType;

// Row 1 carries "Over" in column 1, which colours columns 1 and 2 blue but not the size in column
// 0. Row 2 carries "-Infinity" in column 2, which turns all six cells red. Row 3 has plain numbers
// and stays black.
TEST(CellStyle, ResultsGridMarksOverBlueAndMissingLowerLimitRed) {
  WindowState w;
  w.results.resultsTable.setRow(1, {"2.5", "Over"});
  w.results.resultsTable.setRow(2, {"1.5", "3.2", "-Infinity", "4.1", "12", "0.5"});
  w.results.resultsTable.setRow(3, {"0.5", "4.0", "3.5", "4.5", "20", "0.1"});
  const CellStyle blue{std::nullopt, Blue}, red{std::nullopt, Red}, black{std::nullopt, Black};
  EXPECT_EQ(cellStyle(GridId::ResultsTable, w.results.resultsTable, 1, 1, M::BoxLength), blue);
  EXPECT_EQ(cellStyle(GridId::ResultsTable, w.results.resultsTable, 1, 2, M::BoxLength), blue);
  EXPECT_EQ(cellStyle(GridId::ResultsTable, w.results.resultsTable, 1, 0, M::BoxLength), black);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(cellStyle(GridId::ResultsTable, w.results.resultsTable, 2, c, M::BoxLength), red);
  EXPECT_EQ(cellStyle(GridId::ResultsTable, w.results.resultsTable, 3, 1, M::BoxLength), black);
}

TEST(CellStyle, MarkedRowsOfTheOtherResultTables) {
  WindowState w;
  // The mark depends on the text in column 4: "1.00" gets a red background and "0.95" none. It
  // covers that cell alone, as column 3 of the same row stays unmarked.
  w.results.intervalTable.set(1, 4, "1.00");
  w.results.intervalTable.set(2, 4, "0.95");
  EXPECT_EQ(cellStyle(GridId::IntervalTable, w.results.intervalTable, 1, 4, M::BoxLength).background, Red);
  EXPECT_FALSE(cellStyle(GridId::IntervalTable, w.results.intervalTable, 2, 4, M::BoxLength).background);
  EXPECT_FALSE(cellStyle(GridId::IntervalTable, w.results.intervalTable, 1, 3, M::BoxLength).background);

  // The first row has 0 in column 2 and turns red, even in column 0; the second has 0.5 there and
  // stays black.
  w.results.densityTable.setRow(1, {"10", "5", "0", "8"});
  w.results.densityTable.setRow(2, {"5", "5", "0.5", "8"});
  EXPECT_EQ(cellStyle(GridId::DensityTable, w.results.densityTable, 1, 0, M::BoxLength).text, Red);
  EXPECT_EQ(cellStyle(GridId::DensityTable, w.results.densityTable, 2, 0, M::BoxLength).text, Black);

  // This table spells its marker "-Inf", in column 3, and the colour reaches column 1 of that row.
  // Row 2 was never filled and must come out black, so blank cells do not count as marked.
  w.results.fractalTable.setRow(1, {"2.3", "4", "5", "-Inf"});
  EXPECT_EQ(cellStyle(GridId::FractalTable, w.results.fractalTable, 1, 1, M::BoxLength).text, Red);
  EXPECT_EQ(cellStyle(GridId::FractalTable, w.results.fractalTable, 2, 1, M::BoxLength).text, Black);
}

// Title colours follow the measurement type: BoxLength and MaxLength mark column 1, BoxWidth marks
// column 2, and EllipseMinor leaves the Length title black. The yellow background of Length does
// not depend on the type.
TEST(CellStyle, InputGridMarks) {
  WindowState w;
  // The title of the column holding the intersection size is red; Length is always yellow.
  EXPECT_EQ(cellStyle(GridId::Outlines1, w.sample.outlines1, 0, 1, M::BoxLength), (CellStyle{PaleYellow, Red}));
  EXPECT_EQ(cellStyle(GridId::Outlines1, w.sample.outlines1, 0, 2, M::BoxLength), (CellStyle{std::nullopt, Black}));
  EXPECT_EQ(cellStyle(GridId::Outlines1, w.sample.outlines1, 0, 2, M::BoxWidth), (CellStyle{std::nullopt, Red}));
  EXPECT_EQ(cellStyle(GridId::Outlines1, w.sample.outlines1, 0, 1, M::EllipseMinor), (CellStyle{PaleYellow, Black}));
  EXPECT_EQ(cellStyle(GridId::Outlines1, w.sample.outlines1, 0, 1, M::MaxLength), (CellStyle{PaleYellow, Red}));
  EXPECT_EQ(cellStyle(GridId::Outlines1, w.sample.outlines1, 5, 1, M::BoxLength), CellStyle{});
  EXPECT_EQ(cellStyle(GridId::Outlines2, w.sample.outlines2, 0, 1, M::BoxLength), CellStyle{}) << "only the DS 1 titles are marked";

  // Yellow marks rows 2 and 3 of column 1; row 1 of the same column has no background.
  EXPECT_EQ(cellStyle(GridId::Dimensions, w.sample.dimensions, 2, 1, M::BoxLength).background, PaleYellow);
  EXPECT_EQ(cellStyle(GridId::Dimensions, w.sample.dimensions, 3, 1, M::BoxLength).background, PaleYellow);
  EXPECT_FALSE(cellStyle(GridId::Dimensions, w.sample.dimensions, 1, 1, M::BoxLength).background);
}

TEST(CellHint, CaptionsRowsAndMarkers) {
  WindowState w;
  // A title cell has a hint of its own, while a data cell in the same column gives an empty
  // string.
  EXPECT_EQ(cellHint(GridId::Outlines1, w.sample.outlines1, 0, 4), "Sort Angle");
  EXPECT_EQ(cellHint(GridId::Outlines1, w.sample.outlines1, 3, 4), "");
  EXPECT_EQ(cellHint(GridId::IntervalTable, w.results.intervalTable, 0, 4), "Correction factor. If high then uncheck & all higher");
  EXPECT_EQ(cellHint(GridId::IntervalTable, w.results.intervalTable, 2, 4), "");
  // Fills columns 0 to 3 and leaves column 4 unset. The two markers are explained by their text,
  // the ordinary number 3 gets no hint, and the unset cell offers the copy hint.
  w.results.resultsTable.setRow(1, {"2.5", "Over", "-Infinity", "3"});
  EXPECT_EQ(cellHint(GridId::ResultsTable, w.results.resultsTable, 1, 1), "Overcorrected");
  EXPECT_EQ(cellHint(GridId::ResultsTable, w.results.resultsTable, 1, 2), "-Infinity - no crystals");
  EXPECT_EQ(cellHint(GridId::ResultsTable, w.results.resultsTable, 1, 4), "Click right to copy");
  EXPECT_EQ(cellHint(GridId::ResultsTable, w.results.resultsTable, 1, 3), "");
  EXPECT_EQ(cellHint(GridId::ResultsTable, w.results.resultsTable, 0, 0), "Centre of size interval");
  // These three tables have not been filled, so the hint comes from the position of the cell and
  // not from its content. Unlike the titles above, it applies to rows below row 0.
  EXPECT_EQ(cellHint(GridId::RegressionTable, w.results.regressionTable, 3, 2), "If Q > 0.1 then goodness of fit is acceptable");
  EXPECT_EQ(cellHint(GridId::SummaryTable, w.results.summaryTable, 4, 0), "Minimum and maximum values of characteristic length (CL)");
  EXPECT_EQ(cellHint(GridId::OrientationSummary, w.results.orientationSummary, 1, 1), "Ratio = 1.0 for massive rocks and 0 for perfectly foliated rocks");
  EXPECT_EQ(cellHint(GridId::OrientationTable, w.results.orientationTable, 0, 3), "Total number of crystals");
  EXPECT_EQ(cellHint(GridId::OrientationTable, w.results.orientationTable, 1, 3), "");
  EXPECT_EQ(cellHint(GridId::WidthLengthTable, w.results.widthLengthTable, 0, 2), "Number of model slices in interval");
}

// The bar separates tooltip from status line. A leading bar leaves the tooltip empty, and a text
// without a bar goes whole to both places.
TEST(SplitHint, TheLongPartGoesToTheStatusBar) {
  EXPECT_EQ(splitHint("|Add notes here").tooltip, "");
  EXPECT_EQ(splitHint("|Add notes here").statusLine, "Add notes here");
  EXPECT_EQ(splitHint("Short|Long").tooltip, "Short");
  EXPECT_EQ(splitHint("Short|Long").statusLine, "Long");
  EXPECT_EQ(splitHint("Dimensions of crystal model").tooltip, "Dimensions of crystal model");
  EXPECT_EQ(splitHint("Dimensions of crystal model").statusLine, "Dimensions of crystal model");
}

}  // namespace
}  // namespace app

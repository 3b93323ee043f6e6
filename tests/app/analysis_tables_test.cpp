/*
 * Calls the functions that fill the analysis tables and build their texts, with small inputs made
 * by hand, and compares the cells or text that result. No workbench takes part: a test owns its
 * grid, in places seeds it with stale cells, and passes the decimal mark itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/analysis_tables.hpp"
#include "app/cell_rules.hpp"

using namespace app;

namespace {

using Texts = std::vector<std::string>;

Texts cells(const TextGrid& grid, int row, int fromColumn, int toColumn) {
  Texts texts;
  for (int c = fromColumn; c <= toColumn; ++c) texts.emplace_back(grid.cell(row, c));
  return texts;
}

}  // namespace

TEST(OrientationTables, NoCountedOutlineEmptiesTheValues) {
  TextGrid grid(3, 2);
  grid.set(0, 1, "45");
  grid.set(2, 1, "0.50");
  showOrientationSummary({}, '.', grid);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(grid.cell(r, 1), "") << r;
  // The mean is shown without decimals, 179.4 as 179. The other two lie exactly halfway between
  // two texts and go to the even digit: 0.125 gives 0,12 and 0.875 gives 0,88.
  showOrientationSummary({.counted = 2, .meanOrientation = 179.4f, .ratio = 0.125f, .alignment = 0.875f}, ',', grid);
  EXPECT_EQ(cells(grid, 0, 1, 1), Texts{"179"});
  EXPECT_EQ(cells(grid, 1, 1, 1), Texts{"0,12"});
  EXPECT_EQ(cells(grid, 2, 1, 1), Texts{"0,88"});
}

TEST(OrientationTables, RowsAreClassLimitsWithCounts) {
  core::OrientationCounts counts;
  // Index k is the class that ends at 10k and lands in row k + 1: index 1 in the row of 10, index
  // 18 in the row of 180.
  counts.ds1[1] = 3;
  counts.ds2[1] = 1;
  counts.ds1[18] = 2;
  TextGrid table(20, 4);
  table.set(5, 2, "stale");
  // With data set 2 switched off its column stays empty, yet its count still enters the total: 3 +
  // 1 = 4 in the row of 10.
  showOrientationTable(counts, false, table);
  EXPECT_EQ(cells(table, 1, 0, 3), (Texts{"0", "", "", ""}));
  EXPECT_EQ(cells(table, 2, 0, 3), (Texts{"10", "3", "", "4"}));  // data set 2 has no angles
  EXPECT_EQ(cells(table, 19, 0, 3), (Texts{"180", "2", "", "2"}));
  EXPECT_EQ(table.cell(5, 2), "");
  showOrientationTable(counts, true, table);
  EXPECT_EQ(table.cell(2, 2), "1");
  EXPECT_EQ(table.cell(3, 2), "0");
}

TEST(WidthLengthTable, BinLimitsAndCounts) {
  core::ShapeAnalysis analysis;
  analysis.binned = true;
  // Bins are 0.05 wide, and bin k is shown in row k + 1 with its upper limit: bin 6 in row 7 as
  // 0,30. Its share is 15000 of 20000, so 75,0.
  analysis.sampleBins[1] = 1;
  analysis.sampleBins[20] = 1;
  analysis.modelBins[6] = 15000;
  analysis.modelBins[20] = 5000;
  TextGrid table(22, 5);
  showWidthLengthTable(analysis, ',', table);
  // Counts, then each as a share of its own total.
  EXPECT_EQ(cells(table, 1, 0, 4), (Texts{"0.0", "", "", "", ""}));
  EXPECT_EQ(cells(table, 2, 0, 4), (Texts{"0,05", "1", "0", "50,0", "0,0"}));
  EXPECT_EQ(cells(table, 7, 0, 4), (Texts{"0,30", "0", "15000", "0,0", "75,0"}));
  EXPECT_EQ(cells(table, 21, 0, 4), (Texts{"1,00", "1", "5000", "50,0", "25,0"}));
  analysis.binned = false;
  showWidthLengthTable(analysis, '.', table);
  EXPECT_EQ(table.cell(2, 1), "") << "nothing binned: the table is emptied";
}

TEST(SpatialTable, WritesComputedDataSetsAndTheirMean) {
  TextGrid grid(4, 4);
  core::DataSetDistribution ds1, ds2;
  ds1.bigR = 1.2344f;
  ds1.proximity = 0.5f;
  showSpatialStatistics(ds1, ds2, false, '.', grid);
  EXPECT_EQ(cells(grid, 2, 1, 3), (Texts{"1.234", "", ""}));
  EXPECT_EQ(cells(grid, 3, 1, 3), (Texts{"", "", ""}));  // proximity not asked for

  grid = TextGrid(4, 4);
  grid.set(2, 1, "0.900");  // an earlier run's value stays when data set 1 gives 0 now
  ds1 = {};
  ds2.bigR = 1.5f;
  ds2.proximity = 0.8f;
  // The mean is made from the numbers passed in, not from the cells: (0 + 1.5) / 2 gives 0,750
  // although the kept 0.900 stands beside it.
  showSpatialStatistics(ds1, ds2, true, ',', grid);
  EXPECT_EQ(cells(grid, 2, 1, 3), (Texts{"0.900", "1,500", "0,750"}));
  EXPECT_EQ(cells(grid, 3, 1, 3), (Texts{"", "0,800", "0,400"}));
}

TEST(AnalysisTexts, AreaQuestion) {
  const core::PositionBox box{.minX = 0, .maxX = 10, .minY = 0, .maxY = 10};
  EXPECT_EQ(areaQuestionText(2, 1234.567, box, ','),
            "Dataset 2: Measured area (1234,57) is greater than\r\n"
            "area estimated from crystal positions (100,00)\r\n\r\n"
            "Do you wish to exit and change 'Measured area' or continue?");
}

TEST(AnalysisTexts, ModelSectionsListSectionsWithALength) {
  core::ModelSamples model;
  // The middle section keeps its default values and must give no line. The third column is width
  // over length: 0.25 / 0.5 = 0.5 and 1 / 3 = 0.333333.
  model.samples.assign(3, {});
  model.samples[0] = {.normalisedLength = 0.5f, .widthOverS = 0.25f};
  model.samples[2] = {.normalisedLength = 3, .widthOverS = 1};
  EXPECT_EQ(modelSectionsText(model, ','),
            "Intersection Length / Intermediate, Inter Width / Short, Width/Length for model\r\n"
            "0,500000\t0,250000\t0,500000\r\n"
            "3,000000\t1,000000\t0,333333\r\n");
}

TEST(AnalysisTexts, HintsOfTheAnalysisTables) {
  // One empty grid serves all the tables, as the expected hints depend on table, row and column
  // alone.
  const TextGrid any(22, 4);
  EXPECT_EQ(cellHint(GridId::WidthLengthTable, any, 0, 2), "Number of model slices in interval");
  EXPECT_EQ(cellHint(GridId::WidthLengthTable, any, 0, 4), "Model slices in interval, as a percentage of all model slices");
  EXPECT_EQ(cellHint(GridId::WidthLengthTable, any, 3, 2), "");
  EXPECT_EQ(cellHint(GridId::OrientationSummary, any, 1, 0), "Ratio = 1.0 for massive rocks and 0 for perfectly foliated rocks");
  EXPECT_EQ(cellHint(GridId::OrientationSummary, any, 2, 1),
            "Alignment factor = 0 for massive rocks and 1 for perfectly foliated rocks");
  EXPECT_EQ(cellHint(GridId::OrientationTable, any, 0, 3), "Total number of crystals");
  EXPECT_EQ(cellHint(GridId::OrientationTable, any, 1, 3), "");
}

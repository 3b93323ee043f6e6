/*
 * Checks how outlines are gathered into a distribution and how nearest-neighbour distances, gaps
 * and Big R follow from it. Small data sets, built by hand or from seeded random numbers, go
 * through gatherPositions; the distribution it fills is then read directly or handed to the
 * search. Expected values come from arithmetic on simple layouts, from the statistics of random
 * points, or from a plain search over all pairs that is the reference for the fast one.
 */
#include "core/spatial_statistics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/nearest_neighbour.hpp"
#include "analysis_fixtures.hpp"

using test::dataSetOf;

namespace {

// Only a Length is given, so the radius is Length / 2: 0.05 for the default of 0.1.
core::DataSet positionsOf(const std::vector<std::pair<double, double>>& centres, double length = 0.1) {
  std::vector<core::OutlineRecord> rows;
  for (auto [x, y] : centres) rows.push_back({.length = length, .x = x, .y = y});
  core::DataSet ds = dataSetOf(rows);
  ds.hasPosition = true;
  return ds;
}

core::DataSetDistribution gathered(const core::DataSet& ds, core::SizeWindow window = {}) {
  core::DataSetDistribution d;
  core::gatherPositions(ds, window, true, d);
  return d;
}

float bigROf(const core::DataSet& ds, double area) {
  const core::DataSetDistribution d = gathered(ds);
  return core::bigR(core::observedNearestNeighbours(d).distances, d.keptCount(), area);
}

// The searches as the sums over all pairs define them.
core::NearestNeighbourSums allPairs(const core::DataSetDistribution& d) {
  core::NearestNeighbourSums sums;
  const auto& kept = d.keptOutlines;
  for (size_t i = 0; i < kept.size(); ++i) {
    // The two minima are sought separately, since the outline with the nearest centre need not
    // leave the smallest gap: a large one farther off can reach closer.
    float distance = core::NoNeighbour, gap = core::NoNeighbour;
    for (size_t k = 0; k < kept.size(); ++k) {
      // Skipped by index, not by position, so that another outline at the same place still counts
      // as a neighbour.
      if (k == i) continue;
      distance = std::min(distance, core::distanceBetween(kept[i], kept[k]));
      gap = std::min(gap, core::gapBetween(kept[i], kept[k]));
    }
    sums.distances += distance;
    // A gap of zero or less adds nothing, while the distance is added in any case.
    if (gap > 0) sums.gaps += gap;
  }
  return sums;
}

}  // namespace

TEST(SpatialStatistics, RadiusOfTheEquivalentCircle) {
  core::DataSet ds = dataSetOf({{.length = 4, .width = 2, .area = 3.141 * 9, .angle = 30, .x = 5, .y = 6}});
  ds.hasArea = ds.hasWidth = true;
  EXPECT_FLOAT_EQ(gathered(ds).keptOutlines[0].radius, 3);  // from the area, with 3.141
  // The row keeps its area and width; the flags alone decide which columns the radius is taken
  // from.
  ds.hasArea = false;
  EXPECT_FLOAT_EQ(gathered(ds).keptOutlines[0].radius, 1.5);  // (Length + Width) / 4
  ds.hasWidth = false;
  const auto d = gathered(ds);
  EXPECT_FLOAT_EQ(d.keptOutlines[0].radius, 2);  // Length / 2
  EXPECT_FLOAT_EQ(d.circles[0].radius, 2);
  EXPECT_FLOAT_EQ(d.keptOutlines[0].angle, 30);
  EXPECT_FLOAT_EQ(d.keptOutlines[0].x, 5);
}

TEST(SpatialStatistics, KeepsOutlinesStrictlyInsideTheWindowAndNothingElse) {
  core::DataSet ds = positionsOf({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  // The first two lengths lie exactly on the bounds 0.5 and 2 and must drop out; 1.5 and 1 stay,
  // in the order of the data set.
  ds.outline(1).length = 0.5;
  ds.outline(2).length = 2;
  ds.outline(3).length = 1.5;
  ds.outline(4).length = 1;
  // The three old entries make the counts below fail if gatherPositions appends to them or leaves
  // one behind.
  core::DataSetDistribution d = gathered(positionsOf({{9, 9}, {9, 9}, {9, 9}}));  // a larger run before
  core::gatherPositions(ds, {.lower = 0.5f, .upper = 2}, true, d);
  ASSERT_EQ(d.keptCount(), 2);
  EXPECT_FLOAT_EQ(d.keptOutlines[0].x, 3);
  EXPECT_FLOAT_EQ(d.keptOutlines[1].x, 4);
  EXPECT_EQ(d.circles.size(), 2u);
}

TEST(SpatialStatistics, EveryOutlineOfALargeDataSetTakesPart) {
  constexpr int Outlines = 30000;  // more than the rows an outline grid shows
  std::vector<std::pair<double, double>> centres;
  // 200 rows of 150 centres, one unit apart: the last index, 29999, gives y = 199, and each
  // nearest distance is 1, so the distances add up to the number of outlines.
  for (int i = 0; i < Outlines; ++i) centres.push_back({i % 150, i / 150});
  const core::DataSetDistribution d = gathered(positionsOf(centres, 1));
  EXPECT_EQ(d.keptCount(), Outlines);
  EXPECT_FLOAT_EQ(d.keptOutlines.back().y, 199);
  const core::NearestNeighbourSums one = core::observedNearestNeighbours(d);
  EXPECT_FLOAT_EQ(one.distances, Outlines);
  const core::NearestNeighbourSums three = core::observedNearestNeighbours(d, 3);
  EXPECT_EQ((std::pair{three.distances, three.gaps}), (std::pair{one.distances, one.gaps}))
      << "the threads change nothing";
}

TEST(SpatialStatistics, BoxIsTheExtentOfTheOutlinesWhereverTheyLie) {
  // Length 2 gives radius 1, which pushes the box beyond the centres: x from 1000 - 1 to 1010 + 1
  // and y from 1999 to 2005, so 12 by 6 = 72. The measured area of 100 has no part in it.
  core::DataSet ds = positionsOf({{1000, 2000}, {1010, 2004}}, 2);
  ds.measuredArea = 100;
  core::DataSetDistribution d = gathered(ds);
  EXPECT_FLOAT_EQ(d.box.minX, 999);
  EXPECT_FLOAT_EQ(d.box.maxX, 1011);
  EXPECT_FLOAT_EQ(d.box.minY, 1999);
  EXPECT_FLOAT_EQ(d.box.maxY, 2005);
  EXPECT_FLOAT_EQ(core::boxAreaOf(d.box), 72);
  EXPECT_FLOAT_EQ(core::drawScaleOf(d.box), 440.0f / 12);
  // The scale is one of lengths, so four times the area gives sqrt(4) = 2.
  EXPECT_FLOAT_EQ(core::areaScaleOf(72 * 4, d.box), 2);

  // Without recompute the box of the last Calculate stays, whatever is kept now.
  core::gatherPositions(ds, {.lower = 5}, false, d);
  EXPECT_EQ(d.keptCount(), 0);
  EXPECT_FLOAT_EQ(d.box.maxX, 1011);
  // With recompute and nothing kept, the box is empty.
  core::gatherPositions(ds, {.lower = 5}, true, d);
  EXPECT_EQ(core::boxAreaOf(d.box), 0);
  EXPECT_EQ(core::drawScaleOf(d.box), 0);
  EXPECT_EQ(core::areaScaleOf(100, d.box), 1);
}

TEST(SpatialStatistics, DrawScaleFollowsTheLargerSide) {
  EXPECT_FLOAT_EQ(core::drawScaleOf({.minX = 0, .maxX = 4, .minY = 0, .maxY = 8}), 55);
  EXPECT_FLOAT_EQ(core::drawScaleOf({.minX = 0, .maxX = 8, .minY = 0, .maxY = 4}), 55);
}

TEST(SpatialStatistics, AreaQuestionOnlyAboveAFifthMoreThanTheBox) {
  const core::PositionBox box{.minX = 0, .maxX = 10, .minY = 0, .maxY = 10};
  EXPECT_FALSE(core::areaExceedsBox(105, box));
  EXPECT_TRUE(core::areaExceedsBox(105.01, box));
}

TEST(SpatialStatistics, BigROfARegularLatticeIsTwo) {
  // 900 points on an area of 900 have density 1, so the random expectation is 0.5 / sqrt(1) = 0.5,
  // against a spacing of 1 here.
  std::vector<std::pair<double, double>> lattice;
  for (int i = 0; i < 30; ++i)
    for (int j = 0; j < 30; ++j) lattice.push_back({0.5 + i, 0.5 + j});
  // Every point's nearest neighbour lies one spacing away: twice the random expectation.
  EXPECT_NEAR(bigROf(positionsOf(lattice), 900), 2, 1e-5);
}

TEST(SpatialStatistics, BigROfATightClusterIsBelowOne) {
  std::mt19937 random(3);
  std::normal_distribution<double> spread(50, 0.5);
  std::vector<std::pair<double, double>> cluster;
  for (int i = 0; i < 400; ++i) cluster.push_back({spread(random), spread(random)});
  // At random, 400 points on 10000 would have a mean distance of 0.5 / sqrt(0.04) = 2.5, so a
  // ratio below 0.2 means a mean below 0.5.
  EXPECT_LT(bigROf(positionsOf(cluster), 100 * 100), 0.2);
}

TEST(SpatialStatistics, BigROfAPoissonPatternIsNearOne) {
  const int m = 2000;
  const double side = 100, area = side * side;
  std::mt19937 random(11);
  std::uniform_real_distribution<double> u(0, side);
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < m; ++i) points.push_back({u(random), u(random)});
  const double randomMean = 0.5 / std::sqrt(m / area);
  // Without an edge correction the points near the border see fewer neighbours
  // (Donnelly): the expected mean distance is raised by (0.0514 + 0.041 / sqrt m) P / m.
  const double expected = 1 + (0.0514 + 0.041 / std::sqrt(m)) * 4 * side / m / randomMean;
  // The standard error of the mean distance, 0.26136 / sqrt(m^2 / A), in units of Big R.
  const double standardError = 0.26136 / std::sqrt(m * double(m) / area) / randomMean;
  // With these numbers the expected ratio is about 1.009 and the tolerance about 0.047.
  EXPECT_NEAR(bigROf(positionsOf(points), area), expected, 4 * standardError);
}

TEST(SpatialStatistics, GridSearchGivesExactlyTheAllPairsMinima) {
  struct Pattern {
    const char* name;
    int points;
    double clusterShare;  // the share of points in a tight cluster
    double largestArea;
  };
  const Pattern patterns[] = {{"uniform", 3000, 0, 0.5},
                              {"clustered", 2000, 0.5, 2},
                              {"a few", 5, 0, 20},
                              {"wide radii", 1500, 0.1, 400},
                              {"radii of many classes", 4000, 0.2, 20000}};
  // One engine serves the patterns in turn, so changing the number of points in one also changes
  // the points of those after it.
  std::mt19937 random(5);
  for (const Pattern& p : patterns) {
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<core::OutlineRecord> rows;
    for (int i = 0; i < p.points; ++i) {
      const bool clustered = u(random) < p.clusterShare;
      // Clustered points fall in a unit square with its corner at (40, 40), apart from the others,
      // which fill a field of 100 by 30.
      const double x = clustered ? 40 + u(random) : 100 * u(random);
      const double y = clustered ? 40 + u(random) : 30 * u(random);
      // The cube makes small areas common and large ones rare: a draw of 0.5 gives an eighth of
      // the largest area.
      rows.push_back({.length = 1, .area = p.largestArea * std::pow(u(random), 3), .x = x, .y = y});
    }
    rows.push_back(rows.back());  // two outlines at the same place
    core::DataSet ds = dataSetOf(rows);
    ds.hasPosition = ds.hasArea = true;
    const core::DataSetDistribution d = gathered(ds);
    const core::NearestNeighbourSums grid = core::observedNearestNeighbours(d);
    const core::NearestNeighbourSums expected = allPairs(d);
    // Exact equality, not closeness: the fast search has to reproduce even the rounding of the
    // reference sums.
    EXPECT_EQ(grid.distances, expected.distances) << p.name;
    EXPECT_EQ(grid.gaps, expected.gaps) << p.name;
  }
}


/*
 * Checks the simulation that places the circles of a data set at random, pass after pass, in a box
 * scaled to the measured area, and returns a value that is high for ordered circles and low for
 * clustered ones. The helpers build a distribution from outline rows and run it with a seed. A run
 * changes the distribution it is given: afterwards its circles are sorted by radius and hold the
 * placements of the last pass.
 */
#include "core/proximity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/nearest_neighbour.hpp"
#include "core/spatial_statistics.hpp"
#include "analysis_fixtures.hpp"

namespace {

// Kept outlines of the given lengths (radius Length / 2) at the given centres, with the
// box of Calculate and the area scale of the measured area.
core::DataSetDistribution distributionOf(const std::vector<core::OutlineRecord>& rows, double measuredArea) {
  core::DataSet ds = test::dataSetOf(rows);
  // dataSetOf leaves the flags to its caller.
  ds.hasPosition = true;
  core::DataSetDistribution d;
  core::gatherPositions(ds, {}, true, d);
  // Comes after gatherPositions because it needs the box.
  d.areaScale = core::areaScaleOf(measuredArea, d.box);
  return d;
}

float proximityOf(core::DataSetDistribution& d, uint32_t seed) {
  core::RandomSource random(seed);
  // The observed gaps are taken as an argument, thus before the simulation moves the circles.
  return core::simulateProximity(d, core::observedNearestNeighbours(d).gaps, random, [](int, int) {});
}

// Centres lie half a spacing in from the edge, so the lattice fills a square of side times
// spacing: 10 by 3 gives 30, hence the area of 900 used below. Neighbours are spacing minus length
// apart, here 2.
std::vector<core::OutlineRecord> lattice(int side, double spacing, double length) {
  std::vector<core::OutlineRecord> rows;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) rows.push_back({.length = length, .x = spacing * (i + 0.5), .y = spacing * (j + 0.5)});
  return rows;
}

}  // namespace

TEST(Proximity, PassesKeepTheWorkAboutConstant) {
  // The expected values follow 50000 / count, rounded: 50000 / 3 = 16666.7 gives 16667.
  EXPECT_EQ(core::proximityPasses(2), 25000);
  EXPECT_EQ(core::proximityPasses(3), 16667);
  EXPECT_EQ(core::proximityPasses(20001), 2);
  EXPECT_EQ(core::proximityPasses(40000), 1);  // 1.25
  EXPECT_EQ(core::proximityPasses(20000), 2);  // 2.5, to even
  EXPECT_EQ(core::proximityPasses(100000), 1) << "0.5 rounds to no pass, but at least one is made";
  EXPECT_EQ(core::proximityPasses(1000000), 1);
}

TEST(Proximity, SparseCirclesArePlacedWithoutOverlapInsideTheRedBox) {
  std::mt19937 random(2);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<core::OutlineRecord> rows;
  for (int i = 0; i < 300; ++i) rows.push_back({.length = 0.2 + u(random), .x = 100 * u(random), .y = 50 * u(random)});
  // Four times the area the centres spread over doubles each side, since areaScale multiplies
  // lengths.
  core::DataSetDistribution d = distributionOf(rows, 4 * 100 * 50);  // areaScale about 2
  int passesSeen = 0;
  core::RandomSource source(9);
  core::simulateProximity(d, 1, source, [&](int pass, int passes) {
    // Passes are reported in order from 1, and 300 circles give 50000 / 300, rounded to 167.
    EXPECT_EQ(pass, ++passesSeen);
    EXPECT_EQ(passes, 167);
  });
  EXPECT_EQ(passesSeen, 167);
  const auto& c = d.circles;
  ASSERT_EQ(c.size(), 300u);
  EXPECT_TRUE(std::is_sorted(c.begin(), c.end(), [](auto& a, auto& b) { return a.radius < b.radius; }));
  // The red box keeps the left and top of the observed box and grows to the right and down.
  const float right = d.box.minX + (d.box.maxX - d.box.minX) * d.areaScale;
  const float bottom = d.box.minY + (d.box.maxY - d.box.minY) * d.areaScale;
  for (size_t i = 0; i < c.size(); ++i) {
    // Only the centres are compared with the box; the radius plays no part, so an edge may reach
    // beyond it.
    EXPECT_GE(c[i].x, d.box.minX);
    EXPECT_LE(c[i].x, right);
    EXPECT_LE(c[i].y, bottom);
    for (size_t k = 0; k < i; ++k) ASSERT_GE(core::gapBetween(c[i], c[k]), 0) << i << " " << k;
  }
}

TEST(Proximity, ASeedRepeatsTheRun) {
  auto rows = lattice(10, 3, 1);
  // Two separate distributions, because the first run would change the input of the second.
  core::DataSetDistribution a = distributionOf(rows, 900), b = distributionOf(rows, 900);
  EXPECT_EQ(proximityOf(a, 4), proximityOf(b, 4));
  EXPECT_EQ(a.circles[49].x, b.circles[49].x);
}

TEST(Proximity, OrderedCirclesAreFartherApartThanRandomOnesAndClusteredNearer) {
  core::DataSetDistribution ordered = distributionOf(lattice(15, 4, 1), 60 * 60);
  EXPECT_GT(proximityOf(ordered, 1), 1.5);

  std::mt19937 random(6);
  std::normal_distribution<double> spread(30, 3);
  std::vector<core::OutlineRecord> cluster;
  // As many circles as in the lattice and the same area, but gathered around its middle, so random
  // placement over the whole area sets them much farther apart.
  for (int i = 0; i < 225; ++i) cluster.push_back({.length = 0.2, .x = spread(random), .y = spread(random)});
  core::DataSetDistribution clustered = distributionOf(cluster, 60 * 60);
  EXPECT_LT(proximityOf(clustered, 1), 0.5);
}

// Two circles too large for the red box: the second never fits, and goes where it
// overlapped the first least among its tries (the first circle is tested too).
TEST(Proximity, ACircleThatNeverFitsTakesItsLeastOverlappingTry) {
  core::DataSetDistribution d = distributionOf({{.length = 8, .x = 2, .y = 2}, {.length = 9, .x = 3, .y = 3}}, 1);
  // A measured area of 1 makes the red box about a unit square: no two centres in it
  // lie the 8.5 apart that the circles need.
  const float left = d.box.minX, top = d.box.minY;
  const float width = (d.box.maxX - d.box.minX) * d.areaScale, height = (d.box.maxY - d.box.minY) * d.areaScale;
  // No two centres can lie farther apart than the diagonal, so below 4 + 4.5 every try must
  // overlap.
  ASSERT_LT(std::hypot(width, height), 8.5);
  const int passes = core::proximityPasses(2);

  // Repeats the simulation's draws from the same seed as the run below. It must take the same
  // numbers in the same order, or all later positions shift.
  core::RandomSource replay(21);
  auto position = [&] {
    // Separate declarators fix the order: the first number is x, the second y.
    const double u1 = replay.next(), u2 = replay.next();
    return core::EquivalentCircle{static_cast<float>(left + width * u1), static_cast<float>(top + height * u2), 0};
  };
  core::EquivalentCircle first{}, second{};
  // All 25000 passes are replayed, since they share one stream of numbers and only the last one's
  // positions remain.
  for (int pass = 1; pass <= passes; ++pass) {
    // The smaller circle goes first and takes one position, having nothing to overlap yet.
    first = position();
    first.radius = 4;
    float bestGap = -1e30f;
    // As no try fits, all 100 are used up: with the first circle that makes 101 positions, or 202
    // numbers, a pass.
    for (int attempt = 0; attempt < 100; ++attempt) {
      core::EquivalentCircle c = position();
      c.radius = 4.5f;
      // Strictly greater, so of equal gaps the earlier try is kept.
      if (const float gap = core::gapBetween(c, first); gap > bestGap) {
        ASSERT_LT(gap, 0);
        bestGap = gap;
        second = c;
      }
    }
  }
  proximityOf(d, 21);
  // Exact comparison works because the replay also computes in double and rounds to float once.
  EXPECT_EQ(d.circles[0].x, first.x);
  EXPECT_EQ(d.circles[0].y, first.y);
  EXPECT_EQ(d.circles[1].x, second.x);
  EXPECT_EQ(d.circles[1].y, second.y);
}

// The resolution floor: why its default is what it is, measured on drawn ellipses, and the
// intervals it takes out of the automatic selection.
#include "core/resolution_floor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/grains/grain_measures.hpp"
#include "core/grains/shape_raster.hpp"

namespace {

const double Pi = 3.141592653589793;

// The 95th percentile of the relative errors of the sizes measured on ellipses of the
// given equivalent circle diameter in pixels: the diameter from the pixel count, and the
// major and minor axes of the ellipse of the same second moments. Aspect ratios 1 to 3,
// random directions and sub-pixel positions.
struct SizeErrors {
  double diameter = 0, major = 0, minor = 0;
  double largest() const { return std::max({diameter, major, minor}); }
};

SizeErrors drawnErrors(double diameterPixels, int draws, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<double> diameter, major, minor;
  const int side = static_cast<int>(3 * diameterPixels + 8);
  core::LabelGrid grid;
  grid.width = grid.height = side;
  for (int k = 0; k < draws; ++k) {
    const double aspect = 1 + 2 * unit(random), turn = Pi * unit(random);
    const double a = diameterPixels / 2 * std::sqrt(aspect), b = diameterPixels / 2 / std::sqrt(aspect);
    grid.values.assign(static_cast<size_t>(side) * side, 0);
    core::rasterEllipse({side / 2.0 + unit(random), side / 2.0 + unit(random)}, a, b, {std::cos(turn), std::sin(turn)},
                        [&](int y, int x0, int x1) {
                          for (int x = std::max(0, x0); x < std::min(side, x1); ++x) grid.row(y)[x] = 1;
                        });
    const core::MeasuredGrains measured = core::measureLabels(grid);
    EXPECT_EQ(measured.grains.size(), 1u) << "a drawn ellipse of " << diameterPixels << " px is one grain";
    if (measured.grains.size() != 1) continue;
    const core::GrainMeasures& g = measured.grains.front();
    diameter.push_back(std::fabs(2 * std::sqrt(double(g.area) / Pi) / diameterPixels - 1));
    major.push_back(std::fabs(g.major / (2 * a) - 1));
    minor.push_back(std::fabs(g.minor / (2 * b) - 1));
  }
  auto p95 = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() * 95 / 100];
  };
  return {p95(diameter), p95(major), p95(minor)};
}

core::IntervalTable tableOf(std::initializer_list<double> limits) {
  core::IntervalTable t;
  int i = 1;
  for (double limit : limits) t.limit(i++) = limit;
  t.limitCount = i - 1;
  return t;
}

}  // namespace

// From the default floor up, every size a section gives is within 10 % of the truth for
// 95 % of the ellipses; a pixel less, the minor axis is not. (The 95th percentile of 4000
// draws lies within about 5 % of its own value.)
TEST(ResolutionFloor, TheDefaultIsWhereDrawnEllipsesAreMeasuredWithinTenPercent) {
  constexpr double Tolerance = 0.10;
  for (double pixels : {core::DefaultFloorPixels, core::DefaultFloorPixels + 2, 2 * core::DefaultFloorPixels})
    EXPECT_LT(drawnErrors(pixels, 4000, 11).largest(), 0.95 * Tolerance) << pixels << " px";
  const SizeErrors below = drawnErrors(core::DefaultFloorPixels - 1, 4000, 12);
  EXPECT_GT(below.minor, 1.05 * Tolerance);
  EXPECT_LT(below.major, Tolerance) << "the long axis holds out a little longer";
}

TEST(ResolutionFloor, TheAutomaticSelectionStartsAboveTheFloor) {
  // Intervals 1 to 5: 10..5, 5..2, 2..1, 1..0.5, 0.5..0.2.
  const core::IntervalTable table = tableOf({10, 5, 2, 1, 0.5, 0.2});
  auto selected = [](std::initializer_list<int> rows) {
    core::IntervalSelection s;
    s.fill(false);
    for (int r : rows) s[r] = true;
    return s;
  };
  struct Case {
    double floor;
    std::initializer_list<int> before, after;
    int first, last;
  };
  const Case cases[] = {
      {1, {1, 2, 3, 4, 5}, {1, 2, 3}, 4, 5},  // a lower limit equal to the floor stays
      {0.7, {1, 2, 3, 4, 5}, {1, 2, 3}, 4, 5},
      {0.1, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 0, 0},
      {1, {1, 3, 5}, {1, 3}, 5, 5},  // a gap the user or the correction made stays a gap
      {20, {2, 3}, {2, 3}, 0, 0},    // never none at all
  };
  for (const Case& c : cases) {
    core::IntervalSelection s = selected(c.before);
    const core::FloorDeselection below = core::applyResolutionFloor(table, c.floor, s);
    EXPECT_EQ(s, selected(c.after)) << c.floor;
    EXPECT_EQ((std::pair{below.first, below.last}), (std::pair{c.first, c.last})) << c.floor;
  }
}

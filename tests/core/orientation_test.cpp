#include "core/orientation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis_fixtures.hpp"
#include "core/number_text.hpp"
#include "core/rose_diagram.hpp"

using core::analyseOrientation;
using test::anglesOf;

namespace {

// The statistics with the decimals the orientation page shows them with.
std::vector<std::string> asShown(const core::OrientationStatistics& s) {
  return {core::formatFixed(s.meanOrientation, 0), core::formatFixed(s.ratio, 2), core::formatFixed(s.alignment, 2)};
}

std::vector<double> evenlySpread() {
  std::vector<double> angles;
  for (int a = 0; a < 180; ++a) angles.push_back(a);
  return angles;
}

struct StatisticsCase {
  const char* name;
  std::vector<double> angles;
  std::vector<std::string> expected;  // mean, ratio, alignment as written
};

}  // namespace

TEST(Orientation, StatisticsAsWritten) {
  const StatisticsCase cases[] = {
      {"all along the axis", {0, 0, 0}, {"0", "0.00", "1.00"}},
      {"all across the axis", {90, 90}, {"90", "0.00", "1.00"}},
      {"one diagonal", {45, 45, 45}, {"45", "0.00", "1.00"}},
      // Axial averaging: 10 and 170 straddle the axis 0, not 90.
      // ratio tan 10 degrees, alignment 2 cos^2 10 - 1
      {"either side of the axis", {10, 170}, {"0", "0.18", "0.94"}},
      // The axial mean is 179.8, which would be written 180: the axis 180 is the axis 0.
      {"just below the axis", {0, 179.6}, {"0", "0.00", "1.00"}},
  };
  for (const StatisticsCase& c : cases) {
    const auto analysis = analyseOrientation(anglesOf(c.angles), nullptr, {});
    EXPECT_EQ(asShown(analysis.statistics), c.expected) << c.name;
    EXPECT_EQ(analysis.statistics.counted, static_cast<int>(c.angles.size())) << c.name;
  }
}

TEST(Orientation, EvenlySpreadAnglesShowNoAlignment) {
  const auto s = analyseOrientation(anglesOf(evenlySpread()), nullptr, {}).statistics;
  const auto written = asShown(s);
  EXPECT_EQ(written[1], "1.00");
  EXPECT_EQ(written[2], "0.00");
  EXPECT_GE(s.meanOrientation, 0);  // undefined here, but an axis all the same
  EXPECT_LT(s.meanOrientation, 179.5);
}

TEST(Orientation, ClassesLeaveOutAnglesOutsideZeroTo180AndLengthsOutsideTheWindow) {
  core::DataSet ds = anglesOf({0, 9.99, 10, 179.9, 180, -1, 200, 45});
  ds.outline(8).length = 2;  // the window limit itself is outside
  const auto analysis = analyseOrientation(ds, nullptr, {.lower = 0.5f, .upper = 2});
  const auto& c = analysis.counts.ds1;
  EXPECT_EQ(c[1], 2);   // 0 and 9.99
  EXPECT_EQ(c[2], 1);   // 10
  EXPECT_EQ(c[18], 1);  // 179.9
  EXPECT_EQ(c[5], 0);   // 45, Length on the upper limit
  EXPECT_EQ(analysis.statistics.counted, 4);
}

TEST(Orientation, TwoDataSetsArePooledButCountedApart) {
  const core::DataSet ds1 = anglesOf({10, 10});
  const core::DataSet ds2 = anglesOf({170});
  const auto analysis = analyseOrientation(ds1, &ds2, {});
  EXPECT_EQ(analysis.counts.ds1[2], 2);
  EXPECT_EQ(analysis.counts.ds2[18], 1);
  EXPECT_EQ(analysis.counts.total(2), 2);
  EXPECT_EQ(analysis.statistics.counted, 3);
  // The pooled mean lies between 10 and -10, nearer 10.
  EXPECT_NEAR(analysis.statistics.meanOrientation, 3.4, 0.1);
}

TEST(RoseDiagram, IsSymmetricAndClosed) {
  core::OrientationCounts counts;
  counts.ds1[1] = 4;
  counts.ds1[10] = 6;
  EXPECT_FLOAT_EQ(core::roseRange(counts), 6);
  const core::LineSeries rose = core::roseSeries(counts);
  ASSERT_EQ(rose.points.size(), 2u * 18 * 3 + 3);
  // Class 1: from 0 to 10 degrees at radius 4, back to the centre.
  EXPECT_NEAR(rose.points[0].x, 4, 1e-12);
  EXPECT_NEAR(rose.points[0].y, 0, 1e-12);
  EXPECT_NEAR(rose.points[1].x, 4 * std::cos(M_PI / 18), 1e-12);
  EXPECT_NEAR(rose.points[1].y, 4 * std::sin(M_PI / 18), 1e-12);
  EXPECT_EQ(rose.points[2].x, 0);
  // Every sector has its twin turned by 180 degrees.
  for (size_t i = 0; i < 54; ++i) {
    EXPECT_NEAR(rose.points[i + 54].x, -rose.points[i].x, 1e-12) << i;
    EXPECT_NEAR(rose.points[i + 54].y, -rose.points[i].y, 1e-12) << i;
  }
  // Class 10 (90..100 degrees) at radius 6.
  EXPECT_NEAR(rose.points[27].x, 0, 1e-12);
  EXPECT_NEAR(rose.points[27].y, 6, 1e-12);
  // The closing sector runs from 10 back to 0 degrees at the radius of class 1.
  EXPECT_NEAR(rose.points[108].y, 4 * std::sin(M_PI / 18), 1e-12);
  EXPECT_NEAR(rose.points[109].x, 4, 1e-12);
  EXPECT_EQ(rose.points[110].x, 0);
}


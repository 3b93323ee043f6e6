#include "core/ellipsoid_planes.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "core/random_source.hpp"

using namespace core;

namespace {

bool sameMeasures(const SectionMeasures& a, const SectionMeasures& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Batches of every size, ellipsoids of every proportion, the elongated ones among them:
// every plane's section is the single plane's to the bit, from the centre to beyond the
// surface, for directions along the axes (no turn about y) and without length.
TEST(EllipsoidPlanes, PlanesCutSideBySideGiveTheCutsOfEachPlaneBitForBit) {
  const float shapes[][3] = {{1, 1, 1}, {1, 2, 3}, {1, 1, 6}, {1, 6, 6}, {1, 1.5f, 2}, {0.1f, 1, 10}, {1, 2, 4}};
  RandomSource random(22);
  long k = 0, cuts = 0;
  for (int batch = 0; k < 200000; ++batch) {
    const float* shape = shapes[batch % 7];
    BlockPlanes planes;
    planes.count = 1 + random.nextWord() % BlockPlanes::Capacity;
    for (size_t j = 0; j < planes.count; ++j, ++k) {
      planes.x[j] = static_cast<float>(random.nextSigned());
      planes.y[j] = static_cast<float>(random.nextSigned());
      planes.z[j] = static_cast<float>(random.nextSigned());
      if (k % 13 == 0) planes.x[j] = 0;
      if (k % 17 == 0) planes.z[j] = 0;
      if (k % 221 == 0) planes.x[j] = planes.z[j] = 0;
      if (k % 401 == 0) planes.x[j] = planes.y[j] = planes.z[j] = 0;
      planes.d[j] = static_cast<float>(random.next() * shape[2] * 1.1);
    }
    EllipsoidSections sections;
    cutEllipsoidPlanes(shape[0], shape[1], shape[2], planes, sections);
    for (size_t j = 0; j < planes.count; ++j) {
      const SectionMeasures one =
          sectionOfEllipsoid(shape[0], shape[1], shape[2], planes.x[j], planes.y[j], planes.z[j], planes.d[j]);
      ASSERT_TRUE(sameMeasures(sections[j], one)) << "batch " << batch << " plane " << j << ": " << planes.x[j] << " "
                                                  << planes.y[j] << " " << planes.z[j] << " " << planes.d[j];
      cuts += one.length > 0;
    }
  }
  EXPECT_GT(cuts, k / 3) << "many planes cut their ellipsoid";
}

#include "core/block_planes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/library_shims.hpp"
#include "core/random_source.hpp"
#include "core/section_geometry.hpp"

using namespace core;

namespace {

bool sameFloat(float a, float b) { return bitCast<std::uint32_t>(a) == bitCast<std::uint32_t>(b); }

// A random direction in the unit ball, some of its components zero (which the cut makes
// 1e-7) or tiny, now and then none at all; a distance from the centre to past the diagonal.
void randomBatchPlane(RandomSource& random, long k, float diagonal, float& x, float& y, float& z, float& d) {
  double r2 = 0;
  do {
    x = static_cast<float>(random.nextSigned());
    y = static_cast<float>(random.nextSigned());
    z = static_cast<float>(random.nextSigned());
    r2 = double(x) * x + double(y) * y + double(z) * z;
  } while (!(r2 > 1e-6 && r2 < 1));
  if (k % 13 == 0) x = 0;
  if (k % 17 == 0) y = 0;
  if (k % 19 == 0) z = 0;
  if (k % 23 == 0) x *= 1e-3f;
  if (k % 401 == 0) x = y = z = 0;
  d = static_cast<float>(random.next() * diagonal * 1.05);
}

}  // namespace

// Batches of every size, crystals of every proportion: each plane's caliper, whether it lies
// beyond the block, and its length and width are the single plane's to the bit. The planes
// through a corner of the block may meet more edges than a section has corners, and take the
// single plane's way.
TEST(BlockPlanes, PlanesCutSideBySideGiveTheCutsOfEachPlaneBitForBit) {
  const float shapes[][3] = {{1, 1, 1}, {1, 2, 3}, {1, 1, 6}, {1, 6, 6}, {1, 1.5f, 2}, {0.1f, 1, 10}, {1, 2, 4}};
  const BlockCut lengthOnly{.areaAndMaximumLength = false};
  RandomSource random(21);
  long k = 0, cuts = 0;
  for (int batch = 0; batch < 3000; ++batch) {
    const float* shape = shapes[batch % 7];
    const float S = shape[0], I = shape[1], L = shape[2];
    const float diagonal = std::sqrt(S * S + I * I + L * L);
    BlockPlanes planes;
    planes.count = 1 + random.nextWord() % BlockPlanes::Capacity;
    for (size_t j = 0; j < planes.count; ++j, ++k)
      randomBatchPlane(random, k, diagonal, planes.x[j], planes.y[j], planes.z[j], planes.d[j]);
    if (batch % 4 == 0) {
      // Through the corner (L, I, S) / 2 as near as floats allow.
      const float x = 1, y = static_cast<float>(random.next()), z = 1, norm = std::sqrt(x * x + y * y + z * z);
      planes.x[0] = x;
      planes.y[0] = y;
      planes.z[0] = z;
      planes.d[0] = 2 * (x / norm * L / 2 + y / norm * I / 2 + z / norm * S / 2);
    }
    directBlockPlanes(S, I, L, planes);
    cutBlockPlanes(S, I, L, planes);
    for (size_t j = 0; j < planes.count; ++j) {
      const BlockDirection one(S, I, L, planes.x[j], planes.y[j], planes.z[j]);
      const SectionMeasures m = one.cut(planes.d[j], lengthOnly);
      SCOPED_TRACE(testing::Message() << "batch " << batch << " plane " << j << ": " << planes.x[j] << " "
                                      << planes.y[j] << " " << planes.z[j] << " " << planes.d[j]);
      ASSERT_TRUE(sameFloat(planes.caliper[j], one.caliper()));
      ASSERT_EQ(planes.beyond(j), one.beyond(planes.d[j]));
      ASSERT_TRUE(sameFloat(planes.length[j], m.length));
      ASSERT_TRUE(sameFloat(planes.width[j], m.width));
      cuts += m.length > 0;
    }
  }
  EXPECT_GT(cuts, k / 2) << "most planes cut their block";
}

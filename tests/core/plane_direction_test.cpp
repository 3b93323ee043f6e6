#include "core/plane_direction.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/library_shims.hpp"

namespace {

using core::bitCast;

// A massive fabric's directions take a faster way than the try-by-try refusal: every draw
// must be the same floats to the bit, from the same words, whatever the seed.
TEST(PlaneDirection, AMassiveFabricsDrawsAreTheTryByTryDrawsToTheBit) {
  const std::array<double, 3> massive = {1, 1, 1};
  for (const uint32_t seed : {1u, 5489u, 4294967295u}) {
    SCOPED_TRACE(seed);
    core::RandomSource fast(seed), reference(seed);
    for (int k = 0; k < 200000; ++k) {
      const core::Direction a = core::drawDirection(massive, fast);
      const core::Direction b = core::drawDirectionTryByTry(massive, reference);
      ASSERT_EQ(bitCast<uint32_t>(a.x), bitCast<uint32_t>(b.x)) << "draw " << k;
      ASSERT_EQ(bitCast<uint32_t>(a.y), bitCast<uint32_t>(b.y)) << "draw " << k;
      ASSERT_EQ(bitCast<uint32_t>(a.z), bitCast<uint32_t>(b.z)) << "draw " << k;
    }
    EXPECT_EQ(fast.nextWord(), reference.nextWord());
  }
}

}  // namespace

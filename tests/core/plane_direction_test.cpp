#include "core/plane_direction.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/library_shims.hpp"
#include "core/shape_model.hpp"

namespace {

using core::bitCast;

void expectTheTryByTryDraws(const std::array<double, 3>& f, uint32_t seed, int draws) {
  core::RandomSource fast(seed), reference(seed);
  for (int k = 0; k < draws; ++k) {
    const core::Direction a = core::drawDirection(f, fast);
    const core::Direction b = core::drawDirectionTryByTry(f, reference);
    ASSERT_EQ(bitCast<uint32_t>(a.x), bitCast<uint32_t>(b.x)) << "draw " << k;
    ASSERT_EQ(bitCast<uint32_t>(a.y), bitCast<uint32_t>(b.y)) << "draw " << k;
    ASSERT_EQ(bitCast<uint32_t>(a.z), bitCast<uint32_t>(b.z)) << "draw " << k;
  }
  EXPECT_EQ(fast.nextWord(), reference.nextWord());
}

// The directions take faster ways than the try-by-try refusal: every draw must be the same
// floats to the bit, from the same words, whatever the seed and the fabric.
TEST(PlaneDirection, AMassiveFabricsDrawsAreTheTryByTryDrawsToTheBit) {
  for (const uint32_t seed : {1u, 5489u, 4294967295u}) {
    SCOPED_TRACE(seed);
    expectTheTryByTryDraws({1, 1, 1}, seed, 200000);
  }
}

TEST(PlaneDirection, AFabricsDrawsAreTheTryByTryDrawsToTheBit) {
  using core::FabricType, core::SectionOrientation;
  for (const FabricType fabric : {FabricType::Lineated, FabricType::Foliated})
    for (const SectionOrientation orientation : {SectionOrientation::Parallel, SectionOrientation::Normal})
      for (const int quality : {1, 5, 10}) {
        const std::array<double, 3> f = core::fabricAxisFactors(fabric, orientation, core::fabricWeakness(quality));
        SCOPED_TRACE(::testing::PrintToString(f));
        expectTheTryByTryDraws(f, static_cast<uint32_t>(quality), 50000);
      }
}

}  // namespace

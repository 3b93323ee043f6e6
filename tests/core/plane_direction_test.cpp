#include "core/plane_direction.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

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

// The tries read ahead from the words made are those drawn one by one (a direction, then
// the word of the distance) to the bit: every try whole within the words, none after, and
// each with the words it took, however many words are left.
TEST(PlaneDirection, BallTriesReadAheadAreTheTriesDrawnOneByOne) {
  for (const uint32_t seed : {1u, 5489u}) {
    core::RandomSource ahead(seed), oneByOne(seed);
    std::array<core::BallTry, 300> tries;
    for (int round = 0; round < 400; ++round) {
      std::span<const uint32_t> words = ahead.wordsAhead();
      if (round % 3 == 1) words = words.first(std::min<size_t>(words.size(), round % 11));  // a few words only
      const size_t count = core::ballTries(words, std::span(tries).first(static_cast<size_t>(1 + round % 299)));
      size_t used = 0;
      for (size_t t = 0; t < count; ++t) {
        const core::Direction n = core::drawDirection({1, 1, 1}, oneByOne);
        const uint32_t distance = oneByOne.nextWord();
        ASSERT_EQ(bitCast<uint32_t>(tries[t].n.x), bitCast<uint32_t>(n.x)) << "round " << round << " try " << t;
        ASSERT_EQ(bitCast<uint32_t>(tries[t].n.y), bitCast<uint32_t>(n.y));
        ASSERT_EQ(bitCast<uint32_t>(tries[t].n.z), bitCast<uint32_t>(n.z));
        ASSERT_EQ(tries[t].distanceWord, distance);
        ASSERT_LE(tries[t].wordsUsed, words.size());
        used = tries[t].wordsUsed;
      }
      ahead.skip(used);
      if (count == 0) {
        // The words end within a try: it is drawn across them.
        core::drawDirection({1, 1, 1}, ahead);
        ahead.nextWord();
        core::drawDirection({1, 1, 1}, oneByOne);
        oneByOne.nextWord();
      }
      ASSERT_EQ(core::RandomSource(ahead).nextWord(), core::RandomSource(oneByOne).nextWord()) << "round " << round;
    }
  }
}

}  // namespace

#include "core/random_source.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

// Draws from both generators in turn through each way of taking a number, across several
// regenerations of the state, and checks that every number is the reference's to the bit.
void expectSameDraws(core::RandomSource& random, std::mt19937& reference, int count) {
  for (int k = 0; k < count; ++k) {
    switch (k % 3) {
      case 0:
        ASSERT_EQ(random.nextWord(), reference()) << "draw " << k;
        break;
      case 1:
        ASSERT_EQ(random.next(), static_cast<double>(reference()) / 4294967296.0) << "draw " << k;
        break;
      default:
        ASSERT_EQ(random.nextSigned(), 2 * (static_cast<double>(reference()) / 4294967296.0) - 1) << "draw " << k;
    }
  }
}

TEST(RandomSource, GivesTheMersenneTwistersNumbersForEverySeedAndAcrossAReseed) {
  for (const uint32_t seed : {0u, 1u, 5489u, 4294967295u}) {
    SCOPED_TRACE(seed);
    core::RandomSource random(seed);
    std::mt19937 reference(seed);
    expectSameDraws(random, reference, 5000);
    // Reseeded in the middle of a block of words, it starts the new sequence afresh.
    random.seed(seed ^ 0x5bd1e995u);
    reference.seed(seed ^ 0x5bd1e995u);
    expectSameDraws(random, reference, 3000);
  }
}

TEST(RandomSource, ACopyGoesOnWithTheSameNumbersAsTheOriginal) {
  core::RandomSource random(7);
  std::mt19937 reference(7);
  expectSameDraws(random, reference, 1000);
  core::RandomSource copy = random;
  std::mt19937 referenceCopy = reference;
  expectSameDraws(random, reference, 1000);
  expectSameDraws(copy, referenceCopy, 1000);
}

}  // namespace

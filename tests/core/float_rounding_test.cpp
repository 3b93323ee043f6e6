#include "core/float_rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

using namespace core;

// The check of two numbers side by side says what the check of each says, on numbers at and
// beside a float's midpoint, at a power of two, zeros of either sign, the largest float and
// beyond, and no number at all; and where it holds, both ends of each interval round as the
// number does.
TEST(FloatRounding, TwoNumbersRoundAlikeWhereEachDoes) {
  const double midpoint = 1 + 0x1p-24;  // halfway between 1 and the float above it
  const double values[] = {1.0,
                           midpoint,
                           midpoint + 0x1p-40,
                           midpoint - 0x1p-40,
                           2 - 0x1p-25,
                           -3.5,
                           0.0,
                           -0.0,
                           1e-45,
                           1e-30,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::max() * (1 + 0x1p-25),
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  const double bounds[] = {0, 1e-20, 0x1p-41, 1e-8, 1};
  int alike = 0, apart = 0;
  for (double a : values) {
    for (double boundA : bounds) {
      for (double b : values) {
        for (double boundB : bounds) {
          const bool each = roundsAlike(a, boundA) && roundsAlike(b, boundB);
          ASSERT_EQ(bothRoundAlike(a, boundA, b, boundB), each)
              << a << " within " << boundA << ", " << b << " within " << boundB;
          (each ? alike : apart) += 1;
          if (!each) continue;
          for (const auto& [v, bound] : {std::pair{a, boundA}, std::pair{b, boundB}}) {
            EXPECT_EQ(static_cast<float>(v - bound), static_cast<float>(v));
            EXPECT_EQ(static_cast<float>(v + bound), static_cast<float>(v));
          }
        }
      }
    }
  }
  EXPECT_GT(alike, 0);
  EXPECT_GT(apart, 0);
}

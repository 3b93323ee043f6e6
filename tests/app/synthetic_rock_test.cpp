// The correction end to end on synthetic rocks of known crystal size distribution. The
// method has known, shape-dependent biases; these tests pin where it must be close to the
// truth (spheres) and the direction of its biases (elongated blocks).
#include <gtest/gtest.h>

#include <cmath>

#include "app/validation.hpp"

using namespace app;

namespace {

struct Summary {
  double slope = 0, intercept = 0;
  int draws = 0;
};

Summary meanOverDraws(const std::string& name, int draws) {
  for (const ValidationScenario& scenario : defaultScenarios()) {
    if (scenario.name != name) continue;
    Summary s;
    for (int seed = 1; seed <= draws; ++seed) {
      ValidationDraw d = validateDraw(scenario, 1500, static_cast<uint32_t>(seed));
      EXPECT_TRUE(d.calculated);
      if (d.intervalsFitted < 3) continue;
      s.slope += d.slopeDeviation;
      s.intercept += d.interceptDeviation;
      ++s.draws;
    }
    s.slope /= s.draws;
    s.intercept /= s.draws;
    return s;
  }
  ADD_FAILURE() << "no scenario " << name;
  return {};
}

}  // namespace

// With about 1500 outlines a draw's fitted intercept scatters by about 0.1 ln units and
// its characteristic length by about 5 %; the mean of six draws by about 0.04 and 2 %.
TEST(SyntheticRocks, SpheresComeOutCloseToTheTruth) {
  Summary s = meanOverDraws("sphere", 6);
  ASSERT_EQ(s.draws, 6);
  EXPECT_NEAR(s.intercept, 0, 0.15);
  EXPECT_NEAR(s.slope, 0, 0.08);
}

TEST(SyntheticRocks, ElongatedPrismsShowTheMethodsKnownBias) {
  Summary s = meanOverDraws("prism 1:1:3", 6);
  ASSERT_EQ(s.draws, 6);
  EXPECT_LT(s.intercept, -0.4);  // too few small crystals
  EXPECT_GT(s.slope, 0.15);      // a flatter CSD: characteristic length too large
}

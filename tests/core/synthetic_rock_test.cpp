/*
 * Holds randomly generated rock sections against results that can be worked out by hand: how many
 * crystals a plane cuts, how large the cuts are and which way they point. The helpers build a
 * recipe, generate turns it into a rock from a fixed seed, and the sections are reduced to numbers
 * whose tolerances follow from the sample size. Further tests cover the exact formulas of the size
 * laws, the refusal of bad recipes and the shrinking of the frame.
 */
#include "core/synthetic_rock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "statistics.hpp"

using namespace core;
using namespace testing_statistics;

namespace {

constexpr double PI = 3.141592653589793;

SyntheticRockSpec oneSize(CrystalForm form, float S, float I, float L, double size, double side) {
  SyntheticRockSpec recipe;
  recipe.form = form;
  recipe.S = S, recipe.I = I, recipe.L = L;
  recipe.law = SizeLaw::OneSize;
  recipe.oneSize = size;
  recipe.numberPerVolume = 1;
  recipe.side = side;
  return recipe;
}

// Blocks 1 : 2 : 4 with the exponential law.
SyntheticRockSpec exponentialBlocks(double numberPerVolume, double characteristicLength, double minimumSize) {
  SyntheticRockSpec recipe;
  recipe.S = 1, recipe.I = 2, recipe.L = 4;
  recipe.numberPerVolume = numberPerVolume;
  recipe.characteristicLength = characteristicLength;
  recipe.minimumSize = minimumSize;
  return recipe;
}

SyntheticRock generate(const SyntheticRockSpec& recipe, uint32_t seed = 1) {
  RandomSource random(seed);
  return generateSyntheticRock(recipe, random);
}

std::vector<double> collect(const SyntheticRock& rock, const std::function<double(const SyntheticSection&)>& value) {
  std::vector<double> values;
  for (const SyntheticSection& s : rock.sections) values.push_back(value(s));
  return values;
}

// Long axes turned at random in the plane: cos 2 theta and sin 2 theta average 0, each
// with a variance of 1/2.
void expectRandomAngles(const SyntheticRock& rock) {
  // Axes at 10 and 190 degrees are the same line, so the angle is doubled before averaging: both
  // then count as 20 degrees.
  double c = 0, s = 0;
  for (const SyntheticSection& section : rock.sections) {
    c += std::cos(2 * section.outline.angle * PI / 180);
    s += std::sin(2 * section.outline.angle * PI / 180);
  }
  const double n = static_cast<double>(rock.sections.size());
  // Four standard errors, or 0.073 for 1500 sections. A rock without sections gives 0 / 0 and
  // fails the check.
  EXPECT_NEAR(c / n, 0, 4 * std::sqrt(0.5 / n));
  EXPECT_NEAR(s / n, 0, 4 * std::sqrt(0.5 / n));
}

}  // namespace

TEST(SyntheticRock, SpheresOfOneSizeShowTheSphereSectionLaw) {
  const double D = 2, W = 30;
  const SyntheticRock rock = generate(oneSize(CrystalForm::Ellipsoid, 1, 1, 1, D, W));
  // N_A = N_V D.
  const double expected = 1 * D * W * W;
  EXPECT_NEAR(static_cast<double>(rock.sections.size()), expected, poissonTolerance(expected));
  EXPECT_EQ(rock.measuredArea, W * W);
  const std::vector<double> diameters = collect(rock, [](const SyntheticSection& s) { return s.outline.boxLength; });
  // Small circles are rare: by this law only 1 - sqrt(1 - 0.25) = 13 % are smaller than half of D.
  // With 1800 circles the distance must stay below about 0.046.
  EXPECT_LT(ksDistance(diameters, [D](double x) { return sphereSectionCdf(x, D); }), ksBound(diameters.size()));
  for (const SyntheticSection& s : rock.sections) {
    const OutlineMeasures& o = s.outline;
    ASSERT_NEAR(o.boxWidth, o.boxLength, 1e-9 * D);
    ASSERT_NEAR(o.area, PI / 4 * o.boxLength * o.boxLength, 1e-9);
    ASSERT_TRUE(o.x >= 0 && o.x < W && o.y >= 0 && o.y < W);
    ASSERT_EQ(s.crystalSize, D);
  }
}

// A plane meets a crystal when it passes within the crystal's extent along the plane's normal, so
// the expected count is N_V times the mean of that extent times the area.
TEST(SyntheticRock, SectionsPerAreaAreCrystalsPerVolumeTimesTheirMeanCaliper) {
  struct Case {
    const char* name;
    SyntheticRockSpec recipe;
    double meanCaliper;  // along the section normal, over the crystals' orientations
  };
  SyntheticRockSpec tablets = oneSize(CrystalForm::Block, 1, 2, 4, 2, 40);
  tablets.fabric.foliation = true;
  SyntheticRockSpec rods = oneSize(CrystalForm::Block, 1, 2, 4, 2, 40);
  rods.fabric.lineation = true;
  // For a block turned at random the mean caliper is half the sum of its edges, hence 1.5 for the
  // unit cube and 1.75 for 0.5 x 1 x 2. Foliated tablets have their shortest edge along the
  // normal, which gives 0.5 * 40 * 40 = 800 sections.
  const Case cases[] = {
      {"unit cubes", oneSize(CrystalForm::Block, 1, 1, 1, 1, 40), 1.5},
      {"random blocks 0.5 x 1 x 2", oneSize(CrystalForm::Block, 1, 2, 4, 2, 40), (0.5 + 1 + 2) / 2.0},
      {"tablets lying in the section", tablets, 0.5},
      // The 0.5 x 1 cross-section turned at random about X: its mean width is its perimeter / pi.
      {"rods along X", rods, 3 / PI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SyntheticRock rock = generate(c.recipe, 3);
    const double expected = c.recipe.numberPerVolume * c.meanCaliper * c.recipe.side * c.recipe.side;
    EXPECT_NEAR(static_cast<double>(rock.sections.size()), expected, poissonTolerance(expected));
  }
}

TEST(SyntheticRock, UnitCubesAreCutIntoSectionsNoLargerThanTheCube) {
  const SyntheticRock rock = generate(oneSize(CrystalForm::Block, 1, 1, 1, 1, 40));
  for (const SyntheticSection& s : rock.sections) {
    const OutlineMeasures& o = s.outline;
    ASSERT_LE(o.area, std::sqrt(2.0) + 1e-9);  // the diagonal rectangle is the largest section
    ASSERT_LE(o.maximumLength, std::sqrt(3.0) + 1e-9);
    ASSERT_LE(o.boxLength, o.maximumLength + 1e-9);
    ASSERT_LE(o.area, o.boxLength * o.boxWidth + 1e-9);
  }
  expectRandomAngles(rock);
}

// A large crystal is more likely to meet the plane than a small one, so the sizes cut follow the
// size law weighted by L, not the law itself.
TEST(SyntheticRock, ExponentialSizesAreCutInProportionToTheirSize) {
  SyntheticRockSpec recipe = exponentialBlocks(0.5, 0.3, 0.1);
  recipe.side = sideForOutlines(recipe, 1500);
  const SyntheticRock rock = generate(recipe, 4);
  const double n = static_cast<double>(rock.sections.size());
  // N_A = (sum of the sizes per unit volume) x (mean caliper per unit size, 7/8 here).
  const double expected = trueTotalSize(recipe) * 7 / 8 * recipe.side * recipe.side;
  EXPECT_NEAR(n, expected, poissonTolerance(expected));
  EXPECT_NEAR(n, 1500, poissonTolerance(1500) + 0.02 * 1500);
  // Sizes of the crystals cut: density proportional to L exp(-L / C) above the cut-off.
  const double m = recipe.minimumSize, C = recipe.characteristicLength;
  // The integral of L exp(-L / C) from m to x, divided by the one from m to infinity. It is 0 at x
  // = m and tends to 1; with m = 0.1 and C = 0.3, x = 0.4 gives 1 - 0.7 * exp(-1) / 0.4 = 0.356.
  auto cutSizeCdf = [m, C](double x) { return x < m ? 0 : 1 - (x + C) * std::exp(-(x - m) / C) / (m + C); };
  const std::vector<double> sizes = collect(rock, [](const SyntheticSection& s) { return s.crystalSize; });
  EXPECT_LT(ksDistance(sizes, cutSizeCdf), ksBound(sizes.size()));
  // The bound is the block's space diagonal, L * sqrt(1/16 + 1/4 + 1) = L * sqrt(21) / 4.
  for (const SyntheticSection& s : rock.sections)
    ASSERT_LE(s.outline.maximumLength, s.crystalSize * std::sqrt(21.0) / 4);
  expectRandomAngles(rock);
}

TEST(SyntheticRock, ALineationLaysTheLongAxesAlongX) {
  SyntheticRockSpec tablets = oneSize(CrystalForm::Block, 1, 2, 4, 2, 20);
  // Both fabrics together fix the orientation completely, while the rods below have only the
  // lineation and may still turn about X.
  tablets.fabric.foliation = tablets.fabric.lineation = true;
  SyntheticRockSpec rods = oneSize(CrystalForm::Ellipsoid, 1, 2, 4, 2, 20);
  rods.fabric.lineation = true;
  for (const SyntheticRockSpec& recipe : {tablets, rods}) {
    const SyntheticRock rock = generate(recipe);
    ASSERT_GT(rock.sections.size(), 100u);
    for (const SyntheticSection& s : rock.sections) {
      const OutlineMeasures& o = s.outline;
      // An axis has no direction, so an angle just below 180 degrees is as close to X as one just
      // above 0.
      ASSERT_LT(std::min(o.angle, 180 - o.angle), 1e-6);
      // A block cut parallel to a face shows that face at any depth. An ellipsoid's section
      // shrinks away from the centre, so only its angle is checked.
      if (recipe.form == CrystalForm::Block) {
        // Sections parallel to the L-I face: the whole 2 x 1 face.
        ASSERT_NEAR(o.boxLength, 2, 1e-9);
        ASSERT_NEAR(o.boxWidth, 1, 1e-9);
        ASSERT_NEAR(o.area, 2, 1e-9);
      }
    }
  }

  // A foliation alone leaves the long axes at random in the section.
  SyntheticRockSpec foliated = oneSize(CrystalForm::Block, 1, 2, 4, 2, 40);
  foliated.fabric.foliation = true;
  expectRandomAngles(generate(foliated));
}

TEST(SyntheticRock, TheTruthIsTheExponentialLawAboveTheCutOff) {
  SyntheticRockSpec recipe = exponentialBlocks(2, 0.5, 0.3);
  EXPECT_DOUBLE_EQ(truePopulationDensity(recipe, 1), 4 * std::exp(-2.0));
  EXPECT_NEAR(trueLnPopulationDensity(recipe, 1), std::log(4.0) - 2, 1e-12);
  EXPECT_EQ(truePopulationDensity(recipe, 0.2), 0);
  EXPECT_TRUE(std::isinf(trueLnPopulationDensity(recipe, 0.2)));

  // Integrals of n(L), L n(L) and the crystal volume k L^3 n(L) by Simpson's rule.
  auto integrate = [&recipe](double a, double b, const std::function<double(double)>& f) {
    // Must be even, because Simpson's weights run 1, 4, 2, 4, ..., 2, 4, 1.
    const int steps = 20000;
    const double h = (b - a) / steps;
    double sum = 0;
    for (int k = 0; k <= steps; ++k)
      sum += (k == 0 || k == steps ? 1 : k % 2 ? 4 : 2) * f(a + k * h) * truePopulationDensity(recipe, a + k * h);
    return sum * h / 3;
  };
  // Stands for infinity in the numerical integral: exp(-40) leaves a tail far below the tolerance
  // of 1e-9.
  const double far = 40 * recipe.characteristicLength;
  for (CrystalForm form : {CrystalForm::Block, CrystalForm::Ellipsoid}) {
    recipe.form = form;
    // Volume of a crystal of unit size: S * I / L^2 = 2 / 16 = 0.125 for the block, and pi / 6 of
    // that for the ellipsoid.
    const double k = (form == CrystalForm::Block ? 1 : PI / 6) * 1 * 2 / 16.0;
    struct Range {
      double lower, upper;
    };
    for (const Range& r : {Range{0.3, far}, Range{0.5, 1.2}, Range{1.2, 3}}) {
      SCOPED_TRACE(testing::Message() << r.lower << " " << r.upper);
      const double upper = r.upper == far ? std::numeric_limits<double>::infinity() : r.upper;
      EXPECT_NEAR(trueNumberPerVolume(recipe, r.lower, upper), integrate(r.lower, r.upper, [](double) { return 1.0; }),
                  1e-9);
      EXPECT_NEAR(trueVolumeFraction(recipe, r.lower, upper),
                  integrate(r.lower, r.upper, [k](double L) { return k * L * L * L; }), 1e-9);
    }
    // Nothing below the cut-off.
    EXPECT_DOUBLE_EQ(trueNumberPerVolume(recipe, 0, 1.2), trueNumberPerVolume(recipe, 0.3, 1.2));
    EXPECT_EQ(trueNumberPerVolume(recipe, 0, 0.3), 0);
    EXPECT_EQ(trueNumberPerVolume(recipe, 1, 0.5), 0);
  }
  EXPECT_NEAR(trueTotalSize(recipe), integrate(0.3, far, [](double L) { return L; }), 1e-9);
  // numberPerVolume is the number before the cut-off, so the rock holds fewer crystals than it
  // says: 2 * exp(-0.3 / 0.5) = 1.098 for a value of 2.
  EXPECT_DOUBLE_EQ(trueNumberPerVolume(recipe), 2 * std::exp(-0.6));

  const SyntheticRockSpec one = oneSize(CrystalForm::Ellipsoid, 1, 1, 1, 1.5, 1);
  EXPECT_EQ(trueNumberPerVolume(one, 1, 2), 1);
  // The upper limit is not part of the range, so crystals of exactly 1.5 are left out.
  EXPECT_EQ(trueNumberPerVolume(one, 0, 1.5), 0);
  EXPECT_DOUBLE_EQ(trueVolumeFraction(one), PI / 6 * 1.5 * 1.5 * 1.5);
  EXPECT_EQ(truePopulationDensity(one, 1.5), 0);
}

TEST(SyntheticRock, DescriptionsWithoutMeaningAreRefused) {
  struct Case {
    std::function<void(SyntheticRockSpec&)> change;
    const char* message;
  };
  // Each case spoils a default recipe in one respect, so the default must pass the other checks
  // for the expected message to appear. NaN has its own case because it compares false with zero
  // either way.
  const Case cases[] = {
      {[](SyntheticRockSpec& s) { s.I = 0; }, "The crystal dimensions must be positive numbers"},
      {[](SyntheticRockSpec& s) { s.L = std::nanf(""); }, "The crystal dimensions must be positive numbers"},
      {[](SyntheticRockSpec& s) { s.numberPerVolume = -1; },
       "The number of crystals per unit volume must be a positive number"},
      {[](SyntheticRockSpec& s) { s.characteristicLength = 0; }, "The characteristic length must be a positive number"},
      {[](SyntheticRockSpec& s) { s.minimumSize = -0.1; }, "The minimum size must be zero or a positive number"},
      {[](SyntheticRockSpec& s) { s.law = SizeLaw::OneSize, s.oneSize = 0; },
       "The crystal size must be a positive number"},
      {[](SyntheticRockSpec& s) { s.side = 0; }, "The side of the section must be a positive number"},
      {[](SyntheticRockSpec& s) { s.fabric.foliationSpread = 91; },
       "The fabric spreads must lie between 0 and 90 degrees"},
      {[](SyntheticRockSpec& s) { s.side = 1e6; }, "The section would hold too many crystals; choose a smaller side"},
  };
  for (const Case& c : cases) {
    SyntheticRockSpec recipe;
    c.change(recipe);
    try {
      generate(recipe);
      ADD_FAILURE() << "accepted, expected: " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A rock that holds more sections than a data set is seen through a smaller square frame.
TEST(SyntheticRock, AFrameShrunkToHoldFewerSectionsKeepsExactlyThoseCentredInIt) {
  SyntheticRockSpec recipe = exponentialBlocks(0.5, 1, 0.1);
  recipe.side = 40;
  SyntheticRock rock = generate(recipe, 5);
  const std::vector<SyntheticSection> all = rock.sections;
  // About 0.5 * 1.1 * exp(-0.1) * 7/8 * 1600 = 697 are expected, well above the 300 asked for
  // below.
  ASSERT_GT(all.size(), 400u);

  shrinkFrameToHold(rock, 300);
  EXPECT_EQ(rock.sections.size(), 300u);
  EXPECT_LT(rock.side, 40);
  EXPECT_DOUBLE_EQ(rock.measuredArea, rock.side * rock.side);
  std::vector<SyntheticSection> inside;
  for (const SyntheticSection& s : all)
    if (s.outline.x < rock.side && s.outline.y < rock.side) inside.push_back(s);
  // Ends the test on a mismatch, because the loop below reads both lists by the same index. It
  // also needs the kept sections in their former order.
  ASSERT_EQ(inside.size(), rock.sections.size()) << "every section centred in the frame is kept, and no other";
  for (size_t k = 0; k < inside.size(); ++k) EXPECT_EQ(inside[k].crystalSize, rock.sections[k].crystalSize) << k;

  const SyntheticRock before = rock;
  shrinkFrameToHold(rock, 300);
  EXPECT_EQ((std::tuple{rock.sections.size(), rock.side, rock.measuredArea}),
            (std::tuple{before.sections.size(), before.side, before.measuredArea}))
      << "a rock that fits is left as it is";
}

TEST(SyntheticRock, SectionsPerAreaInAShrunkFrameAreUnbiased) {
  // Section centres of a Poisson process of rate lambda in a 10 x 10 frame, seen through the
  // frame that holds k of them: k / area averages lambda, with a spread of lambda / sqrt(k - 1)
  // a draw. Dropping the surplus from the full frame would find k / 100 = 1 instead of 2.
  const double lambda = 2;
  const size_t k = 100;
  const int draws = 400;
  RandomSource random(17);
  double sum = 0;
  for (int d = 0; d < draws; ++d) {
    SyntheticRock rock;
    rock.side = 10;
    rock.measuredArea = 100;
    // 200 sections on average with a spread of 14, so a draw with fewer than k = 100 hardly ever
    // occurs.
    const double n = poissonCount(100 * lambda, random);
    for (int i = 0; i < n; ++i) {
      SyntheticSection s;
      s.outline.x = 10 * random.next();
      s.outline.y = 10 * random.next();
      rock.sections.push_back(s);
    }
    shrinkFrameToHold(rock, k);
    sum += static_cast<double>(rock.sections.size()) / rock.measuredArea;
  }
  // The margin is 4 * 2 / sqrt(99 * 400) = 0.04, small against the error of 1 described above.
  EXPECT_NEAR(sum / draws, lambda, 4 * lambda / std::sqrt((k - 1.0) * draws));
}

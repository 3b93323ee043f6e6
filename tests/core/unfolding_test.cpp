/*
 * Checks the unfolding of section counts per area into crystal numbers per volume on a table small
 * enough to solve by hand. The intervals run from the largest size down, and each result is
 * subtracted from the smaller intervals before they are solved. The numbers per volume land in the
 * table and feed the volume fractions, while the returned result tells which intervals are usable.
 */
#include "core/unfolding.hpp"

#include <gtest/gtest.h>

using namespace core;

namespace {

// Three intervals with results (N = 4 boundaries) and a distribution that puts 60 % of
// a crystal's sections in its own interval, 30 % one below and 10 % two below.
IntervalTable threeIntervals(double na1, double na2, double na3) {
  // Intervals count from 1, so the arrays are read at i - 1. The three copies start equal, and a
  // test then changes just the value it studies.
  IntervalTable t;
  t.limitCount = 4;
  const double limits[] = {8, 4, 2, 1, 0};
  const double mids[] = {6, 3, 1.5, 0};
  const double na[] = {na1, na2, na3, 0};
  for (int i = 1; i <= 4; ++i) {
    t.limit(i) = limits[i - 1];
    t.at(i).midSize = mids[i - 1];
    for (auto* copy : {&t.central, &t.lower, &t.upper}) {
      (*copy)[static_cast<size_t>(i)].numberPerArea = na[i - 1];
      (*copy)[static_cast<size_t>(i)].observedNumberPerArea = na[i - 1];
    }
  }
  return t;
}

// Entry 1 is the crystal's own interval, entry 2 the next smaller. The same fractions serve for
// each interval.
void handMade(int, ModelDistributionFractions& P) {
  P.fill(0);
  P[1] = 0.6;
  P[2] = 0.3;
  P[3] = 0.1;
}

UnfoldingResult run(IntervalTable& t, bool errorVariants = false, int* repaints = nullptr) {
  return unfold(t, 2.0, errorVariants, handMade, [&] { if (repaints) ++*repaints; });
}

}  // namespace

TEST(Unfolding, LargestIntervalFirstWithAKnownAnswer) {
  IntervalTable t = threeIntervals(7.2, 6.48, 3.0);
  int repaints = 0;
  UnfoldingResult r = run(t, false, &repaints);
  // N1 = 7.2 / (0.6*6*2) = 1; N2 = (6.48 - 0.3*6*2*1) / (0.6*3*2) = 0.8;
  // N3 = (3.0 - 0.3*3*2*0.8 - 0.1*6*2*1) / (0.6*1.5*2) = 0.2
  EXPECT_DOUBLE_EQ(t.at(1).numberPerVolume, 1.0);
  EXPECT_DOUBLE_EQ(t.at(2).numberPerVolume, 0.8);
  EXPECT_NEAR(t.at(3).numberPerVolume, 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(t.at(1).correctionFactor, 0);
  // The share of the sections that larger crystals explain: 0.3 * 6 * 2 * 1 = 3.6 of the 6.48
  // observed.
  EXPECT_NEAR(t.at(2).correctionFactor, 3.6 / 6.48, 1e-12);
  EXPECT_DOUBLE_EQ(t.at(2).width, 2);
  EXPECT_EQ(r.overcorrectedAt, 0);
  EXPECT_TRUE(r.selected[1] && r.selected[2] && r.selected[3]);
  EXPECT_FALSE(r.selected[4]);
  EXPECT_EQ(repaints, 3);
  EXPECT_EQ(t.lower[1].numberPerVolume, 0);  // no error variants asked for
}

TEST(Unfolding, ErrorVariantsUseTheCentralSumOfLargerIntervals) {
  IntervalTable t = threeIntervals(7.2, 6.48, 3.0);
  t.lower[2].numberPerArea = 4.0;
  t.upper[2].numberPerArea = 9.0;
  run(t, true);
  // Both variants subtract the same 3.6 from the central result of interval 1; the divisor 0.6 * 3
  // * 2 happens to be 3.6 too.
  EXPECT_NEAR(t.lower[2].numberPerVolume, (4.0 - 3.6) / 3.6, 1e-12);
  EXPECT_NEAR(t.upper[2].numberPerVolume, (9.0 - 3.6) / 3.6, 1e-12);
}

TEST(Unfolding, StopsAtTheFirstOvercorrectedInterval) {
  IntervalTable t = threeIntervals(7.2, 2.0, 3.0);  // 2.0 < 3.6 explained by interval 1
  UnfoldingResult r = run(t);
  EXPECT_EQ(r.overcorrectedAt, 2);
  // The negative result, (2.0 - 3.6) / 3.6 = -0.44, stays in the table, and the smaller intervals
  // are not solved.
  EXPECT_LT(t.at(2).numberPerVolume, 0);
  EXPECT_EQ(t.at(3).numberPerVolume, 0);
  EXPECT_TRUE(r.selected[1]);
  EXPECT_FALSE(r.selected[2]);
  EXPECT_FALSE(r.selected[3]);
}

TEST(Unfolding, EmptyIntervalsGetNothingAndStayUnselected) {
  IntervalTable t = threeIntervals(7.2, 0, 0);
  UnfoldingResult r = run(t);
  // Subtracting the share of interval 1 would give (0 - 3.6) / 3.6 = -1, so an empty interval has
  // to be skipped.
  EXPECT_EQ(t.at(2).numberPerVolume, 0);
  EXPECT_EQ(t.at(2).correctionFactor, 0);
  EXPECT_FALSE(r.selected[2]);
}

TEST(Unfolding, VolumeFractionsAndPhaseAbundanceFactor) {
  IntervalTable t = threeIntervals(7.2, 6.48, 3.0);
  UnfoldingResult r = run(t, true);
  computeVolumeFractions(t, 0.5, 2.0, true);
  EXPECT_DOUBLE_EQ(t.at(1).volumeFraction, 0.5 * 12 * 12 * 12 * 1.0);
  EXPECT_DOUBLE_EQ(t.upper[1].volumeFraction, 0.5 * 12 * 12 * 12 * t.upper[1].numberPerVolume);

  // Target 10 % and a CSD volume of 1.25 %: f = 8^0.33, not 2.
  IntervalTable one = threeIntervals(7.2, 0, 0);
  // Stored as a fraction, while the target is passed in percent: 0.10 / 0.0125 = 8.
  one.at(1).volumeFraction = 0.0125;
  IntervalSelection selected{};
  selected[1] = true;
  EXPECT_NEAR(*phaseAbundanceFactor(one, selected, 10), std::pow(8.0f, 0.33), 1e-6);
  EXPECT_NEAR(*phaseAbundanceFactor(one, selected, 10), 1.986, 5e-4);
  selected[1] = false;
  EXPECT_FALSE(phaseAbundanceFactor(one, selected, 10).has_value());
  (void)r;
}

/*
 * Checks how a size scale and the largest and smallest sizes become a table of falling interval
 * limits, and how sizes are then sorted into it. Interval i runs from limit(i) down to limit(i +
 * 1), counted from 1. Generation reports refusals and capping through its ScaleOutcome, while the
 * order of custom limits, the number of intervals and the emptiness of the smallest interval are
 * left to separate checks on the finished table.
 */
#include "core/size_scale.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/messages.hpp"

using namespace core;

namespace {

// Each call overwrites the outcome, so one variable can serve several calls in a test. Without the
// pointer a refusal is dropped here.
IntervalTable generate(const SizeScale& scale, double largest, double smallest, ScaleOutcome* outcome = nullptr) {
  IntervalTable table;
  ScaleOutcome result = generateLimits(scale, largest, smallest, table);
  if (outcome) *outcome = result;
  return table;
}

// k is the number of steps per factor of ten: 5 puts the limits a factor of 10^0.2 = 1.585 apart.
SizeScale log10Scale(int k) { return SizeScale{SizeScaleKind::Log10, k, 1, 0, {}}; }
SizeScale linearScale(double delta) { return SizeScale{SizeScaleKind::Linear, 5, 1, delta, {}}; }
SizeScale customScale(std::vector<double> limits) { return SizeScale{SizeScaleKind::Custom, 5, 1, 0, std::move(limits)}; }

}  // namespace

TEST(SizeScale, Log10WorkedExample) {
  IntervalTable t = generate(log10Scale(5), 2.3, 0.05);
  // The limits run from 10^0.4 = 2.512, the first above 2.3, to 10^-1.4 = 0.0398, the first below
  // 0.05.
  ASSERT_EQ(t.limitCount, 10);
  EXPECT_NEAR(t.limit(1), 2.512, 0.001);
  EXPECT_NEAR(t.limit(2), 1.585, 0.001);
  EXPECT_NEAR(t.limit(3), 1.0, 1e-5);
  EXPECT_NEAR(t.limit(10), 0.0398, 0.0001);
  EXPECT_EQ(t.limit(11), 0);
  EXPECT_EQ(intervalOfSize(t, 0.05), 9);
  EXPECT_EQ(intervalOfSize(t, 2.3), 1);
  double a = t.limit(1), b = t.limit(2);
  // The mid size is the logarithmic mean of the two limits, here about 2.01.
  EXPECT_DOUBLE_EQ(t.at(1).midSize, (a - b) / std::log(a / b));
  EXPECT_EQ(t.at(10).midSize, 0);
}

TEST(SizeScale, Log10LimitsSitJustBelowPowersOfTen) {
  IntervalTable t = generate(log10Scale(5), 9.0, 1.0);
  EXPECT_LT(t.limit(1), 10.0);  // exp(2.302585), not 10
  EXPECT_NEAR(t.limit(1), 10.0, 1e-5);
}

TEST(SizeScale, Log2UsesItsStepsPerDoubling) {
  SizeScale scale{SizeScaleKind::Log2, 5, 2, 0, {}};  // 2.0 phi: one step per four-fold
  IntervalTable t = generate(scale, 3.0, 0.3);
  // top = ceil(0.5 log2 3)/0.5 = 2, bottom = floor(0.5 log2(0.3003))/0.5 = -2
  ASSERT_EQ(t.limitCount, 3);
  EXPECT_NEAR(t.limit(1), 4.0, 1e-4);
  EXPECT_NEAR(t.limit(2), 1.0, 1e-5);
  EXPECT_NEAR(t.limit(3), 0.25, 1e-5);
}

TEST(SizeScale, LargestSizeOnTheTopLimitGetsOneMoreStep) {
  // 10 on Log 10 and 2.0 on Linear 0.5 would otherwise lie on the first limit and be lost.
  IntervalTable log = generate(log10Scale(5), 10.0, 1.0);
  EXPECT_GT(log.limit(1), 10.0);
  EXPECT_EQ(intervalOfSize(log, 10.0), 1);
  // Exponents 1.2 down to 0 in steps of 0.2 make 7 limits.
  EXPECT_EQ(log.limitCount, 7);

  IntervalTable lin = generate(linearScale(0.5), 2.0, 0.1);
  ASSERT_EQ(lin.limitCount, 6);
  EXPECT_DOUBLE_EQ(lin.limit(1), 2.5);
  EXPECT_EQ(intervalOfSize(lin, 2.0), 1);
}

TEST(SizeScale, LinearWorkedExample) {
  IntervalTable t = generate(linearScale(0.5), 2.2, 0.1);
  ASSERT_EQ(t.limitCount, 6);
  // The last limit is not 0 but a thousandth of the interval width.
  const double limits[] = {2.5, 2, 1.5, 1, 0.5, 0.0005};
  for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(t.limit(i), limits[i - 1]) << i;
  // The mid size still counts the bottom as 0: 0.5 / 2, not 0.5005 / 2.
  EXPECT_DOUBLE_EQ(t.at(5).midSize, 0.25);
}

TEST(SizeScale, LinearWithoutPositiveIntervalIsRefused) {
  ScaleOutcome outcome;
  generate(linearScale(0), 2.2, 0.1, &outcome);
  EXPECT_EQ(outcome.status.message(), msg::LinearIntervalNotPositive);
}

TEST(SizeScale, CustomWorkedExampleAndEmptyList) {
  IntervalTable t = generate(customScale({5, 2, 1}), 4, 0.5);
  ASSERT_EQ(t.limitCount, 4);
  // One limit is added below the listed ones, a thousandth of the last: 1 * 0.001.
  EXPECT_DOUBLE_EQ(t.limit(4), 0.001);
  EXPECT_DOUBLE_EQ(t.at(3).midSize, 0.5);
  EXPECT_EQ(intervalOfSize(t, 0.5), 3);

  ScaleOutcome outcome;
  generate(customScale({}), 4, 0.5, &outcome);
  EXPECT_EQ(outcome.status.message(), msg::NoCustomBins);
}

TEST(SizeScale, TooManyIntervalsAreCutTo49) {
  ScaleOutcome outcome;
  // Six decades at ten steps each would need some 60 intervals.
  IntervalTable log = generate(log10Scale(10), 1000, 1e-3, &outcome);
  EXPECT_TRUE(outcome.capped);
  EXPECT_EQ(log.limitCount, 49);
  EXPECT_EQ(log.limit(50), 0);  // interval 49 reaches down to 0

  IntervalTable lin = generate(linearScale(0.1), 100, 1, &outcome);
  EXPECT_TRUE(outcome.capped);
  EXPECT_EQ(lin.limitCount, 49);
  // The 48 multiples of 0.1 from 4.8 down to 0.1 and the small last limit fill the 49 places.
  EXPECT_NEAR(lin.limit(1), 4.8, 1e-12);  // the largest intervals are the ones dropped

  std::vector<double> fifty;
  // The 50 limits 100 to 51 are already one too many before the small last limit is added.
  for (int k = 0; k < 50; ++k) fifty.push_back(100 - k);
  IntervalTable custom = generate(customScale(fifty), 100, 1, &outcome);
  EXPECT_TRUE(outcome.capped);
  EXPECT_EQ(custom.limitCount, 49);
}

TEST(SizeScale, ASizeOnALimitGoesIntoTheLargerInterval) {
  IntervalTable t = generate(customScale({5, 2, 1}), 4, 0.5);
  EXPECT_EQ(intervalOfSize(t, 2.0), 1);
  // The boundary lies at 2 * 0.999 = 1.998, between this size and the next one tested.
  EXPECT_EQ(intervalOfSize(t, 1.999), 1);   // within 0.1 % below the limit
  EXPECT_EQ(intervalOfSize(t, 1.997), 2);
  EXPECT_EQ(intervalOfSize(t, 5.0), 0);      // not below the first limit: counted nowhere
}

TEST(SizeScale, FrequencyZeroRule) {
  IntervalTable t;
  t.limitCount = 3;
  t.limit(1) = 4;
  t.limit(2) = 2;
  t.limit(3) = 0;
  // The zero at the bottom is replaced in the table itself by a hundredth of the limit above it, 2
  // / 100, yet the mid size is taken from 0: (2 + 0) / 2.
  frequencyMidSizes(t);
  EXPECT_DOUBLE_EQ(t.at(2).midSize, 1.0);
  EXPECT_DOUBLE_EQ(t.limit(3), 0.02);
}

TEST(SizeScale, ValidationChecksInOrder) {
  IntervalTable t = generate(customScale({5, 2, 1}), 4, 0.5);
  EXPECT_TRUE(checkIntervalCount(t).ok());
  EXPECT_TRUE(checkDescendingOrder(t).ok());
  EXPECT_TRUE(checkSmallestIntervalEmpty(t).ok());
  // Interval 4 is the last one, below 0.001, so a count there means that sizes lie under the whole
  // scale.
  t.at(4).numberPerArea = 0.1;
  EXPECT_EQ(checkSmallestIntervalEmpty(t).message(), msg::SmallestIntervalEmpty);

  // Generation takes custom limits in the order given, so only this check catches a list that
  // rises.
  IntervalTable rising = generate(customScale({5, 6, 1}), 4, 0.5);
  EXPECT_EQ(checkDescendingOrder(rising).message(), msg::DescendingOrder);
  // Equal limits would make an interval of zero width.
  IntervalTable equal = generate(customScale({5, 2, 2, 1}), 4, 0.5);
  EXPECT_EQ(checkDescendingOrder(equal).message(), msg::DescendingOrder);

  IntervalTable many;
  many.limitCount = 50;
  EXPECT_EQ(checkIntervalCount(many).message(), msg::MaximumIntervals);
}

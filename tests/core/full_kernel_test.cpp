#include "core/full_kernel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/random_source.hpp"
#include "statistics.hpp"
#include "core/section_kernel.hpp"

using namespace core;

namespace {

// A cube measured by its box length, with a Log 10 table of 5 bins per decade for sizes
// from 0.05 to 8 (limits 10 down to 0.04, N = 13).
struct CubeSample {
  ModelSamples model;
  IntervalTable table;

  CubeSample() {
    ShapeModelParameters p;
    p.shape = {1, 1, 1, 0};
    p.exactEllipsoidCaliper = true;
    RandomSource random(5);
    buildModelSamples(p, random, model);
    generateLimits(SizeScale{}, 8, 0.05, table);
  }

  void setNumbersPerArea(const std::vector<double>& y) {
    for (int j = 1; j < table.limitCount; ++j) {
      table.at(j).numberPerArea = y[static_cast<size_t>(j)];
      table.at(j).observedNumberPerArea = y[static_cast<size_t>(j)];
    }
  }
};

double exponentialNumber(double n0, double C, double a, double b) { return n0 * C * (std::exp(-a / C) - std::exp(-b / C)); }

// The numbers per area that the crystals of n(x) = n0 exp(-x / C) between the smallest and
// the largest limit put in each observation bin, each interval cut into 16 thin classes
// that follow the law exactly.
std::vector<double> sectionsOfExponentialCsd(const CubeSample& s, double n0, double C) {
  const IntervalTable& t = s.table;
  std::vector<double> sizes;
  for (const ModelSample& m : s.model.samples) sizes.push_back(m.modelSize);
  std::sort(sizes.begin(), sizes.end());
  std::vector<double> bounds = {t.limit(1)};
  for (int j = 1; j < t.limitCount; ++j) bounds.push_back(0.999 * t.limit(j + 1));
  std::vector<ClassDensity> thin;
  std::vector<double> numbers;
  for (int i = 1; i < t.limitCount; ++i) {
    const double a = t.limit(i + 1), step = (t.limit(i) - a) / 16;
    for (int k = 0; k < 16; ++k) {
      thin.emplace_back(a + k * step, a + (k + 1) * step, step / C);
      numbers.push_back(exponentialNumber(n0, C, a + k * step, a + (k + 1) * step));
    }
  }
  DenseMatrix K;
  buildSectionKernel(sizes, s.model.harmonicMeanCaliper, thin, bounds, K);
  std::vector<double> y(bounds.size(), 0.0);
  for (int j = 1; j < K.rows(); ++j)  // bin 0 is observed empty, whatever reaches it
    for (int i = 0; i < K.columns(); ++i) y[static_cast<size_t>(j)] += K(j, i) * numbers[static_cast<size_t>(i)];
  return y;
}


}  // namespace

// Noise-free sections of an exponential CSD: the classes between 0.25 C and 5 C come back.
TEST(FullKernel, NoiseFreeSectionsOfAnExponentialCsdGiveItBack) {
  CubeSample s;
  ASSERT_EQ(s.table.limitCount, 13);
  const double n0 = 2, C = 1;
  s.setNumbersPerArea(sectionsOfExponentialCsd(s, n0, C));
  FullKernelWorkspace workspace;
  ASSERT_TRUE(unfoldFullKernel(s.table, s.model, {1e5, 1.0, 1.0, false}, workspace).ok());
  for (int i = 1; i < s.table.limitCount; ++i) {
    const double a = s.table.limit(i + 1), b = s.table.limit(i);
    const double truth = exponentialNumber(n0, C, a, b);
    const double mid = s.table.at(i).midSize;
    SCOPED_TRACE(testing::Message() << "interval " << i << " mid " << mid);
    if (mid < 0.25 * C || mid > 5 * C) continue;
    EXPECT_NEAR(s.table.at(i).numberPerVolume / truth, 1, 0.03);
  }
}

namespace {

// About 1500 outlines of an exponential CSD, counted over an area of 100.
struct CountedSample : CubeSample {
  static constexpr double AREA = 100;
  explicit CountedSample(uint32_t seed) {
    RandomSource random(seed);
    std::vector<double> y = sectionsOfExponentialCsd(*this, 1, 1);
    double total = 0;
    for (double v : y) total += v;
    for (double& v : y) v = testing_statistics::poissonCount(v / total * 1500, random) / AREA;
    setNumbersPerArea(y);
  }
};

}  // namespace

// What the derived results read: N_V never negative, its error variants N_V -/+ sigma,
// volumes from the mean cube of the class, the correction factor as a share and the
// selection by the relative error; nothing of the variants without them.
TEST(FullKernel, FillsTheResultsOfEveryInterval) {
  for (bool errorVariants : {true, false}) {
    SCOPED_TRACE(errorVariants);
    CountedSample s(8);
    const double k = 1.7, volumeFactor = 0.9;
    FullKernelWorkspace workspace;
    const UnfoldingResult r =
        *unfoldFullKernel(s.table, s.model, {CountedSample::AREA, k, volumeFactor, errorVariants}, workspace);
    EXPECT_EQ(r.overcorrectedAt, 0);
    int selected = 0;
    for (int i = 1; i < s.table.limitCount; ++i) {
      SCOPED_TRACE(i);
      const SizeInterval& c = s.table.at(i);
      const double a = s.table.limit(i + 1), b = s.table.limit(i);
      EXPECT_DOUBLE_EQ(c.width, b - a);
      ASSERT_GE(c.numberPerVolume, 0);
      EXPECT_GE(c.correctionFactor, 0);
      EXPECT_LT(c.correctionFactor, 1);
      const double lower = s.table.lower[i].numberPerVolume;
      const double upper = s.table.upper[i].numberPerVolume;
      if (c.numberPerVolume > 0) {
        // The crystals' mean cube lies inside the class, and is not the cube of the mid size.
        const double cube = c.volumeFraction / (volumeFactor * k * k * k * c.numberPerVolume);
        EXPECT_GT(cube, a * a * a);
        EXPECT_LT(cube, b * b * b);
        EXPECT_NE(cube, std::pow(c.midSize, 3));
        if (errorVariants) {
          EXPECT_NEAR(upper + lower, 2 * c.numberPerVolume, 1e-12 * upper);
          EXPECT_GT(upper, c.numberPerVolume);
          EXPECT_NEAR(s.table.upper[i].volumeFraction / c.volumeFraction,
                      upper / c.numberPerVolume, 1e-12);
        }
      }
      const bool isSelected = r.selected[static_cast<size_t>(i)];
      if (errorVariants) {
        EXPECT_EQ(isSelected, c.numberPerVolume > 0 && c.observedNumberPerArea != 0 && lower > 0);
      } else {
        EXPECT_TRUE(lower == 0 && upper == 0);
      }
      selected += isSelected;
    }
    EXPECT_GE(selected, 6);  // the body of the CSD
    EXPECT_FALSE(r.selected[static_cast<size_t>(s.table.limitCount)]);
  }
}

// The selection does not depend on whether the variants are shown.
TEST(FullKernel, SelectionIsTheSameWithAndWithoutErrorVariants) {
  IntervalSelection withVariants{}, without{};
  for (bool errorVariants : {true, false}) {
    CountedSample s(9);
    FullKernelWorkspace workspace;
    (errorVariants ? withVariants : without) =
        unfoldFullKernel(s.table, s.model, {CountedSample::AREA, 1, 1, errorVariants}, workspace)->selected;
  }
  EXPECT_EQ(withVariants, without);
}

TEST(FullKernel, EmptyAndLoneIntervalsStayFiniteAndEmptyOnesHaveNoValue) {
  struct Case {
    const char* name;
    std::vector<int> emptied;  // intervals without outlines
  };
  const Case cases[] = {
      {"an empty interval inside the range", {5}},
      {"an empty interval among the large crystals", {2}},
      {"outlines in interval 4 only", {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountedSample s(10);
    for (int i : c.emptied) s.table.at(i).numberPerArea = s.table.at(i).observedNumberPerArea = 0;
    FullKernelWorkspace workspace;
    const UnfoldingResult r = *unfoldFullKernel(s.table, s.model, {CountedSample::AREA, 1, 1, true}, workspace);
    for (int i = 1; i < s.table.limitCount; ++i) {
      const SizeInterval& interval = s.table.at(i);
      EXPECT_TRUE(std::isfinite(interval.numberPerVolume) && interval.numberPerVolume >= 0) << i;
      EXPECT_TRUE(std::isfinite(s.table.lower[i].numberPerVolume)) << i;
      EXPECT_TRUE(std::isfinite(interval.correctionFactor)) << i;
      if (interval.observedNumberPerArea == 0) {
        EXPECT_FALSE(r.selected[static_cast<size_t>(i)]) << i;
        // Nothing measured, no value: as the standard unfolding has it.
        EXPECT_EQ(interval.numberPerVolume, 0) << i;
        EXPECT_EQ(interval.volumeFraction, 0) << i;
      }
    }
    EXPECT_GT(s.table.at(4).numberPerVolume, 0);
  }
}

// The last interval of a linear or custom scale reaches from a thousandth of its top, and
// equal custom limits make an interval without width: neither may give a number that is
// not one.
TEST(FullKernel, WideAndEmptyClassesOfOtherScalesStayFinite) {
  struct Case {
    const char* name;
    SizeScale scale;
  };
  SizeScale linear{SizeScaleKind::Linear, 5, 1, 0.5, {}};
  SizeScale custom{SizeScaleKind::Custom, 5, 1, 0, {6, 3, 3, 1.5, 0.8, 0.4}};
  for (const Case& c : {Case{"linear", linear}, Case{"custom with equal limits", custom}}) {
    SCOPED_TRACE(c.name);
    CubeSample s;
    s.table.clear();
    generateLimits(c.scale, 5.5, 0.05, s.table);
    std::vector<double> y(static_cast<size_t>(s.table.limitCount), 0.0);
    for (int j = 1; j < s.table.limitCount - 1; ++j) y[static_cast<size_t>(j)] = 0.1 * j;
    s.setNumbersPerArea(y);
    FullKernelWorkspace workspace;
    ASSERT_TRUE(unfoldFullKernel(s.table, s.model, {50, 1, 1, true}, workspace).ok());
    for (int i = 1; i < s.table.limitCount; ++i) {
      EXPECT_TRUE(std::isfinite(s.table.at(i).numberPerVolume) && s.table.at(i).numberPerVolume >= 0) << i;
      EXPECT_TRUE(std::isfinite(s.table.upper[i].numberPerVolume)) << i;
      EXPECT_TRUE(std::isfinite(s.table.at(i).volumeFraction)) << i;
    }
  }
}

TEST(FullKernel, NegativeNumbersPerAreaAreRefused) {
  CountedSample s(11);
  s.table.at(3).numberPerArea = -0.5;
  FullKernelWorkspace workspace;
  const auto refused = unfoldFullKernel(s.table, s.model, {CountedSample::AREA, 1, 1, false}, workspace);
  ASSERT_FALSE(refused.ok()) << "a negative number per area was accepted";
  EXPECT_EQ(refused.status().message(), "The full-kernel correction needs numbers per area of 0 or more");
}

TEST(FullKernel, CountingAreaTurnsNumbersPerAreaBackIntoCounts) {
  IntervalTable t;
  t.limitCount = 3;
  t.at(1).countDS1 = 30;
  t.at(1).countDS2 = 10;
  t.at(2).countDS1 = 60;
  t.at(2).countDS2 = 20;
  Sample s;
  s.dataSets[0].effectiveArea = 10;
  s.dataSets[1].effectiveArea = 5;
  s.frequencyArea = 7;
  // Numbers per area as the intake forms them: the mean over the data sets present.
  t.at(1).numberPerArea = (30 / 10.0 + 10 / 5.0) / 2;
  t.at(2).numberPerArea = (60 / 10.0 + 20 / 5.0) / 2;
  s.dataSets[1].present = true;
  EXPECT_DOUBLE_EQ(countingArea(s, t), 120 / 7.5);
  s.dataSets[1].present = false;
  EXPECT_DOUBLE_EQ(countingArea(s, t), 10);
  s.inputMode = InputMode::Frequency;
  EXPECT_DOUBLE_EQ(countingArea(s, t), 7);
}

// What the full kernel fits and may choose: from the largest interval with outlines down
// to the first empty interval below the most populated one; an interval cut to a sliver
// by the smallest size measured ends it one interval higher.
TEST(FullKernel, TheObservedRunEndsWhereTheMeasuringStopped) {
  struct Case {
    const char* name;
    std::vector<double> counts;  // per interval, largest first; limits 128, 64, ..., 2, 1
    double smallestIn5 = 0;      // the smallest size counted in interval 5, [4, 8]
    int first, last;
  };
  const Case cases[] = {
      {"every interval down to the smallest", {1, 5, 20, 30, 12, 3, 0}, 0, 1, 6},
      {"empty intervals above the bulk are observed", {1, 0, 0, 30, 12, 3, 0}, 0, 1, 6},
      {"an isolated interval below the first empty one is left out", {1, 5, 20, 30, 0, 2, 0}, 0, 1, 4},
      {"the largest interval may be empty", {0, 5, 20, 30, 12, 0, 0}, 0, 2, 5},
      {"a sliver at the bottom ends the run above it", {1, 5, 20, 30, 12, 0, 0}, 7, 1, 4},
      {"an interval filled to half its log width stays", {1, 5, 20, 30, 12, 0, 0}, 5.6, 1, 5},
      {"no outlines", {0, 0, 0}, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntervalTable t;
    t.limitCount = static_cast<int>(c.counts.size()) + 1;
    for (int i = 1; i <= t.limitCount; ++i) t.limit(i) = std::pow(2.0, t.limitCount - i);
    for (int i = 1; i < t.limitCount; ++i) t.at(i).numberPerArea = c.counts[static_cast<size_t>(i - 1)];
    if (t.limitCount > 5) t.at(5).smallestSize = c.smallestIn5;
    const ObservedRun run = observedRun(t);
    EXPECT_EQ(run.first, c.first);
    EXPECT_EQ(run.last, c.last);
  }
}

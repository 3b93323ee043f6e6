#include "core/section_kernel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/random_source.hpp"
#include "statistics.hpp"

using namespace core;

namespace {

// Integral of f over [lo, hi] by Simpson's rule on 2000 panels.
template <typename F>
double integral(F f, double lo, double hi) {
  const int panels = 2000;
  const double h = (hi - lo) / panels;
  double sum = f(lo) + f(hi);
  for (int k = 1; k < panels; ++k) sum += (k % 2 ? 4 : 2) * f(lo + k * h);
  return sum * h / 3;
}

double density(const ClassDensity& c, double x) {
  return std::exp(-c.lambda() * (x - c.lower()) / (c.upper() - c.lower()));
}

}  // namespace

// The means and the shares of sections against direct integration of x^p exp(-lambda t),
// on both sides of the threshold where the closed form gives way to its series.
TEST(ClassDensity, MomentsAndSectionSharesMatchTheirIntegrals) {
  for (double lambda : {0.0, 0.99e-4, 1.01e-4, -3.0, 2.5, 10.0}) {
    SCOPED_TRACE(lambda);
    const ClassDensity c(2, 5, lambda);
    const double mass = integral([&](double x) { return density(c, x); }, 2, 5);
    EXPECT_NEAR(c.meanSize(), integral([&](double x) { return x * density(c, x); }, 2, 5) / mass, 1e-9);
    EXPECT_NEAR(c.meanCube(), integral([&](double x) { return x * x * x * density(c, x); }, 2, 5) / mass, 1e-7);

    // Sections of size x m >= u come from the crystals with x >= u / m, weighted by x.
    const double sections = integral([&](double x) { return x * density(c, x); }, 2, 5);
    for (double m : {0.5, 0.8, 1.3}) {
      for (double u : {1.2, 2.0, 3.1, 4.4}) {
        const double from = std::clamp(u / m, 2.0, 5.0);
        const double expected = integral([&](double x) { return x * density(c, x); }, from, 5) / sections;
        EXPECT_NEAR(c.shareAtOrAbove(u, m), expected, 1e-7) << "m " << m << " u " << u;
      }
    }
  }
  // Uniform classes have the mean and mean cube of the uniform law.
  const ClassDensity uniform(1, 3, 0);
  EXPECT_NEAR(uniform.meanSize(), 2, 1e-12);
  EXPECT_NEAR(uniform.meanCube(), (81.0 - 1) / 8, 1e-12);
}

// The shares of a run of model sizes added at once are the very number that adding each
// size's share in turn gives, in both forms of the density and for an empty class.
TEST(ClassDensity, SharesOfARunAddUpAsOneByOne) {
  core::RandomSource random(5);
  std::vector<double> sizes(3000);
  for (double& m : sizes) m = 0.05 + 1.2 * random.next();
  std::sort(sizes.begin(), sizes.end());
  for (const ClassDensity& c : {ClassDensity(2, 5, 0), ClassDensity(2, 5, 0.5e-4), ClassDensity(0.3, 0.45, -3),
                                ClassDensity(1, 1.6, 10), ClassDensity(2, 2, 0)}) {
    for (double u : {0.2, 1.1, 2.7, 4.9}) {
      double oneByOne = 0.25;
      for (double m : sizes) oneByOne += c.shareAtOrAbove(u, m);
      EXPECT_EQ(c.addSharesAtOrAbove(u, sizes.data(), sizes.data() + sizes.size(), 0.25), oneByOne)
          << c.lower() << " " << c.lambda() << " " << u;
    }
  }
}

TEST(ClassDensity, AClassWithoutWidthOrAboveZeroIsEmpty) {
  for (const ClassDensity& c : {ClassDensity(2, 2, 0), ClassDensity(0, 1, 0), ClassDensity(-1, 2, 0)}) {
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.shareAtOrAbove(0.5, 1), 0);
    EXPECT_TRUE(std::isfinite(c.meanSize()) && std::isfinite(c.meanCube()));
  }
  EXPECT_FALSE(ClassDensity(1, 2, 0).empty());
}

// Model sizes that all land inside the observed bins: each column then accounts for all
// the sections of its class, Dh E[x] per crystal per unit volume.
TEST(SectionKernel, ColumnsSumToTheSectionsOfTheirClass) {
  std::vector<double> sizes;
  for (int k = 0; k < 1000; ++k) sizes.push_back(0.6 + 0.6 * k / 999.0);
  const double limits[] = {10, 6.3, 4, 2.5, 1.6, 1};
  std::vector<ClassDensity> classes;
  for (int i = 0; i + 1 < 6; ++i) classes.emplace_back(limits[i + 1], limits[i], i == 2 ? 1.5 : 0.0);
  // Bin 0 above the largest limit; bin j from 0.999 x limit j+1; the last reaches down
  // to 0.999 x 0.4, below every section.
  const std::vector<double> bounds = {10, 0.999 * 6.3, 0.999 * 4, 0.999 * 2.5, 0.999 * 1.6, 0.999, 0.999 * 0.4};
  DenseMatrix K;
  const double Dh = 1.7;
  buildSectionKernel(sizes, Dh, classes, bounds, K);
  ASSERT_EQ(K.rows(), 7);
  ASSERT_EQ(K.columns(), 5);
  for (int i = 0; i < 5; ++i) {
    double sum = 0;
    for (int j = 0; j < 7; ++j) {
      EXPECT_GE(K(j, i), 0);
      sum += K(j, i);
    }
    EXPECT_NEAR(sum, Dh * classes[static_cast<size_t>(i)].meanSize(), 1e-12) << "class " << i + 1;
  }
  EXPECT_GT(K(0, 0), 0);  // sections of the largest class larger than the largest limit
  EXPECT_EQ(K(0, 4), 0);  // none of the smallest class reach that far
}

// Each entry is the share of a class's sections in a bin: simulate the sections (a
// crystal drawn in proportion to x g(x), a model size drawn at random) and bin them.
TEST(SectionKernel, EntriesAreTheSharesOfSimulatedSections) {
  RandomSource random(3);
  std::vector<double> sizes;
  for (int k = 0; k < 500; ++k) sizes.push_back(std::sqrt(random.next()) * 1.4);
  std::sort(sizes.begin(), sizes.end());
  const ClassDensity c(1, 1.6, 2.0);
  const std::vector<ClassDensity> classes = {c};
  const std::vector<double> bounds = {1.6, 0.999, 0.999 * 0.63, 0.999 * 0.4, 0.999 * 0.25};
  DenseMatrix K;
  buildSectionKernel(sizes, 1.0, classes, bounds, K);

  const int sections = 200000;
  std::vector<double> counts(bounds.size(), 0.0);
  const double weightMax = 1.6;  // x g(x) <= 1.6 on the class
  for (int drawn = 0; drawn < sections;) {
    const double x = 1 + 0.6 * random.next();
    if (random.next() * weightMax > x * density(c, x)) continue;
    ++drawn;
    const double size = x * sizes[std::min(sizes.size() - 1, static_cast<size_t>(random.next() * sizes.size()))];
    for (size_t j = 0; j < bounds.size(); ++j) {
      if (size >= bounds[j]) {
        ++counts[j];
        break;
      }
    }
  }
  for (size_t j = 0; j < bounds.size(); ++j) {
    const double share = K(static_cast<int>(j), 0) / c.meanSize();
    EXPECT_NEAR(counts[j] / sections, share, testing_statistics::binomialTolerance(share, sections)) << "bin " << j;
  }
}

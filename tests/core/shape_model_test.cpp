#include "core/shape_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "core/messages.hpp"
#include "statistics.hpp"

using namespace core;
using namespace testing_statistics;

namespace {

constexpr double n = ModelSampleCount;

ShapeModelParameters parameters(float S, float I, float L, int roundness,
                                MeasurementType measurement = MeasurementType::BoxLength,
                                FabricType fabric = FabricType::Massive) {
  ShapeModelParameters p;
  p.shape = {S, I, L, roundness};
  p.roundnessFactor = roundnessFactor(roundness);
  p.fabricWeakness = fabricWeakness(10);
  p.fabric = fabric;
  p.orientation = SectionOrientation::Parallel;
  p.measurement = measurement;
  return p;
}

ModelSamples build(const ShapeModelParameters& p, uint32_t seed = 1) {
  RandomSource random(seed);
  ModelSamples model;
  buildModelSamples(p, random, model);
  return model;
}

std::vector<double> normalisedLengths(const ModelSamples& model) {
  std::vector<double> values;
  for (const ModelSample& s : model.samples) values.push_back(s.normalisedLength);
  return values;
}

double binomialTolerance(double p) { return testing_statistics::binomialTolerance(p, n); }

}  // namespace

TEST(ShapeModel, FabricAxisFactorsConfineThePlaneNormals) {
  struct Case {
    FabricType fabric;
    SectionOrientation orientation;
    std::array<double, 3> factors;
  };
  const double q = 0.3;
  const Case cases[] = {
      {FabricType::Massive, SectionOrientation::Parallel, {1, 1, 1}},
      {FabricType::Massive, SectionOrientation::Normal, {1, 1, 1}},
      {FabricType::Lineated, SectionOrientation::Parallel, {q, 1, 1}},
      {FabricType::Lineated, SectionOrientation::Normal, {1, q, q}},
      {FabricType::Foliated, SectionOrientation::Parallel, {q, q, 1}},
      {FabricType::Foliated, SectionOrientation::Normal, {1, 1, q}},
  };
  for (const Case& c : cases) EXPECT_EQ(fabricAxisFactors(c.fabric, c.orientation, q), c.factors);
}

TEST(ShapeModel, UnitCubeSectionsStayWithinTheCube) {
  const ModelSamples model = build(parameters(1, 1, 1, 0));
  for (const ModelSample& s : model.samples) {
    ASSERT_GT(s.normalisedLength, 0);
    ASSERT_LE(s.normalisedLength, std::sqrt(3.0f));
    ASSERT_LE(s.widthOverLength, 1.0f);
    ASSERT_NEAR(s.widthOverS, s.widthOverLength * s.normalisedLength, 1e-5);
  }
  EXPECT_GT(model.meanCaliper, 1);
  EXPECT_LT(model.meanCaliper, std::sqrt(3.0f));
}

// Crystals are hit in proportion to their caliper, so the mean over the accepted sections
// is the caliper-weighted mean E[C^2] / E[C] over random directions, where the caliper of a
// block in direction n is L|nx| + I|ny| + S|nz|.
TEST(ShapeModel, MeanCaliperIsTheMeanOverTheAcceptedSections) {
  struct Case {
    float S, I, L;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{1, 2, 4}, Case{1, 1, 8}}) {
    SCOPED_TRACE(testing::Message() << c.S << ":" << c.I << ":" << c.L);
    RandomSource random(99);
    double sum = 0, sumSquares = 0, sumCubes = 0;
    const int directions = 400000;
    for (int k = 0; k < directions;) {
      double x = 2 * random.next() - 1, y = 2 * random.next() - 1, z = 2 * random.next() - 1;
      double norm = std::sqrt(x * x + y * y + z * z);
      if (norm > 1 || norm < 1e-6) continue;
      double caliper = (c.L * std::fabs(x) + c.I * std::fabs(y) + c.S * std::fabs(z)) / norm;
      sum += caliper;
      sumSquares += caliper * caliper;
      sumCubes += caliper * caliper * caliper;
      ++k;
    }
    const double weightedMean = sumSquares / sum;
    // Standard deviation of the caliper among accepted sections (weighted by C).
    const double spread = std::sqrt(sumCubes / sum - weightedMean * weightedMean);
    const ModelSamples model = build(parameters(c.S, c.I, c.L, 0));
    EXPECT_NEAR(model.meanCaliper, weightedMean / c.I, 4 * spread / std::sqrt(n) / c.I);
    EXPECT_GT(model.meanCaliper, (c.S + c.I + c.L) / 2 / c.I);  // above the unweighted mean
  }
}

TEST(ShapeModel, SphereSectionsFollowTheSphereSectionLaw) {
  const ModelSamples model = build(parameters(1, 1, 1, 10));
  EXPECT_LT(ksDistance(normalisedLengths(model), [](double x) { return sphereSectionCdf(x); }), ksBound(ModelSampleCount));
  EXPECT_NEAR(model.meanCaliper, 1, 0.01);  // the caliper search stops within 0.01

  // On a log scale every interval has the same distribution: with r = U[i] / U[i+1]
  // the crystal is taken at (r + 1) / 2 in units of U[i+1].
  IntervalTable table;
  generateLimits(SizeScale{}, 2.3, 0.05, table);
  ASSERT_EQ(table.limitCount, 10);
  ModelDistributionFractions P{}, P1{};
  modelDistribution(model, table, 3, P);
  modelDistribution(model, table, 1, P1);
  const double r = table.limit(3) / table.limit(4);
  const double rho = (r + 1) / 2;
  // Intervals 3 .. N-1; interval N reaches down to 0.
  double total = 0;
  for (int j = 1; j <= table.limitCount - 3; ++j) {
    const double upper = j == 1 ? 1e9 : std::pow(r, 2 - j);
    const double expected = sphereSectionCdf(upper / rho) - sphereSectionCdf(std::pow(r, 1 - j) / rho);
    EXPECT_NEAR(P[j], expected, binomialTolerance(expected)) << "P[" << j << "]";
    EXPECT_EQ(P1[j], P[j]) << "P[" << j << "]";
    total += P[j];
  }
  EXPECT_NEAR(P[1], std::sqrt(1 - 1 / (rho * rho)), binomialTolerance(P[1]));
  EXPECT_LE(total, 1 + 1e-12);
}

TEST(ShapeModel, FoliationParallelToTheSectionGivesSectionsOfTheLongAndIntermediateAxes) {
  // Block sections parallel to the L-I face are L x I rectangles, turned at random in
  // the plane and boxed by the best 5-degree rectangle (at most 2.5 degrees off). The
  // normals lie within about 1e-7 / |z| of the S axis, so a few come out slightly short.
  const double slack = std::sin(2.5 * 3.141592653589793 / 180);
  const ModelSamples block = build(parameters(1, 2, 4, 0, MeasurementType::BoxLength, FabricType::Foliated));
  for (const ModelSample& s : block.samples) {
    ASSERT_GE(s.widthOverLength, 0.49f);
    ASSERT_LE(s.widthOverLength, (0.5 + slack) / (1 - 0.5 * slack));
    ASSERT_GE(s.normalisedLength, 1.99f);
    ASSERT_LE(s.normalisedLength, 2 + slack);
  }
  EXPECT_NEAR(block.meanCaliper, 0.5, 1e-5);  // S per unit I

  // Ellipsoid sections parallel to the L-I plane are all similar ellipses.
  const ModelSamples ellipsoid = build(parameters(1, 2, 4, 10, MeasurementType::BoxLength, FabricType::Foliated));
  for (const ModelSample& s : ellipsoid.samples) {
    ASSERT_NEAR(s.widthOverLength, 0.5, 1e-4);
    ASSERT_LE(s.normalisedLength, 2 + 1e-5f);
  }
}

// The same shape typed in other units gives the same model, the ellipsoid's caliper
// search included (a sphere typed as 0.1 : 0.1 : 0.1 would otherwise come out 6 % off).
TEST(ShapeModel, OnlyTheShapeMattersNotTheUnitOfTheDimensions) {
  for (int roundness : {0, 5, 10}) {
    SCOPED_TRACE(roundness);
    const ModelSamples units = build(parameters(1, 2, 3, roundness), 5);
    const ModelSamples tenths = build(parameters(0.1f, 0.2f, 0.3f, roundness), 5);
    EXPECT_FLOAT_EQ(units.meanCaliper, tenths.meanCaliper);
    for (size_t k = 0; k < units.samples.size(); ++k)
      ASSERT_NEAR(units.samples[k].modelSize, tenths.samples[k].modelSize, 1e-6 * units.samples[k].modelSize);
  }
  EXPECT_NEAR(build(parameters(0.1f, 0.1f, 0.1f, 10)).meanCaliper, 1, 0.01);
  EXPECT_NEAR(build(parameters(250, 250, 250, 10)).meanCaliper, 1, 0.01);
}

// Width sizes are in units of S, so the mean caliper that goes with them is per unit S.
TEST(ShapeModel, WidthMeasuresHaveTheirMeanCaliperPerUnitShortDimension) {
  const ModelSamples lengths = build(parameters(1, 2, 3, 0, MeasurementType::BoxLength), 9);
  const ModelSamples widths = build(parameters(1, 2, 3, 0, MeasurementType::BoxWidth), 9);
  EXPECT_FLOAT_EQ(widths.meanCaliper, 2 * lengths.meanCaliper);
  for (const ModelSample& s : widths.samples) ASSERT_FLOAT_EQ(static_cast<float>(s.modelSize), s.widthOverS);

  // Sections parallel to the L-I face: the caliper is S, the width I.
  const ModelSamples foliated = build(parameters(1, 2, 4, 0, MeasurementType::BoxWidth, FabricType::Foliated));
  EXPECT_NEAR(foliated.meanCaliper, 1, 1e-5);
  const ModelSamples minor = build(parameters(1, 2, 4, 10, MeasurementType::EllipseMinor, FabricType::Foliated));
  EXPECT_NEAR(minor.meanCaliper, 1, 0.01);
  for (const ModelSample& s : minor.samples) ASSERT_LE(s.modelSize, 2 + 1e-5);
}

TEST(ShapeModel, ARoundedCrystalLiesBetweenItsEllipsoidAndItsBlock) {
  // The blended caliper is linear in the roundness, and so is its mean over directions.
  const ModelSamples block = build(parameters(1, 2, 4, 0), 2);
  const ModelSamples rounded = build(parameters(1, 2, 4, 5), 3);
  const ModelSamples ellipsoid = build(parameters(1, 2, 4, 10), 4);
  const double diagonal = std::sqrt(21.0);
  const double tolerance = 4 * 1.75 * 1.75 * (1 - 1 / diagonal) / 2 / std::sqrt(n) * 2;
  EXPECT_NEAR(rounded.meanCaliper, (block.meanCaliper + ellipsoid.meanCaliper) / 2, tolerance);
  EXPECT_LT(ellipsoid.meanCaliper, rounded.meanCaliper);
  EXPECT_LT(rounded.meanCaliper, block.meanCaliper);
  for (const ModelSample& s : rounded.samples) {
    ASSERT_GT(s.modelSize, 0);
    ASSERT_LE(s.normalisedLength, std::sqrt(20.0f) / 2);
  }
}

TEST(ShapeModel, ModelDistributionCountsEachSectionInTheIntervalItFallsInto) {
  IntervalTable table;
  table.limitCount = 4;
  const double limits[] = {8, 4, 2, 1, 0};
  for (int i = 1; i <= 5; ++i) table.limit(i) = limits[i - 1];
  // Interval 2: the crystal is taken at 3 = 1.5 x its lower limit 2; bounds in units of 2.
  ModelSamples model;
  const double sizes[] = {
      2 / 1.5,     // v = 2: above the top of interval 2, still its own
      1.0 / 1.5,   // v = 1: exactly on a bound, counted nowhere
      0.75 / 1.5,  // interval 3
      0.3 / 1.5,   // interval 4
      1e6 / 1.5,   // beyond 100000: nowhere
  };
  for (size_t k = 0; k < std::size(sizes); ++k) model.samples[k].modelSize = sizes[k];
  ModelDistributionFractions P{};
  modelDistribution(model, table, 2, P);
  EXPECT_EQ(P[1], 1 / n);
  EXPECT_EQ(P[2], 1 / n);
  EXPECT_EQ(P[3], 1 / n);
  EXPECT_EQ(P[4], 0);  // interval 5 has no extent

  // A limit left over beyond a shorter table (above the one before it) changes nothing.
  table.limitCount = 3;
  table.limit(5) = 3;
  ModelDistributionFractions shorter{};
  modelDistribution(model, table, 2, shorter);
  EXPECT_EQ(shorter[1], 1 / n);
  EXPECT_EQ(shorter[2], 1 / n);
  EXPECT_EQ(shorter[3], 0);
}

// The fractions are counts of the sizes strictly between the limits of each interval, in
// units of the crystal's lower limit; the search by sorted sizes must find every one.
TEST(ShapeModel, ModelDistributionCountsAsSizeBySizeOnEveryScale) {
  const ModelSamples model = build(parameters(1, 2, 4, 5));
  SizeScale log2, linear;
  log2.kind = SizeScaleKind::Log2;
  log2.log2Item = 0;
  linear.kind = SizeScaleKind::Linear;
  linear.interval = 0.3;
  SizeScale custom{.kind = SizeScaleKind::Custom, .customLimits = {6, 2.5, 2, 1, 0.4, 0.1}};
  for (const SizeScale& scale : {SizeScale{}, log2, linear, custom}) {
    IntervalTable table;
    generateLimits(scale, 5, 0.01, table);
    ASSERT_GT(table.limitCount, 4);
    for (int i = 1; i < table.limitCount; ++i) {
      ModelDistributionFractions P{};
      modelDistribution(model, table, i, P);
      const double base = table.limit(i + 1), rho = (table.limit(i) + base) / (2 * base);
      for (int j = 1; i + j - 1 <= table.limitCount; ++j) {
        const int k = i + j - 1;
        const double upper = k == i ? 100000 : table.limit(k) / base, lower = table.limit(k + 1) / base;
        const auto inside = std::count_if(model.samples.begin(), model.samples.end(), [&](const ModelSample& s) {
          const float v = static_cast<float>(s.modelSize * rho);
          return lower < v && v < upper;
        });
        EXPECT_EQ(P[j], static_cast<double>(inside) / n) << "interval " << i << ", bin " << j;
      }
    }
  }
}

TEST(ShapeModel, DimensionsThatAreNotPositiveNumbersAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const ShapeModel& shape :
       {ShapeModel{0, 1, 1, 0}, ShapeModel{1, -2, 3, 0}, ShapeModel{1, 1, nan, 0}, ShapeModel{1, inf, 1, 0}}) {
    ShapeModelParameters p = parameters(1, 1, 1, 0);
    p.shape = shape;
    RandomSource random(1);
    ModelSamples model;
    try {
      buildModelSamples(p, random, model);
      ADD_FAILURE() << "accepted " << shape.S << ":" << shape.I << ":" << shape.L;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), msg::NoDimensions);
    }
  }
}

namespace {

ShapeModelParameters exactCaliper(ShapeModelParameters p) {
  p.exactEllipsoidCaliper = true;
  return p;
}

// The mean over uniformly random directions of the caliper of the ellipsoid with full
// axes L, I, S, and the standard deviation of that caliper.
std::pair<double, double> isotropicEllipsoidCaliper(double S, double I, double L) {
  RandomSource random(7);
  double sum = 0, sumSquares = 0;
  const int directions = 400000;
  for (int k = 0; k < directions;) {
    const double x = 2 * random.next() - 1, y = 2 * random.next() - 1, z = 2 * random.next() - 1;
    const double r2 = x * x + y * y + z * z;
    if (r2 > 1 || r2 < 1e-12) continue;
    const double caliper = std::sqrt((L * L * x * x + I * I * y * y + S * S * z * z) / r2);
    sum += caliper;
    sumSquares += caliper * caliper;
    ++k;
  }
  const double mean = sum / directions;
  return {mean, std::sqrt(sumSquares / directions - mean * mean)};
}

}  // namespace

// Accepted directions are drawn in proportion to their caliper, so the harmonic mean over
// the accepted sections is the plain mean caliper over the directions: (S + I + L) / 2 for
// a block, per unit I for lengths and per unit S for widths; with a fabric, the mean over
// the fabric's directions (S for sections parallel to the L-I face).
TEST(ShapeModel, HarmonicMeanCaliperIsTheMeanCaliperOverTheDirections) {
  struct Case {
    const char* name;
    ShapeModelParameters p;
    double expected;
  };
  const Case cases[] = {
      {"cube", parameters(1, 1, 1, 0), 1.5},
      {"prism 1:1:3", parameters(1, 1, 3, 0), 2.5},
      {"needle 1:1:6", parameters(1, 1, 6, 0), 4.0},
      {"tablet 1:4:5 by width", parameters(1, 4, 5, 0, MeasurementType::BoxWidth), 5.0},
      {"foliated tablet 1:4:5", parameters(1, 4, 5, 0, MeasurementType::BoxLength, FabricType::Foliated), 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool exact : {false, true}) {
      ShapeModelParameters p = c.p;
      p.exactEllipsoidCaliper = exact;
      EXPECT_NEAR(build(p, 11).harmonicMeanCaliper, c.expected, 0.01 * c.expected);
    }
  }
  // Less than the arithmetic mean over the accepted sections, which weights by the caliper.
  const ModelSamples cube = build(parameters(1, 1, 1, 0));
  EXPECT_LT(cube.harmonicMeanCaliper, cube.meanCaliper);
}

TEST(ShapeModel, ExactEllipsoidCaliperGivesTheEllipsoidsMeanCaliper) {
  const auto [mean, spread] = isotropicEllipsoidCaliper(1, 2, 3);
  // The sampling error of the harmonic mean of the accepted calipers, per unit I.
  const double tolerance = 4 * spread / std::sqrt(n) / 2 + 4 * spread / std::sqrt(400000.0) / 2;
  const ModelSamples model = build(exactCaliper(parameters(1, 2, 3, 10)), 3);
  EXPECT_NEAR(model.harmonicMeanCaliper, mean / 2, tolerance);

  // Every section of a sphere has the caliper 1, whatever unit the sphere is typed in;
  // without the option the search to 0.01 stays, as the standard correction has it.
  for (float d : {0.1f, 1.0f, 250.0f}) {
    const ModelSamples sphere = build(exactCaliper(parameters(d, d, d, 10)), 4);
    for (const ModelSample& s : sphere.samples) ASSERT_NEAR(s.caliper, 1, 1e-6);
    EXPECT_NEAR(sphere.harmonicMeanCaliper, 1, 1e-6);
    const ModelSamples searched = build(parameters(d, d, d, 10), 4);
    EXPECT_NE(searched.meanCaliper, 1);
    EXPECT_NEAR(searched.meanCaliper, 1, 0.01);
  }
}

TEST(ShapeModel, WeightedSectionsFollowTheAcceptedOnes) {
  // Weighting each plane by its caliper in place of refusing the planes that miss must give
  // the same distribution of width/length ratios, rim of the rounded body included.
  ShapeModelParameters p = parameters(1, 2, 4, 5);
  p.exactEllipsoidCaliper = true;
  const ModelSamples accepted = build(p);
  RandomSource random(2);
  const std::vector<WeightedRatio> weighted = cutWeightedSections(p, ModelSampleCount, random);
  double weights = 0, squares = 0;
  for (const WeightedRatio& w : weighted) {
    weights += w.weight;
    squares += w.weight * w.weight;
  }
  const double effective = weights * weights / squares;
  for (double below : {0.25, 0.5, 0.75}) {
    double share = 0, weightedShare = 0;
    for (const ModelSample& s : accepted.samples) share += s.widthOverLength < below ? 1 : 0;
    for (const WeightedRatio& w : weighted) weightedShare += w.widthOverLength < below ? w.weight : 0;
    share /= n;
    weightedShare /= weights;
    EXPECT_NEAR(weightedShare, share, binomialTolerance(share, n * effective / (n + effective))) << below;
  }
}

// The equivalent circle diameter of a model section is that of the circle of its area: on a
// sphere the ellipse major axis of the same seed, on other shapes between the section's minor
// and major axes (the square root of their product, for an ellipsoid).
TEST(ShapeModel, TheEquivalentDiameterIsTheCircleOfTheSectionsArea) {
  const ModelSamples sphereMajor = build(parameters(1, 1, 1, 10, MeasurementType::EllipseMajor));
  const ModelSamples sphereCircle = build(parameters(1, 1, 1, 10, MeasurementType::EquivalentDiameter));
  for (size_t k = 0; k < sphereMajor.samples.size(); k += 97)
    EXPECT_NEAR(sphereCircle.samples[k].modelSize, sphereMajor.samples[k].modelSize, 1e-6) << k;
  const ModelSamples major = build(parameters(1, 2, 3, 10, MeasurementType::EllipseMajor));
  const ModelSamples minor = build(parameters(1, 2, 3, 10, MeasurementType::EllipseMinor));
  const ModelSamples circle = build(parameters(1, 2, 3, 10, MeasurementType::EquivalentDiameter));
  for (size_t k = 0; k < circle.samples.size(); k += 97) {
    // The minor axis is per unit S = 1/2 of I: in units of I it is half as large.
    const double minorPerI = minor.samples[k].modelSize / 2;
    EXPECT_NEAR(circle.samples[k].modelSize, std::sqrt(major.samples[k].modelSize * minorPerI), 1e-5) << k;
  }
}

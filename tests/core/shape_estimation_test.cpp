#include "core/shape_estimation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/outline_measures.hpp"
#include "core/synthetic_rock.hpp"

using namespace core;

namespace {

struct KnownShape {
  const char* name;
  float S, I, L;
  CrystalForm form;
};

// About `outlines` sections of a rock of randomly turned crystals of the shape, measured
// by their smallest rectangles.
DataSet sectionsOf(const KnownShape& shape, int outlines, uint32_t seed) {
  SyntheticRockSpec recipe;
  recipe.S = shape.S;
  recipe.I = shape.I;
  recipe.L = shape.L;
  recipe.form = shape.form;
  recipe.numberPerVolume = 0.02;
  recipe.minimumSize = 0.05;
  recipe.side = sideForOutlines(recipe, outlines);
  RandomSource random(seed);
  DataSet ds;
  ds.hasWidth = true;
  for (const SyntheticSection& s : generateSyntheticRock(recipe, random).sections)
    ds.outline(++ds.count) = outlineRecord(s.outline, MeasurementType::BoxLength);
  return ds;
}

ShapeEstimationOptions quickOptions() {
  ShapeEstimationOptions o;
  o.sections = 3000;
  return o;
}

}  // namespace

TEST(ShapeEstimation, FindsKnownShapesWithinTheirLikelihoodRegion) {
  for (const KnownShape& shape : {KnownShape{"cube", 1, 1, 1, CrystalForm::Block},
                                  KnownShape{"tablet", 1, 4, 5, CrystalForm::Block},
                                  KnownShape{"ellipsoid", 1, 2, 3, CrystalForm::Ellipsoid}}) {
    SCOPED_TRACE(shape.name);
    const ShapeEstimationOptions o = quickOptions();
    const auto estimate = estimateShape(widthLengthRatios(sectionsOf(shape, 600, 3), nullptr), o);
    ASSERT_TRUE(estimate.ok());
    const ShapeCandidate truth{shape.I, shape.L, shape.form == CrystalForm::Block ? 0 : 10};
    // The truth lies in the 95 % region (this draw's seed is fixed), and the region is
    // narrow: 600 sections tell I and L within a quarter and roundness within four steps.
    const ShapeFit atTruth = fitShape(estimate->sampleBins, truth, o);
    EXPECT_LE(estimate->best.logLikelihood - atTruth.logLikelihood, estimate->reach);
    EXPECT_GE(estimate->best.logLikelihood, atTruth.logLikelihood - 1e-9);
    for (const ShapeFit& fit : estimate->notWorse) {
      EXPECT_LT(std::fabs(std::log(fit.shape.intermediate / truth.intermediate)), std::log(1.25));
      EXPECT_LT(std::fabs(std::log(fit.shape.longest / truth.longest)), std::log(1.25));
      EXPECT_LE(std::abs(fit.shape.roundness - truth.roundness), 4);
    }
    EXPECT_FALSE(estimate->regionCutShort);
    ASSERT_TRUE(estimate->goodness.pValue.has_value());
    EXPECT_GT(*estimate->goodness.pValue, 0.001);
  }
}

TEST(ShapeEstimation, TheSameWhateverTheThreads) {
  const auto ratios = widthLengthRatios(sectionsOf({"prism", 1, 1, 3, CrystalForm::Block}, 200, 5), nullptr);
  ShapeEstimationOptions o = quickOptions();
  o.threads = 1;
  const auto one = estimateShape(ratios, o);
  o.threads = 3;
  const auto three = estimateShape(ratios, o);
  ASSERT_TRUE(one.ok() && three.ok());
  EXPECT_EQ(one->best.shape, three->best.shape);
  EXPECT_EQ(one->best.logLikelihood, three->best.logLikelihood);
  ASSERT_EQ(one->notWorse.size(), three->notWorse.size());
  for (size_t k = 0; k < one->notWorse.size(); ++k) EXPECT_EQ(one->notWorse[k].shape, three->notWorse[k].shape);
}

TEST(ShapeEstimation, TooFewRatiosAreRefused) {
  const auto estimate = estimateShape({0.5f, 0.6f, 0.7f}, quickOptions());
  ASSERT_FALSE(estimate.ok());
  EXPECT_EQ(estimate.status().message(), "The shape needs the widths and lengths of at least 10 outlines");
}

TEST(ShapeEstimation, RatiosComeFromBothDataSetsInsideTheSizeWindow) {
  DataSet first, second, withoutWidths;
  first.hasWidth = second.hasWidth = true;
  first.count = 3;
  first.outline(1) = {.length = 2, .width = 1};
  first.outline(2) = {.length = 0.5, .width = 0.4};  // below the smallest length
  first.outline(3) = {.length = 1, .width = 4};      // taken the other way up
  second.count = 1;
  second.outline(1) = {.length = 5, .width = 0};  // no width
  withoutWidths.count = 1;
  withoutWidths.outline(1) = {.length = 3, .width = 1};
  EXPECT_EQ(widthLengthRatios(first, &second, {.lower = 0.8f}), (std::vector<float>{0.5f, 0.25f}));
  EXPECT_TRUE(widthLengthRatios(withoutWidths, nullptr).empty());
}

TEST(ShapeEstimation, TheRatioTestMergesSparseBinsAndSaysWhenNothingIsLeftToTest) {
  WidthLengthBins sample{};
  ModelRatioBins model{};
  for (int g = 1; g <= WidthLengthBinCount; ++g) {
    sample[static_cast<size_t>(g)] = 50;
    model[static_cast<size_t>(g)] = 500;
  }
  // Shares the same in both: G is 0 on 19 - 3 degrees of freedom.
  RatioTest same = testRatios(sample, model, 3);
  EXPECT_NEAR(same.g, 0, 1e-9);
  EXPECT_EQ(same.degreesOfFreedom, 16);
  EXPECT_NEAR(same.pValue.value(), 1, 1e-9);
  // Nine tenths of bin 1 moved to bin 20: far off.
  sample[1] = 5;
  sample[20] = 95;
  EXPECT_LT(testRatios(sample, model, 0).pValue.value(), 1e-3);
  // Two outlines expect less than five in any bin: one merged bin, nothing to test.
  WidthLengthBins two{};
  two[3] = two[4] = 1;
  const RatioTest none = testRatios(two, model, 0);
  EXPECT_EQ(none.degreesOfFreedom, 0);
  EXPECT_FALSE(none.pValue.has_value());
}

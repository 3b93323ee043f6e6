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
    if (ds.count < MaxOutlines) ds.outline(++ds.count) = outlineRecord(s.outline, MeasurementType::BoxLength);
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
    ASSERT_TRUE(estimate->pValue.has_value());
    EXPECT_GT(*estimate->pValue, 0.001);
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

TEST(ShapeEstimation, RatiosComeFromBothDataSetsAboveTheSmallestLength) {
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
  EXPECT_EQ(widthLengthRatios(first, &second, 0.8), (std::vector<float>{0.5f, 0.25f}));
  EXPECT_TRUE(widthLengthRatios(withoutWidths, nullptr).empty());
}

// The shape estimate against synthetic rocks of known shape: a seeded subset of
// granostereo validate --estimate-shape.
#include "app/shape_validation.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace app;

TEST(ShapeValidation, TheTrueShapeIsNamedAsTheEstimateNamesShapes) {
  const std::vector<ValidationScenario> chosen = *chosenScenarios({"tablet", "ellipsoid"});
  EXPECT_EQ(trueShape(chosen[0]), (core::ShapeCandidate{4, 5, 0}));
  EXPECT_EQ(trueShape(chosen[1]), (core::ShapeCandidate{2, 3, 10}));
}

TEST(ShapeValidation, TheLikelyShapesHoldTheTruthAndTheBestLiesNearIt) {
  constexpr int Draws = 4;
  ShapeValidationOptions options;
  options.shapes = {"prism"};
  options.draws = Draws;
  options.outlineCounts = {500};
  options.seed = 31;
  const std::vector<ShapeValidationRow> rows = *runShapeValidation(options);
  ASSERT_EQ(rows.size(), 1u);
  const ShapeValidationRow& row = rows[0];
  EXPECT_EQ(row.shape, "prism 1:1:3");
  EXPECT_EQ(row.outlines, 500);
  ASSERT_EQ(row.estimated, Draws);
  // A 95 % region misses the truth in two draws of four with a chance below 2 %.
  EXPECT_GE(row.truthHeld, Draws - 1);
  // At 500 outlines the best I and L of a 1:1:3 prism spread by about 5 % (the validation
  // table); the mean of four draws lies within three of its standard errors and a grid step.
  EXPECT_LT(std::fabs(row.intermediate.mean), 3 * 0.05 / std::sqrt(double(Draws)) + 0.04);
  EXPECT_LT(std::fabs(row.longest.mean), 3 * 0.06 / std::sqrt(double(Draws)) + 0.04);
  EXPECT_LE(row.roundnessDifference, 3);
}

TEST(ShapeValidation, DrawsAreSummarisedOverTheEstimatedOnes) {
  auto draw = [](bool held, double dI, double dL, int dr, bool poor, bool cut) {
    return ShapeValidationDraw{true, 300, held, dI, dL, dr, poor, cut};
  };
  const std::vector<ShapeValidationDraw> draws = {draw(true, 0.1, -0.2, -2, false, false),
                                                  draw(false, 0.3, 0.0, 4, true, true), ShapeValidationDraw{}};
  const ShapeValidationRow row = summariseShapeDraws("cube 1:1:1", 300, draws);
  EXPECT_EQ(row.estimated, 2);
  EXPECT_EQ(row.refused, 1);
  EXPECT_EQ(row.truthHeld, 1);
  EXPECT_DOUBLE_EQ(row.intermediate.mean, 0.2);
  EXPECT_DOUBLE_EQ(row.longest.mean, -0.1);
  EXPECT_DOUBLE_EQ(row.roundnessDifference, 3);  // mean of |-2| and |4|
  EXPECT_EQ(row.poorFits, 1);
  EXPECT_EQ(row.cutShort, 1);
  EXPECT_NE(shapeValidationTableRow(row).find("(1 refused)"), std::string::npos);
}

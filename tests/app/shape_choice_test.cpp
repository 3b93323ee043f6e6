/*
 * Checks the estimate of a model shape from the outlines of the last calculation, and the question
 * that offers it to the user. A synthetic rock of known shape is written into the sample and
 * calculated first, since the estimate is refused without a calculation. An accepted estimate is
 * written into the sample's dimensions, where the next Calculate picks it up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/shape_choice.hpp"
#include "app/synthetic_sample.hpp"
#include "calculation_fixture.hpp"
#include "core/number_text.hpp"

namespace {

struct ShapeChoice : test::CalculationFixture {
  // Built on the fixture's session, through which it sees the results of calculation.calculate().
  app::ShapeChoice choice{session};

  // A rock of 1:1:3 prisms typed in and calculated.
  void calculatePrisms() {
    core::SyntheticRockSpec recipe;
    recipe.I = 1;
    recipe.L = 3;
    recipe.numberPerVolume = 0.02;
    recipe.minimumSize = 0.05;
    recipe.side = core::sideForOutlines(recipe, 400);
    // This seed and calc.fixedSeed below make the rock and the calculation the same in every run,
    // so the tolerances of the tests cannot fail by chance.
    core::RandomSource random(4);
    app::writeSyntheticSample(recipe, core::generateSyntheticRock(recipe, random), core::MeasurementType::BoxLength,
                              w.sample);
    calc.fixedSeed = 1;
    calculation.calculate();
    ASSERT_TRUE(calc.calculationCompleted);
  }
  double dimension(int row) const { return core::readNumber(w.sample.dimensions.cell(row, 1), '.').value(); }
};

}  // namespace

TEST_F(ShapeChoice, NeedsACalculation) {
  const auto estimate = choice.estimate();
  ASSERT_FALSE(estimate.ok());
  EXPECT_EQ(estimate.status().message(),
            "Calculate first: the shape is estimated from the outlines of the last calculation");
}

TEST_F(ShapeChoice, TheAcceptedEstimateBecomesTheModelShape) {
  calculatePrisms();
  // The Shape page scores the typed shape (1:1:3) against the outlines.
  EXPECT_EQ(w.results.shapeFit.rfind("Model shape against the outlines, with the correction's own sections: G = ", 0),
            0u)
      << w.results.shapeFit;
  // Cleared so that the flag found set below can only come from accepting the estimate.
  w.modified = false;
  choice.estimateAndOffer();
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].title, "Estimate shape");
  EXPECT_EQ(host.questions[0].buttons, (std::vector<std::string>{"Use it", "Keep mine"}));
  ASSERT_GE(w.results.shapeEstimate.size(), 3u);
  EXPECT_EQ(w.results.shapeEstimate[0].rfind("Best shape S : I : L = 1 : ", 0), 0u);
  EXPECT_NE(host.questions[0].text.find(w.results.shapeEstimate[0]), std::string::npos);
  // Accepted by default: 1 : I : L with I and L near the prisms' 1 and 3.
  EXPECT_EQ(w.sample.dimensions.cell(1, 1), "1");
  EXPECT_NEAR(std::log(dimension(2)), 0, std::log(1.25));
  EXPECT_NEAR(std::log(dimension(3) / 3), 0, std::log(1.25));
  EXPECT_TRUE(w.modified);
  // The estimate states the fit the Shape page states for the shape as typed, once calculated.
  const std::string& typedFit = w.results.shapeEstimate.back();
  ASSERT_EQ(typedFit.rfind("As typed, 1 : ", 0), 0u) << typedFit;
  const std::string fit = typedFit.substr(typedFit.find("G = "), typedFit.find(", as the Shape page") - typedFit.find("G = "));
  // Runs with the dimensions the accepted estimate has just written, so the Shape page must repeat
  // the fit cut out of the estimate's last line.
  calculation.calculate();
  ASSERT_TRUE(calc.calculationCompleted);
  EXPECT_NE(w.results.shapeFit.find("\nWith the sections measured exactly, as Estimate shape measures them: " + fit),
            std::string::npos)
      << fit << "\n" << w.results.shapeFit;

  // Kept: the typed shape stays.
  w.sample.dimensions.set(2, 1, "2");
  // Answers are button positions counted from 0, so 1 is "Keep mine".
  host.answers = {1};
  choice.estimateAndOffer();
  EXPECT_EQ(w.sample.dimensions.cell(2, 1), "2");
}

TEST_F(ShapeChoice, OnlyTheOutlinesWhoseEquivalentDiameterReachesTheMinimum) {
  calculatePrisms();
  const auto all = choice.estimate();
  ASSERT_TRUE(all.ok());
  const auto longer = choice.estimate(1.0);
  ASSERT_TRUE(longer.ok());
  EXPECT_LT(longer->outlines, all->outlines);
  // No outline reaches this diameter, and the estimate then fails instead of naming a shape from
  // no data.
  EXPECT_FALSE(choice.estimate(1e6).ok());
}

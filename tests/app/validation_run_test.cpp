// The full-kernel correction against synthetic rocks of known CSD: a seeded subset of
// the full validation (granostereo validate), with tolerances that widen the targets for
// the mean by the sampling error of a mean over a few draws.
#include "app/validation_run.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/statistics.hpp"

using namespace app;

namespace {

constexpr int DRAWS = 4;

double tolerance(double target, const MeanAndSpread& m) { return target + 3 * m.spread / std::sqrt(double(DRAWS)); }

}  // namespace

TEST(Validation, FullKernelRecoversTheTruthWhereTheStandardMethodIsBiased) {
  for (const char* shape : {"prism", "foliated", "needle"}) {
    SCOPED_TRACE(shape);
    ValidationOptions options;
    options.shapes = {shape};
    options.draws = DRAWS;
    options.seed = 101;
    const std::vector<ValidationRow> rows = *runValidation(options);
    ASSERT_EQ(rows.size(), 2u);
    const ValidationRow& standard = rows[0];
    const ValidationRow& full = rows[1];
    ASSERT_EQ(standard.method, core::CorrectionKind::Standard);
    ASSERT_EQ(full.method, core::CorrectionKind::FullKernel);
    ASSERT_EQ(full.fitted, DRAWS);

    EXPECT_LT(std::fabs(full.slope.mean), tolerance(0.05, full.slope));
    EXPECT_LT(std::fabs(full.intercept.mean), tolerance(0.10, full.intercept));
    EXPECT_LT(std::fabs(full.volume.mean), tolerance(0.06, full.volume));
    const double n = full.intervalsWithErrorBars, held = full.errorBarsHoldingTruth / n;
    EXPECT_GT(held, 0.55 - testing_statistics::binomialTolerance(0.55, n));
    EXPECT_LT(held, 0.80 + testing_statistics::binomialTolerance(0.80, n));

    // On the same draws the standard method finds too few small crystals and too flat a CSD.
    EXPECT_LT(standard.intercept.mean, full.intercept.mean - 3 * full.intercept.spread / std::sqrt(double(DRAWS)));
    EXPECT_GT(standard.slope.mean, full.slope.mean + 3 * full.slope.spread / std::sqrt(double(DRAWS)));
  }
}

TEST(Validation, ShapesAreNamedInFullOrByTheirFirstWord) {
  const std::vector<ValidationScenario> chosen = *chosenScenarios({"sphere", "tablet 1:4:5", "foliated"});
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_EQ(chosen[0].name, "sphere");
  EXPECT_EQ(chosen[1].name, "tablet 1:4:5");
  EXPECT_EQ(chosen[2].name, "foliated tablet 1:4:5");
  EXPECT_EQ(chosenScenarios({})->size(), defaultScenarios().size());
  const auto unknown = chosenScenarios({"cube", "brick"});
  ASSERT_FALSE(unknown.ok()) << "an unknown shape was accepted";
  EXPECT_EQ(unknown.status().message().rfind("Unknown shape \"brick\"; the shapes are: cube 1:1:1, tablet 1:4:5", 0), 0u);
  ValidationOptions none;
  none.draws = 0;
  EXPECT_EQ(runValidation(none).status().message(), "The number of draws must be at least 1");
}

// A batch types each draw once for all the methods and sizes each shape's rock once, on
// several threads: every row is what its draws give calculated one by one, each in a
// window of its own, and the rows are reported in their order.
TEST(Validation, ABatchGivesEachRowWhatItsDrawsGiveAlone) {
  ValidationOptions options;
  options.shapes = {"sphere", "cube", "prism"};
  options.draws = 3;
  options.outlines = 400;
  options.seed = 31;
  options.threads = 3;
  options.measuring = {0.3, core::SizeScaleKind::Linear, 0.25};
  std::vector<std::string> reported;
  const std::vector<ValidationRow> rows =
      *runValidation(options, [&](const ValidationRow& row) { reported.push_back(validationTableRow(row)); });
  ASSERT_EQ(rows.size(), 6u);
  std::vector<std::string> expected;
  for (size_t r = 0; r < rows.size(); ++r) {
    const ValidationScenario scenario = chosenScenarios({options.shapes[r / 2]})->front();
    const core::CorrectionKind method = options.methods[r % 2];
    std::vector<ValidationDraw> draws;
    for (int d = 0; d < options.draws; ++d)
      draws.push_back(validateDraw(scenario, options.outlines, options.seed + d, method, options.measuring));
    const ValidationRow alone = summariseDraws(scenario.name, method, draws);
    EXPECT_EQ(rows[r].method, method);
    EXPECT_EQ(rows[r].fitted, alone.fitted) << r;
    EXPECT_EQ(rows[r].slope.mean, alone.slope.mean) << r;
    EXPECT_EQ(rows[r].intercept.spread, alone.intercept.spread) << r;
    EXPECT_EQ(rows[r].volume.mean, alone.volume.mean) << r;
    EXPECT_EQ(rows[r].errorBarsHoldingTruth, alone.errorBarsHoldingTruth) << r;
    EXPECT_EQ(rows[r].lowestDeviation.mean, alone.lowestDeviation.mean) << r;
    expected.push_back(validationTableRow(alone));
  }
  EXPECT_EQ(reported, expected);
}

TEST(Validation, TableShowsMeansSpreadsAndTheShareOfErrorBarsHoldingTheTruth) {
  ValidationDraw a, b, failed;
  a.calculated = b.calculated = true;
  a.intervalsFitted = b.intervalsFitted = 6;
  a.slopeDeviation = 0.02;
  b.slopeDeviation = 0.04;
  a.interceptDeviation = -0.05;
  b.interceptDeviation = 0.01;
  a.volumeDeviation = 0.01;
  b.volumeDeviation = -0.03;
  a.intervalsWithErrorBars = b.intervalsWithErrorBars = 6;
  a.errorBarsHoldingTruth = 4;
  b.errorBarsHoldingTruth = 5;
  a.lowestSelected = b.lowestSelected = true;
  a.lowestDeviation = 0.1;
  b.lowestDeviation = -0.3;
  b.lowestHeld = true;
  const ValidationRow row = summariseDraws("cube 1:1:1", core::CorrectionKind::FullKernel, {a, b, failed});
  EXPECT_EQ(row.fitted, 2);
  EXPECT_EQ(row.unfitted, 1);
  EXPECT_NEAR(row.slope.mean, 0.03, 1e-15);
  EXPECT_NEAR(row.slope.spread, std::sqrt(0.0002), 1e-15);
  const std::string table = validationTable({row});
  EXPECT_NE(table.find("cube 1:1:1             Full kernel      2     +3.0    1.4    -0.02   0.04     -1.0    2.8    "
                       "75 % of 12      -0.10    50 %   (1 without a fit)\n"),
            std::string::npos)
      << table;
}

// Outlines below a size were not measured (as below an image's resolution): the full kernel
// takes the sizes below as unobserved, not as intervals without crystals, so the smallest
// interval it keeps comes out right, on a log and on a linear scale.
TEST(Validation, FullKernelKeepsItsSmallestIntervalRightBelowACut) {
  struct Case {
    const char* scale;
    ValidationMeasuring measuring;
  };
  for (const Case& c : {Case{"log 10", {0.15, core::SizeScaleKind::Log10, 0.25}},
                        Case{"linear", {0.3, core::SizeScaleKind::Linear, 0.25}}}) {
    SCOPED_TRACE(c.scale);
    constexpr int Draws = 12;
    ValidationOptions options;
    options.shapes = {"sphere"};
    options.draws = Draws;
    options.seed = 7;
    options.methods = {core::CorrectionKind::FullKernel};
    options.measuring = c.measuring;
    const ValidationRow row = runValidation(options)->front();
    ASSERT_EQ(row.lowestSelected, Draws);
    // Unbiased within the sampling error of the mean over the draws; before, the interval
    // came out about 2.5 ln units low.
    EXPECT_LT(std::fabs(row.lowestDeviation.mean), 0.1 + 3 * row.lowestDeviation.spread / std::sqrt(double(Draws)));
    // One-sigma error bars hold the truth about two times in three.
    EXPECT_GT(row.lowestHeld, Draws * (0.68 - testing_statistics::binomialTolerance(0.68, Draws)));
  }
}

// Sized by the circles of their areas, the sections of every shape give the full kernel the
// truth as the ellipse axes do: the model measures its sections the same way.
TEST(Validation, FullKernelRecoversTheTruthFromEquivalentCircleDiameters) {
  for (const char* shape : {"tablet", "prism", "ellipsoid", "plate"}) {
    SCOPED_TRACE(shape);
    ValidationScenario scenario = chosenScenarios({shape})->front();
    scenario.measurement = core::MeasurementType::EquivalentDiameter;
    std::vector<ValidationDraw> draws;
    for (int d = 0; d < DRAWS; ++d) draws.push_back(validateDraw(scenario, 1500, 201 + d, core::CorrectionKind::FullKernel));
    const ValidationRow full = summariseDraws(scenario.name, core::CorrectionKind::FullKernel, draws);
    ASSERT_EQ(full.fitted, DRAWS);
    EXPECT_LT(std::fabs(full.slope.mean), tolerance(0.05, full.slope));
    EXPECT_LT(std::fabs(full.volume.mean), tolerance(0.06, full.volume));
  }
}

/*
 * Checks that a synthetic rock written into a sample document reads back as ordinary typed input
 * and calculates like it. A recipe, with a seeded random source, gives a rock;
 * writeSyntheticSample then fills the grid, the controls and the notes, and the tests compare
 * these with the rock or the recipe. Where only the writing matters, the rock's sections are built
 * by hand. The last test also runs the workbench's calculator on the written sample and compares
 * its fit with the text of the notes.
 */
#include "app/synthetic_sample.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "app/outline_reading.hpp"
#include "app/scripted_host.hpp"
#include "app/synthetic_results_notes.hpp"
#include "app/workbench.hpp"
#include "core/number_text.hpp"

using namespace core;
using app::OutlineReadProblem;
using app::writeSyntheticSample;
using files::LengthColumn;
using files::SampleDocument;

namespace {

// The side is worked out last because sideForOutlines reads the recipe as filled in so far. The
// 300 is an aim rather than an exact count, so the test using this recipe asks only for more than
// 100 sections.
SyntheticRockSpec ellipsoids() {
  SyntheticRockSpec recipe;
  recipe.form = CrystalForm::Ellipsoid;
  recipe.S = 1, recipe.I = 2, recipe.L = 4;
  recipe.characteristicLength = 0.5;
  recipe.minimumSize = 0.2;
  recipe.side = sideForOutlines(recipe, 300);
  return recipe;
}

}  // namespace

TEST(SyntheticSample, TheRockIsTypedIntoTheSampleAsAUserWould) {
  const SyntheticRockSpec recipe = ellipsoids();
  RandomSource random(2);
  const SyntheticRock rock = generateSyntheticRock(recipe, random);
  const int n = static_cast<int>(rock.sections.size());
  ASSERT_GT(n, 100);

  SampleDocument sample;
  sample.decimalSeparator = ',';
  // Row n + 5 lies beyond the rows this rock fills, so it ends up empty only if the writer clears
  // old data and does not merely overwrite it.
  sample.outlines1.set(n + 5, LengthColumn, "9");  // left from an earlier sample
  sample.outlines2.set(1, LengthColumn, "9");
  sample.measuredArea2 = "5";
  writeSyntheticSample(recipe, rock, MeasurementType::EllipseMajor, sample);

  EXPECT_EQ(sample.measurement, MeasurementType::EllipseMajor);
  EXPECT_EQ(sample.dimensions.cell(1, 1), "1");
  EXPECT_EQ(sample.dimensions.cell(2, 1), "2");
  EXPECT_EQ(sample.dimensions.cell(3, 1), "4");
  EXPECT_EQ(sample.dimensions.cell(1, 0), "Short");
  EXPECT_EQ(sample.roundness, 10);
  EXPECT_EQ(sample.fabric, FabricType::Massive);
  EXPECT_EQ(sample.dataPage, files::DataPage::FirstDataSet);
  // The area is held to a relative 1e-9, so it must be written with far more digits than the four
  // decimals of the outlines.
  EXPECT_NEAR(*readNumber(sample.measuredArea1, ','), rock.measuredArea, 1e-9 * rock.measuredArea);
  EXPECT_EQ(sample.measuredArea2, "");
  EXPECT_EQ(sample.outlines2.cell(1, LengthColumn), "");
  EXPECT_EQ(sample.outlines1.cell(n + 5, LengthColumn), "");
  ASSERT_EQ(sample.notes.size(), 1u);
  EXPECT_EQ(sample.notes[0], describeSyntheticRock(recipe));

  // The program reads back every outline, to the 4 decimals written.
  const std::string_view first = sample.outlines1.cell(1, LengthColumn);
  EXPECT_EQ(first, formatFixed(rock.sections[0].outline.ellipseMajor, 4, ','));
  DataSet read;
  const OutlineReadProblem problem = app::readDataSet(sample.outlines1, LengthColumn, ',', read);
  EXPECT_EQ(problem.kind, OutlineReadProblem::Kind::None);
  ASSERT_EQ(read.count, n);
  EXPECT_TRUE(read.hasWidth && read.hasArea && read.hasAngle && read.hasPosition);
  for (int k = 1; k <= n; ++k) {
    // Sections count from 0 and outlines from 1. The pairing holds because the count was asserted
    // equal to n: a section left out would shift those after it.
    const OutlineMeasures& o = rock.sections[static_cast<size_t>(k - 1)].outline;
    const OutlineRecord& r = read.outline(k);
    // Half a unit of the fourth decimal is the largest rounding error: 1.23456 is written as
    // 1.2346, which is 0.00004 away.
    ASSERT_NEAR(r.length, o.ellipseMajor, 0.5e-4);
    ASSERT_NEAR(r.width, o.ellipseMinor, 0.5e-4);
    ASSERT_NEAR(r.area, o.area, 0.5e-4);
    ASSERT_NEAR(r.x, o.x, 0.5e-4);
    ASSERT_NEAR(r.y, o.y, 0.5e-4);
    // An angle that would round to 180 is written as 0, its equal.
    ASSERT_LT(r.angle, 180);
    // Angles repeat after 180 degrees. For 179.99996 written as 0 the remainder is 0.00004, which
    // passes, where a plain difference would be almost 180.
    ASSERT_LT(std::fabs(std::remainder(r.angle - o.angle, 180.0)), 0.5e-4);
  }
}

// Foliation decides when a rock has both fabrics. The rock has no sections, since only the
// controls are checked, and the orientation and quality start at other values so that the writer
// has to set them.
TEST(SyntheticSample, TheFabricControlsFollowTheRockFabric) {
  struct Case {
    bool foliation, lineation;
    FabricType fabric;
  };
  for (const Case& c : {Case{false, false, FabricType::Massive}, Case{true, false, FabricType::Foliated},
                        Case{false, true, FabricType::Lineated}, Case{true, true, FabricType::Foliated}}) {
    SyntheticRockSpec recipe;
    recipe.fabric.foliation = c.foliation;
    recipe.fabric.lineation = c.lineation;
    SampleDocument sample;
    sample.sectionOrientation = SectionOrientation::Normal;
    sample.fabricQuality = 3;
    writeSyntheticSample(recipe, SyntheticRock{}, MeasurementType::BoxLength, sample);
    EXPECT_EQ(sample.fabric, c.fabric);
    EXPECT_EQ(sample.sectionOrientation, SectionOrientation::Parallel);
    EXPECT_EQ(sample.fabricQuality, 10);
    EXPECT_EQ(sample.roundness, 0);
  }
}

TEST(SyntheticSample, ARockWithMoreOutlinesThanTheGridShowsGrowsIt) {
  SyntheticRock rock;
  SyntheticSection measurable;
  // The sizes must not be 0, or the sections would be left out as too small to measure.
  measurable.outline.boxLength = measurable.outline.ellipseMajor = measurable.outline.maximumLength = 1;
  measurable.outline.boxWidth = measurable.outline.ellipseMinor = 0.5;
  rock.sections.assign(files::ShownOutlineRows + 5, measurable);
  SampleDocument sample;
  writeSyntheticSample(SyntheticRockSpec{}, rock, MeasurementType::BoxLength, sample);
  const int last = files::ShownOutlineRows + 5;
  // Row 0 holds the headings, so the last outline's row number is one less than the number of
  // rows.
  EXPECT_EQ(sample.outlines1.rows(), last + 1);
  EXPECT_EQ(sample.outlines1.cell(last, 0), std::to_string(last));
  EXPECT_EQ(sample.outlines1.cell(last, LengthColumn), "1.0000");
  // A smaller rock afterwards gives the grid back its shown rows.
  rock.sections.resize(3);
  writeSyntheticSample(SyntheticRockSpec{}, rock, MeasurementType::BoxLength, sample);
  EXPECT_EQ(sample.outlines1.rows(), files::OutlineGridRows);
  EXPECT_TRUE(sample.outlines1.empty(4, LengthColumn));
}

TEST(SyntheticSample, SectionsTooSmallToMeasureAreLeftOut) {
  SyntheticRock rock;
  rock.sections.resize(3);
  for (SyntheticSection& s : rock.sections) s.outline.boxLength = s.outline.boxWidth = 1;
  rock.sections[1].outline.boxWidth = 0.00004;  // written as 0.0000
  SampleDocument sample;
  writeSyntheticSample(SyntheticRockSpec{}, rock, MeasurementType::BoxLength, sample);
  // The outlines close up: the third section moves into row 2, leaving no gap that would end the
  // data early, and row 3 stays empty.
  EXPECT_EQ(sample.outlines1.cell(2, LengthColumn), "1.0000");
  EXPECT_TRUE(sample.outlines1.cell(3, LengthColumn).empty());
}

// The notes of a synthetic sample put each method's results, as a Calculate gives them,
// beside the truth.
TEST(SyntheticSample, TheNotesGiveEachMethodsResultsBesideTheTruth) {
  SyntheticRockSpec recipe;
  recipe.S = 1, recipe.I = 3, recipe.L = 5;
  recipe.characteristicLength = 0.4;
  recipe.minimumSize = 0.02;
  recipe.numberPerVolume = 5;
  recipe.side = sideForOutlines(recipe, 400);
  RandomSource random(2);
  SampleDocument sample;
  writeSyntheticSample(recipe, generateSyntheticRock(recipe, random), MeasurementType::BoxLength, sample);
  // The 3 is given to fixSeed below as well, so that both calculations start from the same seed
  // and their results can be compared as text.
  const std::vector<std::string> notes = app::calculatedNotes(sample, recipe, 3);
  ASSERT_EQ(notes.size(), 5u);
  // The true intercept is the number per volume over the characteristic length: ln(5 / 0.4) = ln
  // 12.5, about 2.53.
  EXPECT_EQ(notes[0], "Truth: C = 0.400, ln n0 = " + formatFixed(std::log(5 / 0.4), 2, '.') + ", volume " +
                          formatFixed(100 * trueVolumeFraction(recipe), 1, '.') + " %.");

  app::WindowState w;
  app::ScriptedHost host;
  app::Workbench bench(w, host);
  bench.fixSeed(3);
  w.sample = sample;
  for (CorrectionKind method : {CorrectionKind::Standard, CorrectionKind::FullKernel}) {
    w.sample.correctionMethod = method;
    bench.calculator().calculate();
    ASSERT_TRUE(bench.calculation().calculationCompleted);
    const std::string& line = notes[method == CorrectionKind::Standard ? 2 : 3];
    // The characteristic length is -1 / slope: a slope of -2.5 gives C = 0.400.
    const std::string c = "C = " + formatFixed(-1 / bench.calculation().regression.slope, 3, '.') + ", ";
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with the text.
    EXPECT_EQ(line.rfind(std::string(correctionCaption(method)) + " correction: " + c, 0), 0u) << line;
  }
}

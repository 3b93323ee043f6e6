// The warnings of a Calculate on the results page: in sight with the results, in the
// program's words, and gone with a new sample.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "app/file_calculation.hpp"
#include "app/scripted_host.hpp"
#include "app/synthetic_sample.hpp"
#include "app/validation.hpp"
#include "core/summary_parameters.hpp"
#include "core/synthetic_rock.hpp"
#include "app/warning_texts.hpp"
#include "app/workbench.hpp"
#include "core/messages.hpp"
#include "core/number_text.hpp"
#include "files/sample_fixtures.hpp"

using namespace app;
using testing::HasSubstr;

namespace {

// The window state and the host are declared before the workbench because members are built in
// that order and the workbench is constructed from both. The seed is fixed before any calculation,
// since the tests compare figures inside the warning texts.
struct Warnings : ::testing::Test {
  WindowState w;
  ScriptedHost host;
  Workbench workbench{w, host};

  Warnings() { workbench.fixSeed(1); }
  void open(const std::string& file) {
    workbench.dispatch([&] { workbench.sampleFiles().openFromCommandLine(std::string(GRANOSTEREO_EXAMPLES) + "/" + file); });
  }
  void calculate() { workbench.dispatch([&] { workbench.calculator().calculate(); }); }
};

}  // namespace

TEST_F(Warnings, TheStandardCorrectionOfTheBasaltSaysWhatToDistrust) {
  open("basalt-plagioclase.csd");
  calculate();
  ASSERT_TRUE(workbench.calculation().calculationCompleted);
  const std::vector<std::string>& texts = w.results.warnings;
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0],
            "Interval 12 (0.0158 to 0.0251) is overcorrected: the larger crystals explain more sections than were "
            "counted in it. The smaller intervals were not corrected and take no part in the results.");
  EXPECT_THAT(texts[1], HasSubstr("The volume of the CSD, 37.1 \u00b1 7.3 %, is larger than the area fraction of the "
                                  "outlines on the section, 22.0 \u00b1 1.8 %, by more than their errors. Likely "
                                  "causes, the likeliest first: the standard correction's overestimate"));
  EXPECT_EQ(texts[2], "Interval 1 (2.51 to 3.98) is used with only 1 outline: its population density is uncertain.");
  EXPECT_TRUE(host.messages.empty()) << "warnings are shown with the results, not in boxes";

  // Unticking the lone outline's interval takes its warning away.
  workbench.dispatch([&] { workbench.derivedResults().setIntervalSelected(1, false); });
  for (const std::string& text : w.results.warnings) EXPECT_THAT(text, testing::Not(HasSubstr("Interval 1 ")));

  workbench.dispatch([&] { workbench.sampleFiles().newSample(); });
  EXPECT_TRUE(w.results.warnings.empty());
}

TEST_F(Warnings, AnImpossibleVolumeAndAShapeTheRatiosRejectAreNamed) {
  open("basalt-plagioclase.csd");
  // An area a fifth of the one measured makes every volume five times larger; needles are
  // not the blocks these outlines were cut from.
  const double area = *core::parseNumber(w.sample.measuredArea1, '.');
  w.sample.measuredArea1 = core::formatGeneral(area / 5, 8, '.');
  w.sample.dimensions.set(2, 1, "1");
  w.sample.dimensions.set(3, 1, "10");
  calculate();
  ASSERT_TRUE(workbench.calculation().calculationCompleted);
  EXPECT_THAT(w.results.warnings, testing::Contains(testing::AllOf(
                                      testing::StartsWith("The volume of the CSD, "),
                                      HasSubstr(" %, which is impossible: the crystals cannot take more room than "
                                                "the whole rock. Likely causes: the standard correction's overestimate"))));
  EXPECT_THAT(w.results.warnings,
              testing::Contains(testing::StartsWith(
                  "The outlines' width/length ratios reject the model shape 1 : 1 : 10, roundness 0: G = ")));
  // The Shape page states the same test.
  EXPECT_THAT(w.results.shapeFit, HasSubstr("p < 0.001"));
}

TEST_F(Warnings, NoneForACleanSyntheticSampleWithTheFullKernel) {
  core::SyntheticRockSpec recipe;
  recipe.minimumSize = 0.05;
  recipe.numberPerVolume = 0.02;
  // Computed after the sizes and the number per volume are set, because the side is derived from
  // the recipe as it stands at this call.
  recipe.side = core::sideForOutlines(recipe, 1500);
  core::RandomSource random(4);
  writeSyntheticSample(recipe, core::generateSyntheticRock(recipe, random), core::MeasurementType::BoxLength, w.sample);
  w.sample.correctionMethod = core::CorrectionKind::FullKernel;
  calculate();
  ASSERT_TRUE(workbench.calculation().calculationCompleted);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(w.results.warnings.empty()) << w.results.warnings.front();
}

TEST_F(Warnings, OutlinesAboveTheLargestCustomLimitAreNamed) {
  open("basalt-plagioclase.csd");
  w.sample.scale = core::SizeScaleKind::Custom;
  // Limits are typed as text from the largest down, one per row. Outlines above the first, 2, fall
  // in no interval, and the warning must quote that limit as 2.00.
  w.sample.customLimits.set(1, 0, "2");
  w.sample.customLimits.set(2, 0, "1");
  w.sample.customLimits.set(3, 0, "0.001");
  calculate();
  ASSERT_FALSE(w.results.warnings.empty());
  EXPECT_THAT(w.results.warnings, testing::Contains(HasSubstr(
                                      "outlines were not counted: they are larger than the largest size limit, 2.00.")));
}

// A size scale of more intervals than the program takes is cut down and said so with the
// results, in its old words, and in the JSON by its kind.
TEST_F(Warnings, IntervalsCutDownAreAWarningOfTheResults) {
  open("basalt-plagioclase.csd");
  w.sample.scale = core::SizeScaleKind::Linear;
  w.sample.linearInterval = "0.01";
  calculate();
  ASSERT_TRUE(workbench.calculation().calculationCompleted);
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
  EXPECT_THAT(w.results.warnings, testing::Contains(std::string(core::msg::TooManyBins)));
  EXPECT_THAT(w.results.warnings, testing::Contains(HasSubstr("larger than the largest size limit, 0.48")));
  const auto& warnings = workbench.calculation().warnings;
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const core::ResultWarning& r) {
    return std::string(warningKindName(r.kind)) == "intervals_cut_down";
  }));
}

// Data of the sample that take no part in its results are named first among the
// warnings: those a rule leaves out (rows below a data set's end), and those the read of
// its file could not take, which make the results partial.
TEST_F(Warnings, DataLeftOutAreNamedAndAFileReadInPartMakesTheResultsPartial) {
  open("basalt-plagioclase.csd");
  const core::TextGrid& lengths = w.sample.outlines1;
  int filled = 0;
  while (!lengths.empty(filled + 1, files::LengthColumn)) ++filled;
  ASSERT_GT(filled, 8);
  w.sample.outlines1.set(5, files::LengthColumn, "");
  calculate();
  ASSERT_FALSE(w.results.warnings.empty());
  EXPECT_EQ(w.results.warnings[0], std::to_string(filled - 5) +
                                       " outlines of data set 1 below row 5 were not used: a data set ends at its first "
                                       "row without a size.");
  EXPECT_EQ(outcomeOf(workbench.calculation()), CalculationOutcome::Completed) << "left out by a rule, and said";

  fixtures::TempFolder folder;
  std::string legacy = "Granostereolab 1.3\n1 2 3\nM\n0\nP\n10\n0 10 3 0\nL\n";
  for (int r = 1; r <= 60; ++r) legacy += core::formatFixed(0.1 * std::pow(1.08, r), 4) + "\n";
  legacy += "0.53";  // cut in the middle of a number
  fixtures::writeBytes(folder.file("cut.txt"), legacy);
  workbench.dispatch([&] { workbench.sampleFiles().openFromCommandLine(folder.file("cut.txt")); });
  calculate();
  ASSERT_TRUE(workbench.calculation().calculationCompleted);
  ASSERT_FALSE(w.results.warnings.empty());
  EXPECT_EQ(w.results.warnings[0],
            "The file's last line, line 69, has no line end: the file may have been cut short there, and its last "
            "value may be incomplete. These results may be from part of the data.");
  EXPECT_EQ(outcomeOf(workbench.calculation()), CalculationOutcome::Partial);
  workbench.dispatch([&] { workbench.derivedResults().setIntervalSelected(1, false); });
  EXPECT_EQ(outcomeOf(workbench.calculation()), CalculationOutcome::Partial) << "whatever the selection";

  workbench.dispatch([&] { workbench.sampleFiles().newSample(); });
  EXPECT_TRUE(workbench.calculation().leftOutByRead.empty()) << "what the read left out goes with its sample";
}

// The causes of a volume unlike the area fraction in the order synthetic rocks of known volume
// give them: the standard correction's overestimate first, and only where it can be the cause.
TEST(VolumeWarning, NamesTheLikeliestCauseFirst) {
  core::ResultWarning w;
  w.kind = core::ResultWarning::Kind::VolumeDiffersFromAreaFraction;
  w.volumeError = 1;
  w.measured = {10, 1};
  const core::IntervalTable table;
  const core::CsdResults results(table, 1, 1, true, {});
  struct Case {
    double volume;
    core::CorrectionKind method;
    const char* first;
  };
  const Case cases[] = {
      {15, core::CorrectionKind::Standard, "the standard correction's overestimate of the small crystals"},
      {15, core::CorrectionKind::FullKernel, "a model shape more equant than the crystals"},
      {5, core::CorrectionKind::Standard, "a model shape longer or flatter than the crystals"},
      {5, core::CorrectionKind::FullKernel, "a model shape longer or flatter than the crystals"},
  };
  for (const Case& c : cases) {
    w.volumePercent = c.volume;
    w.method = c.method;
    const std::string text = warningText(w, results, '.');
    EXPECT_THAT(text, HasSubstr(std::string("the likeliest first: ") + c.first)) << text;
    EXPECT_EQ(text.find("Full kernel") != std::string::npos,
              c.volume > 10 && c.method == core::CorrectionKind::Standard)
        << text;
  }
}

// Why the standard correction's overestimate comes first: on synthetic cubes with the right
// model shape the standard correction's volume exceeds the area fraction in every draw, and
// the full kernel's mean lies within three standard errors of the true volume.
TEST(VolumeWarning, OnCubesOfKnownVolumeTheStandardCorrectionIsTheCause) {
  const app::ValidationScenario cubes = app::defaultScenarios().front();
  constexpr int Draws = 6;
  std::vector<double> fullKernel;
  double truth = 0;
  for (int d = 0; d < Draws; ++d) {
    for (core::CorrectionKind method : {core::CorrectionKind::Standard, core::CorrectionKind::FullKernel}) {
      app::CalculatedDraw draw(cubes, 1500, 700 + d, method, {});
      const app::CalculationState& calc = draw.calculation();
      ASSERT_TRUE(calc.calculationCompleted);
      truth = 100 * core::trueVolumeFraction(draw.recipe());
      const bool warned = std::any_of(calc.warnings.begin(), calc.warnings.end(), [](const core::ResultWarning& w) {
        return w.kind == core::ResultWarning::Kind::VolumeDiffersFromAreaFraction &&
               w.volumePercent > w.measured.percent;
      });
      if (method == core::CorrectionKind::Standard) {
        EXPECT_TRUE(warned) << "draw " << d;
      } else {
        const core::CsdResults shown(calc.table, calc.sizeFactor, calc.phaseFactor, calc.hasErrorBounds(),
                                     calc.selection);
        fullKernel.push_back(core::summarise(shown).volumePercent);
      }
    }
  }
  double mean = 0, squares = 0;
  for (double v : fullKernel) mean += v / Draws;
  for (double v : fullKernel) squares += (v - mean) * (v - mean);
  const double standardError = std::sqrt(squares / (Draws - 1) / Draws);
  EXPECT_NEAR(mean, truth, 3 * standardError);
}

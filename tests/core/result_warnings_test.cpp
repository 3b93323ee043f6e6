/*
 * Feeds hand-made interval tables, summaries and inputs to the code that decides which warnings
 * accompany a result, and checks which kinds come out, in what order and with what details. Most
 * tests start from the same four well-filled intervals, which give no warning, and change one
 * input at a time, so whatever appears is due to that change. The last two tests call the area
 * fraction and the count of uncounted outlines directly, on data sets small enough to add up by
 * hand.
 */
#include "core/result_warnings.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis_fixtures.hpp"

using namespace core;
using Kind = ResultWarning::Kind;

namespace {

// Four intervals (limits 16, 8, 4, 2, 1) with outlines counted in each and crystals in each.
struct Counted {
  IntervalTable table;
  IntervalSelection selected;

  // The counts run from the largest interval to the smallest, and at least four are needed, since
  // the loop below reads four.
  explicit Counted(std::vector<double> counts = {5, 20, 40, 30}) {
    table.limitCount = 5;
    for (int i = 1; i <= 5; ++i) table.limit(i) = std::pow(2.0, 5 - i);
    for (int i = 1; i <= 4; ++i) {
      SizeInterval& s = table.at(i);
      s.countDS1 = counts[static_cast<size_t>(i - 1)];
      s.observedNumberPerArea = s.countDS1 / 100;
      s.width = table.limit(i) - table.limit(i + 1);
      // A count of zero gives an interval with no crystals that is also left unselected, which is
      // how a test makes a gap in the distribution.
      s.numberPerVolume = s.countDS1 > 0 ? 1 : 0;
      selected[i] = s.countDS1 > 0;
    }
  }
  std::vector<ResultWarning> warnings(const WarningInputs& inputs = {}, CsdSummary summary = {}) const {
    return resultWarnings(CsdResults(table, 1, 1, true, selected), summary, inputs);
  }
};

// Order and repeats are kept, so comparing the result checks the sequence of the warnings and how
// many there are, not just which kinds occur.
std::vector<Kind> kinds(const std::vector<ResultWarning>& warnings) {
  std::vector<Kind> k;
  for (const ResultWarning& w : warnings) k.push_back(w.kind);
  return k;
}

}  // namespace

TEST(ResultWarnings, NoneForWellCountedIntervals) { EXPECT_TRUE(Counted().warnings().empty()); }

TEST(ResultWarnings, EachForItsCase) {
  WarningInputs overcorrected;
  overcorrected.overcorrectedAt = 3;
  EXPECT_EQ(kinds(Counted().warnings(overcorrected)), std::vector<Kind>{Kind::Overcorrected});

  WarningInputs uncounted;
  uncounted.uncounted = {2, 0};
  const auto notCounted = Counted().warnings(uncounted);
  // ASSERT rather than EXPECT, because the next lines index the list and must not run if it is
  // empty.
  ASSERT_EQ(kinds(notCounted), std::vector<Kind>{Kind::OutlinesNotCounted});
  EXPECT_TRUE(notCounted[0].above);
  EXPECT_EQ(notCounted[0].outlines, 2);

  // Two outlines in the first interval are too few, while the five of the default counts are
  // enough.
  const auto few = Counted({2, 20, 40, 30}).warnings();
  ASSERT_EQ(kinds(few), std::vector<Kind>{Kind::FewOutlines});
  EXPECT_EQ(few[0].interval, 1);

  // Selected below an empty interval, and with few outlines: both said.
  const auto isolated = Counted({5, 20, 0, 2}).warnings();
  EXPECT_EQ(kinds(isolated), (std::vector<Kind>{Kind::FewOutlines, Kind::BelowEmptyInterval}));
  // Interval 4 holds 2 outlines and lies under the empty interval 3, so both warnings arise from
  // it.
  EXPECT_EQ(isolated[1].interval, 4);

  // The intervals cut down come right after what was left out, which they are part of; the
  // notes of slow convergence, about the fit's Q only, last and each in its own words.
  WarningInputs cutAndSlow;
  cutAndSlow.intervalsCutDown = true;
  cutAndSlow.uncounted = {0, 3};
  cutAndSlow.convergenceNotes = {"pause in GCF - a too large, itmax too small", "pause in GAMMQ - invalid arguments"};
  const auto both = Counted().warnings(cutAndSlow);
  ASSERT_EQ(kinds(both), (std::vector<Kind>{Kind::IntervalsCutDown, Kind::OutlinesNotCounted, Kind::SlowConvergence,
                                            Kind::SlowConvergence}));
  EXPECT_EQ(both[3].note, "pause in GAMMQ - invalid arguments");
}

TEST(ResultWarnings, VolumeAgainstTheAreaFractionBeyondTheirCombinedError) {
  CsdSummary summary;
  summary.intervalsSummed = 3;
  summary.volumePercent = 37.1;
  summary.volumePercentError = 7.3;
  WarningInputs inputs;
  // The combined error is the root of the summed squares: sqrt(7.3^2 + 1.8^2) is about 7.5.
  inputs.measured = AreaFraction{22.0, 1.8};  // 15.1 apart, combined error 7.5
  const auto differs = Counted().warnings(inputs, summary);
  ASSERT_EQ(kinds(differs), std::vector<Kind>{Kind::VolumeDiffersFromAreaFraction});
  EXPECT_DOUBLE_EQ(differs[0].measured.percent, 22.0);

  // 37.1 - 31.0 = 6.1, so the two agree within their errors.
  inputs.measured = AreaFraction{31.0, 1.8};  // within 7.5
  EXPECT_TRUE(Counted().warnings(inputs, summary).empty());
  inputs.measured = AreaFraction{22.0, 1.8};
  inputs.correctedToPhaseAbundance = true;  // the volume was made to match a typed abundance
  EXPECT_TRUE(Counted().warnings(inputs, summary).empty());
}

TEST(ResultWarnings, AVolumeAbove100PercentIsImpossible) {
  struct Case {
    double csd;
    std::optional<double> regression;
    bool warned;
    std::optional<double> regressionNamed;
  };
  // The limit is strict, so exactly 100 passes. Either volume alone can raise the warning, and the
  // warning carries only the values above 100: with 99 and 132 it names the regression's 132 and
  // leaves the other at 0.
  const Case cases[] = {{111, std::nullopt, true, std::nullopt},
                        {99, 132.0, true, 132.0},
                        {111, 132.0, true, 132.0},
                        {99, 99.5, false, std::nullopt},
                        {100, 100.0, false, std::nullopt}};
  for (const Case& c : cases) {
    CsdSummary summary;
    summary.intervalsSummed = 3;
    summary.volumePercent = c.csd;
    summary.volumePercentError = 7;
    WarningInputs inputs;
    inputs.regressionVolume = c.regression;
    const auto warnings = Counted().warnings(inputs, summary);
    ASSERT_EQ(kinds(warnings), c.warned ? std::vector<Kind>{Kind::VolumeAboveHundred} : std::vector<Kind>{}) << c.csd;
    if (!c.warned) continue;
    EXPECT_EQ(warnings[0].regressionVolume, c.regressionNamed) << c.csd;
    EXPECT_DOUBLE_EQ(warnings[0].volumePercent, c.csd > 100 ? c.csd : 0) << c.csd;
  }
}

TEST(ResultWarnings, AShapeTheRatiosRejectBelowOnePerMille) {
  WarningInputs inputs;
  inputs.shape = {1, 6, 6, 0};
  // 0.0009 lies just under the limit of 0.001, and the 0.002 tried further down lies above it.
  inputs.shapeTest = RatioTest{647.1, 14, 0.0009};
  const auto rejected = Counted().warnings(inputs);
  ASSERT_EQ(kinds(rejected), std::vector<Kind>{Kind::ShapeRejected});
  EXPECT_EQ(rejected[0].shape.L, 6);
  inputs.shapeTest = RatioTest{30, 14, 0.002};
  EXPECT_TRUE(Counted().warnings(inputs).empty());
  inputs.shapeTest = RatioTest{30, 0, std::nullopt};  // too few bins for a test
  EXPECT_TRUE(Counted().warnings(inputs).empty());
}

TEST(ResultWarnings, AreaFractionAndItsCountingError) {
  DataSet ds = test::dataSetOf({{.length = 1, .area = 3}, {.length = 2, .area = 4}, {.length = 9, .area = 12}});
  ds.hasArea = true;
  ds.effectiveArea = 100;
  const auto all = areaFraction(ds, DataSet{}, {});
  ASSERT_TRUE(all);
  // (3 + 4 + 12) / 100 of the area is 19 %.
  EXPECT_DOUBLE_EQ(all->percent, 19);
  EXPECT_DOUBLE_EQ(all->error, 13);  // sqrt(9 + 16 + 144)
  // The window keeps lengths 1 and 2 and drops 9, leaving areas 3 + 4 = 7.
  const auto inWindow = areaFraction(ds, DataSet{}, {.lower = 0.5f, .upper = 5});
  EXPECT_DOUBLE_EQ(inWindow->percent, 7);
  ds.hasArea = false;
  // Without measured areas there is no fraction at all, rather than a fraction of zero.
  EXPECT_FALSE(areaFraction(ds, DataSet{}, {}));
}

TEST(ResultWarnings, OutlinesNoIntervalCounts) {
  IntervalTable t;
  t.limitCount = 3;
  t.limit(1) = 10;
  t.limit(2) = 5;
  t.limit(3) = 1;
  t.limit(4) = 0.8;  // the lower limit of the smallest interval
  // 12 and 10 fall above, 7 lies between the limits 10 and 5, and 0.5 is under the lowest limit.
  const DataSet ds = test::dataSetOf({{.length = 12}, {.length = 10}, {.length = 7}, {.length = 0.5}});
  const UncountedOutlines uncounted = uncountedOutlines(ds, MeasurementType::BoxLength, t);
  EXPECT_EQ(uncounted.above, 2);  // the top limit itself is counted by no interval
  EXPECT_EQ(uncounted.below, 1);
}

/*
 * Runs Calculate from the sample to the finished tables through a Workbench, with a scripted host
 * in place of the window. A test edits the sample in the shared WindowState, calls calculate(),
 * then reads the tables in w.results, the numbers kept in calculation() and the messages the host
 * recorded. Ticks are changed afterwards through derivedResults(), which works on what the last
 * completed Calculate left, so those tests calculate first. Recorded messages pile up until a test
 * clears them. The last two tests go through tables of bad input, one broken value a case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <cmath>
#include <vector>

#include "app/workbench.hpp"
#include "app/scripted_host.hpp"
#include "core/messages.hpp"
#include "core/number_range.hpp"

using namespace app;

namespace {

// A sample whose sizes fall off exponentially, measured as Box Length on a 1:1:1 block.
struct Calculate : ::testing::Test {
  // The workbench is built from the state and the host, so both are declared before it: members
  // are made in this order and destroyed in the reverse one.
  WindowState w;
  ScriptedHost host;
  Workbench c{w, host};

  Calculate() {
    c.fixSeed(7);
    w.sample.dimensions.set(2, 1, "1");
    w.sample.dimensions.set(3, 1, "1");
    w.sample.measuredArea1 = "1000";
    const double sizes[] = {3.1, 2.2, 1.9, 1.7, 1.4, 1.3, 1.2, 1.1, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7, 0.66, 0.62,
                            0.6, 0.55, 0.5, 0.48, 0.45, 0.42, 0.4, 0.38, 0.35, 0.33, 0.3, 0.28, 0.26, 0.25};
    // Three copies of each of the 30 sizes, 1 % apart, fill rows 1 to 90: 3.1 gives 3.1, 3.131 and
    // 3.162 in rows 1 to 3. Later tests rely on these 90 rows and on their order.
    int row = 1;
    for (double size : sizes)
      for (int copy = 0; copy < 3; ++copy) w.sample.outlines1.set(row++, 1, std::to_string(size * (1 + copy * 0.01)));
  }
  // Each pair is a size limit and the number of crystals between it and the next limit down.
  // Making the frequency page current is what has Calculate take this table instead of the
  // outlines.
  void enterFrequencyData(const std::vector<std::array<const char*, 2>>& rows) {
    w.sample.dataPage = files::DataPage::FrequencyData;
    w.sample.frequencyArea = "10";
    for (size_t r = 0; r < rows.size(); ++r) w.sample.frequencyData.setRow(static_cast<int>(r + 1), {rows[r][0], rows[r][1]});
  }
  // Column 5 of the interval table holds the tick, "1" when the interval is selected.
  int selectedCount() const {
    int n = 0;
    for (int r = 1; r <= 50; ++r) n += w.results.intervalTable.cell(r, 5) == "1";
    return n;
  }
};

}  // namespace

TEST_F(Calculate, RawDataRunsToTheResultsPage) {
  c.calculator().calculate();
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_TRUE(c.calculation().calculationCompleted);
  EXPECT_EQ(w.mainPage, MainPage::Results);
  EXPECT_GT(selectedCount(), 2);
  EXPECT_FALSE(w.results.resultsTable.cell(1, 1).empty());
  EXPECT_FALSE(w.results.resultsTable.cell(1, 2).empty());  // error columns with page "Raw Data - DS 1"
  EXPECT_FALSE(w.results.summaryTable.cell(1, 1).empty());
  EXPECT_FALSE(w.results.regressionTable.cell(1, 1).empty());
  EXPECT_EQ(w.results.intervalTable.cell(1, 4), "0.00");  // nothing above the largest interval
  // The kept limit texts count from 0 and the table rows from 1, so text 0 belongs to row 1.
  EXPECT_EQ(c.calculation().lastLimitTexts[0], w.results.intervalTable.cell(1, 1));
  EXPECT_FALSE(w.toolbar.progressVisible);
  EXPECT_EQ(host.progressSeen.back(), 100);
  // The limits bound limitCount - 1 intervals, so the host must get to handle its events more
  // often than once for each interval.
  EXPECT_GT(host.pendingEventCalls, c.calculation().table.limitCount - 1);
}

TEST_F(Calculate, SameSeedSameResults) {
  c.calculator().calculate();
  TextGrid first = w.results.resultsTable;
  // The seed is not set again between the runs: each Calculate has to start from the fixed seed
  // itself, or the second would go on with other random numbers and differ.
  c.calculator().calculate();
  EXPECT_EQ(first, w.results.resultsTable);
}

TEST_F(Calculate, ErrorVariantsOnlyWithTheFirstRawPage) {
  // The outlines are those of the first test and only the current page differs: the values must
  // still come, with the error columns 2 and 3 left empty.
  w.sample.dataPage = files::DataPage::SecondDataSet;
  c.calculator().calculate();
  EXPECT_TRUE(c.calculation().calculationCompleted);
  EXPECT_FALSE(w.results.resultsTable.cell(1, 1).empty());
  EXPECT_TRUE(w.results.resultsTable.cell(1, 2).empty());
  EXPECT_TRUE(w.results.resultsTable.cell(1, 3).empty());
  EXPECT_TRUE(w.results.densityTable.cell(1, 2).empty());
  EXPECT_TRUE(w.results.summaryTable.cell(2, 2).empty());
}

TEST_F(Calculate, FrequencyData) {
  // Numbers are divided by the area of 10: 6 crystals between 2 and 1 give 0.6, and 9 between 1
  // and 0.5 give 0.9. The last limit has no number, as no interval lies below it.
  enterFrequencyData({{"4", "2"}, {"2", "6"}, {"1", "9"}, {"0.5", ""}});
  c.calculator().calculate();
  EXPECT_TRUE(c.calculation().calculationCompleted);
  EXPECT_EQ(w.results.intervalTable.cell(1, 1), "4");
  EXPECT_EQ(w.results.intervalTable.cell(2, 2), "0.6");
  EXPECT_DOUBLE_EQ(c.calculation().table.at(3).numberPerArea, 0.9);
  EXPECT_TRUE(w.results.resultsTable.cell(1, 2).empty());

  w.sample.frequencyData.set(4, 1, "1");  // the smallest interval holds crystals
  host.messages.clear();
  c.calculator().calculate();
  ASSERT_EQ(host.texts().size(), 1u);
  EXPECT_EQ(host.texts()[0], core::msg::SmallestIntervalEmpty);
}

TEST_F(Calculate, DeselectingTheLargestIntervalMovesTheWindowAMiddleOneDoesNot) {
  c.calculator().calculate();
  ASSERT_TRUE(c.calculation().calculationCompleted);
  int first = 1;
  while (w.results.intervalTable.cell(first, 5) != "1") ++first;
  float upperBefore = c.calculation().sizeWindow.upper;
  // As long as the selection is the one Calculate made, the size window is open at the top, which
  // this very large number stands for.
  EXPECT_EQ(upperBefore, 1.0e11f);

  // The check box changes its cell before the event is sent, so the test does both steps in that
  // order.
  w.results.intervalTable.set(first + 2, 5, "0");
  c.derivedResults().setIntervalSelected(first + 2, false);
  EXPECT_EQ(w.results.selectionScope.caption, "Checked intervals only");
  // The window comes from the limits as the interval table shows them.
  EXPECT_FLOAT_EQ(c.calculation().sizeWindow.upper, std::stof(std::string(w.results.intervalTable.cell(first, 1))));
  EXPECT_TRUE(w.results.resultsTable.cell(first + 2, 1).empty());

  c.derivedResults().setIntervalSelected(first, false);
  // The window's upper end follows the largest interval still ticked. Row first + 2 went before
  // and row first goes now, so the limit in row first + 1 takes over.
  EXPECT_FLOAT_EQ(c.calculation().sizeWindow.upper, std::stof(std::string(w.results.intervalTable.cell(first + 1, 1))));
  EXPECT_TRUE(host.messages.empty());
}

// The last limit has no interval below it, and the rows past it hold nothing: a tick
// there is taken back with its reason, the other ticks and the results stay.
TEST_F(Calculate, ATickInARowWithoutIntervalIsTakenBack) {
  c.calculator().calculate();
  const TextGrid results = w.results.resultsTable;
  const core::IntervalSelection selection = c.calculation().selection;
  const int lastLimit = c.calculation().table.limitCount;
  // Rows 1 to limitCount - 1 hold intervals. These are the row of the last limit, the one after
  // it, and row 50, far past the data.
  for (int row : {lastLimit, lastLimit + 1, 50}) {
    host.messages.clear();
    w.results.intervalTable.set(row, 5, "1");  // as the check box leaves it
    c.derivedResults().setIntervalSelected(row, true);
    EXPECT_EQ(host.texts(), std::vector<std::string>{emptyRowTickText(row)}) << row;
    EXPECT_EQ(w.results.intervalTable.cell(row, 5), "0") << row;
    EXPECT_EQ(c.calculation().selection, selection) << row;
    EXPECT_EQ(w.results.resultsTable, results) << row;
  }
}

TEST_F(Calculate, UntickingTheLastTickedIntervalIsRefused) {
  c.calculator().calculate();
  // The rows come from the calculation's own selection, since the calls below send the event
  // without changing the cells.
  std::vector<int> ticked;
  for (int r = 1; r <= 50; ++r)
    if (c.calculation().selection[r]) ticked.push_back(r);
  ASSERT_GT(ticked.size(), 1u);
  // The bound k + 1 leaves the last ticked row alone. Each untick before it must pass without a
  // message, so that the refusal below can only come from the last.
  for (size_t k = 0; k + 1 < ticked.size(); ++k) c.derivedResults().setIntervalSelected(ticked[k], false);
  ASSERT_TRUE(host.messages.empty());
  const TextGrid results = w.results.resultsTable;
  c.derivedResults().setIntervalSelected(ticked.back(), false);
  EXPECT_EQ(host.texts(), std::vector<std::string>{"The results are shown for the ticked size intervals: tick at "
                                                   "least one row that holds a size interval"});
  EXPECT_EQ(w.results.resultsTable, results);
}

TEST_F(Calculate, PhaseAbundanceScalesSizes) {
  c.calculator().calculate();
  // Copied to a string because the second Calculate rewrites the table this text is compared with.
  std::string mid(w.results.resultsTable.cell(1, 0));
  w.sample.correctToPhaseAbundance = true;
  w.sample.phaseAbundance = "5";
  c.calculator().calculate();
  // A factor of 1 would leave the sizes as measured, so the mid size in column 0 could not change.
  EXPECT_NE(c.calculation().phaseFactor, 1.0f);
  EXPECT_NE(w.results.resultsTable.cell(1, 0), mid);
  // The volume of the selected intervals now matches the target to within the 0.33 exponent.
  EXPECT_NEAR(std::stod(std::string(w.results.summaryTable.cell(2, 1))), 5.0, 1.0);
}

TEST_F(Calculate, AreaPercentageFromTheOutlineAreas) {
  for (int r = 1; r <= 90; ++r) w.sample.outlines1.set(r, 3, "2");
  c.calculator().calculate();
  EXPECT_EQ(w.results.summaryTable.cell(0, 1), "18");  // 90 * 2 * 100 / 1000
  EXPECT_EQ(w.results.spatialTable.cell(1, 1), "18");
}

// The window repaints while Calculate runs; a click that arrives then starts nothing.
TEST_F(Calculate, CannotBeStartedAgainWhileRunning) {
  struct ClickingHost : ScriptedHost {
    std::function<void()> click;
    void processPendingEvents() override {
      ScriptedHost::processPendingEvents();
      // The click is taken out before it runs. The Calculate it tries to start could otherwise
      // come back here, find it still set and run it again without end.
      if (auto now = std::exchange(click, {})) now();
    }
  } clicking;
  Workbench busy(w, clicking);
  busy.fixSeed(7);
  int dispatched = 0;
  // The click tries both ways in, a second Calculate and an ordinary event through dispatch();
  // each must be turned away while the first run goes on.
  clicking.click = [&] {
    busy.calculator().calculate();
    busy.dispatch([&] { ++dispatched; });
  };
  busy.calculator().calculate();
  EXPECT_TRUE(busy.calculation().calculationCompleted);
  // A run reports progress 0 once, at its start, so the number of zeros is the number of runs
  // started.
  EXPECT_EQ(std::count(clicking.progressSeen.begin(), clicking.progressSeen.end(), 0), 1) << "one Calculate started";
  EXPECT_EQ(dispatched, 0) << "no event runs while Calculate does";
  EXPECT_FALSE(busy.running());
}

TEST_F(Calculate, AfterClearASelectClickHasNothingToRederive) {
  c.calculator().calculate();
  c.sampleFiles().newSample();
  // The tick arrives with no completed Calculate behind it: it must be ignored quietly, neither
  // filling the table nor giving a message.
  c.derivedResults().setIntervalSelected(1, true);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(w.results.resultsTable.cell(1, 0).empty());
}

TEST_F(Calculate, PhaseAbundanceWithoutSelectedVolumeStopsAndKeepsTheResults) {
  w.sample.correctToPhaseAbundance = true;
  w.sample.phaseAbundance = "5";
  w.sample.scale = core::SizeScaleKind::Custom;  // the largest interval, 5 to 10, holds no crystal
  // The limits 10, 5, 1 and 0.2 make three intervals. The largest size is 3.1 * 1.02 = 3.162, so
  // row 1, from 10 to 5, is empty.
  w.sample.customLimits.setRow(1, {"10"});
  w.sample.customLimits.setRow(2, {"5"});
  w.sample.customLimits.setRow(3, {"1"});
  w.sample.customLimits.setRow(4, {"0.2"});
  c.calculator().calculate();
  ASSERT_TRUE(c.calculation().calculationCompleted);
  // Leave only the empty interval selected: no volume to scale.
  std::vector<int> selected;
  for (int r = 2; r <= 50; ++r)
    if (c.calculation().selection[r]) selected.push_back(r);
  ASSERT_FALSE(selected.empty());
  // The empty interval is ticked before the others are unticked. Without it the final untick would
  // leave no ticked row and be refused for that reason, not for the missing volume.
  c.derivedResults().setIntervalSelected(1, true);
  for (size_t k = 0; k + 1 < selected.size(); ++k) c.derivedResults().setIntervalSelected(selected[k], false);
  ASSERT_TRUE(host.messages.empty());
  const TextGrid results = w.results.resultsTable;
  // Now only the empty interval is left. Its volume is zero, and no factor brings zero to 5
  // percent, so an error is given and the earlier results stay.
  c.derivedResults().setIntervalSelected(selected.back(), false);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(w.results.resultsTable, results);
}

TEST_F(Calculate, FullKernelFillsTheSameResults) {
  c.calculator().calculate();
  // A copy, because the second run replaces the table it is compared with.
  const core::IntervalTable standard = c.calculation().table;
  w.sample.correctionMethod = core::CorrectionKind::FullKernel;
  c.calculator().calculate();
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  ASSERT_TRUE(c.calculation().calculationCompleted);
  EXPECT_EQ(w.mainPage, MainPage::Results);
  EXPECT_GT(selectedCount(), 2);
  const core::IntervalTable& t = c.calculation().table;
  int differing = 0;
  for (int i = 1; i < t.limitCount; ++i) {
    if (w.results.intervalTable.cell(i, 5) != "1") continue;
    SCOPED_TRACE(i);
    EXPECT_FALSE(w.results.resultsTable.cell(i, 1).empty());
    EXPECT_FALSE(w.results.resultsTable.cell(i, 2).empty());
    EXPECT_NE(w.results.resultsTable.cell(i, 2), "-Infinity");  // selected: N_V above its error
    // Single intervals may agree between the two methods, so differences are counted here and at
    // least one is asked for after the loop.
    differing += t.at(i).numberPerVolume != standard.at(i).numberPerVolume;
    // Volumes come from the class's mean cube, not from the cube of the mid size.
    const double midCube = c.calculation().volumeFactor * std::pow(t.at(i).midSize * c.calculation().sizeFactor, 3);
    EXPECT_NE(t.at(i).volumeFraction, midCube * t.at(i).numberPerVolume);
  }
  EXPECT_GT(differing, 0);
  EXPECT_FALSE(w.results.summaryTable.cell(1, 1).empty());
  EXPECT_FALSE(w.results.regressionTable.cell(1, 1).empty());
  EXPECT_FALSE(w.toolbar.progressVisible);
}

TEST_F(Calculate, FullKernelRefusesNegativeFrequencyData) {
  w.sample.correctionMethod = core::CorrectionKind::FullKernel;
  // The same limits as in the FrequencyData test, with one number negative, so that the sign is
  // what stops this run.
  enterFrequencyData({{"4", "2"}, {"2", "-6"}, {"1", "9"}, {"0.5", ""}});
  c.calculator().calculate();
  EXPECT_FALSE(c.calculation().calculationCompleted);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], (RecordedMessage{MessageKind::Error, "The full-kernel correction needs numbers per area of 0 or more"}));
  // The progress bar has to be hidden on the way out by an error too, not only after a full run.
  EXPECT_FALSE(w.toolbar.progressVisible);
}

TEST_F(Calculate, TheCorrectionMethodIsPartOfTheSample) {
  EXPECT_EQ(w.sample.correctionMethod, core::CorrectionKind::Standard);
  w.sample.correctionMethod = core::CorrectionKind::FullKernel;
  // Setting the field directly tells the workbench nothing; this event is what marks the sample as
  // modified.
  c.inputEvents().sampleEdited();
  EXPECT_TRUE(w.modified);
  // New asks about saving a modified sample, so the answer has to be ready before the call.
  host.answers = {SaveAnswerDoNotSave};
  c.sampleFiles().newSample();
  EXPECT_EQ(w.sample.correctionMethod, core::CorrectionKind::Standard);
}

// A value Calculate cannot take is named for the window to select, on the page that shows
// it; the message keeps its words.
TEST(CalculateField, TheFieldThatStoppedCalculateIsMarked) {
  struct Case {
    const char* name;
    std::function<void(WindowState&)> edit;
    FieldToFix field;
    files::DataPage page;
  };
  using files::DataPage;
  // Each case breaks one thing in a sample that is otherwise complete, and names the input, with
  // its row and column where it is a grid, and the data page it is on.
  const Case cases[] = {
      {"vesicles",
       [](WindowState& w) { w.sample.vesiclePercent = "abc"; },
       {InputField::VesiclePercent},
       DataPage::FirstDataSet},
      {"abundance",
       [](WindowState& w) {
         w.sample.correctToPhaseAbundance = true;
         // Zero reads as a number, so this case is about its value and not about its text.
         w.sample.phaseAbundance = "0";
       },
       {InputField::PhaseAbundance},
       DataPage::FirstDataSet},
      {"dimension",
       [](WindowState& w) { w.sample.dimensions.set(3, 1, "x"); },
       {InputField::Dimensions, 3},
       DataPage::FirstDataSet},
      {"no dimension",
       [](WindowState& w) { w.sample.dimensions.set(2, 1, ""); },
       {InputField::Dimensions, 2},
       DataPage::FirstDataSet},
      {"area 1 from DS 2's page",
       [](WindowState& w) {
         w.sample.measuredArea1 = "12a";
         // The current page is not the one that shows the bad area, so Calculate has to turn back
         // to the first.
         w.sample.dataPage = DataPage::SecondDataSet;
       },
       {InputField::MeasuredArea1},
       DataPage::FirstDataSet},
      {"area 2",
       [](WindowState& w) {
         w.sample.outlines2.set(1, 1, "2");
         w.sample.measuredArea2 = "abc";
       },
       {InputField::MeasuredArea2},
       DataPage::SecondDataSet},
      {"no lengths",
       [](WindowState& w) { w.sample.outlines1.clear(1, 1); },
       {InputField::Outlines1, 1, 1},
       DataPage::FirstDataSet},
      {"unreadable row",
       [](WindowState& w) { w.sample.outlines1.set(4, 1, "4,x"); },
       {InputField::Outlines1, 4, 1},
       DataPage::FirstDataSet},
      {"linear interval",
       [](WindowState& w) {
         w.sample.scale = core::SizeScaleKind::Linear;
         w.sample.linearInterval = "one";
       },
       {InputField::LinearInterval},
       DataPage::FirstDataSet},
      {"custom limit",
       [](WindowState& w) {
         w.sample.scale = core::SizeScaleKind::Custom;
         // The first limit is good, so the row named must be that of the second, 2, in column 0.
         w.sample.customLimits.setRow(1, {"5"});
         w.sample.customLimits.setRow(2, {"x"});
       },
       {InputField::CustomLimits, 2, 0},
       DataPage::FirstDataSet},
      {"frequency number",
       [](WindowState& w) {
         w.sample.dataPage = DataPage::FrequencyData;
         w.sample.frequencyArea = "5";
         w.sample.frequencyData.setRow(1, {"4", "many"});
       },
       {InputField::FrequencyData, 1, 1},
       DataPage::FrequencyData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // State, host and workbench are new for each case, since Calculate turns pages and records
    // messages that would spoil the next.
    WindowState w;
    ScriptedHost host;
    Workbench bench(w, host);
    w.sample.dimensions.setRow(1, {"", "1"});
    w.sample.dimensions.setRow(2, {"", "2"});
    w.sample.dimensions.setRow(3, {"", "3"});
    w.sample.measuredArea1 = "100";
    for (int r = 1; r <= 20; ++r) w.sample.outlines1.set(r, 1, std::to_string(0.1 * r));
    // Starting on the results page makes the last expectation mean something: Calculate must
    // itself switch back to the input page.
    w.mainPage = MainPage::Results;
    c.edit(w);
    bench.calculator().calculate();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(w.input.fieldToFix, c.field) << host.messages[0].text;
    EXPECT_EQ(w.sample.dataPage, c.page);
    EXPECT_EQ(w.mainPage, MainPage::DataInput);
  }
}

// Numbers beyond the calculations' range stop Calculate with a message that names what
// to mend, before any result is made of them; a zero width measured as the size is a zero
// intersection.
TEST_F(Calculate, NumbersBeyondTheRangeOfTheCalculationsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(files::SampleDocument&)> change;
    std::string message;
  };
  // For an outline the message is this text, a line break and the row's six cells as typed, joined
  // by a comma and a space; empty cells leave just the separators.
  const std::string rowRange = std::string(core::msg::OutOfRange) + core::msg::LineBreak;
  const Case cases[] = {
      {"a length", [](auto& s) { s.outlines1.set(4, files::LengthColumn, "1e308"); }, rowRange + "1e308, , , , , "},
      {"a position",
       [](auto& s) {
         // Every row gets a position, so that the Y set next is the only fault. The row is written
         // from column 1 on, and its length is copied out before it is overwritten.
         for (int r = 1; r <= 90; ++r) s.outlines1.setRow(r, {std::string(s.outlines1.cell(r, 1)), "", "", "", "1", "1"}, 1);
         s.outlines1.set(7, files::YColumn, "-2E15");
       },
       rowRange + "1.900000, , , , 1, -2E15"},
      {"a measured area", [](auto& s) { s.measuredArea1 = "1e-20"; }, core::tooSmallMessage("1e-20")},
      {"a dimension", [](auto& s) { s.dimensions.set(3, 1, "1e16"); }, core::tooLargeMessage("1e16")},
      {"a vesicle percent", [](auto& s) { s.vesiclePercent = "-1e300"; }, core::tooLargeMessage("-1e300")},
      {"a zero width measured as the size",
       [](auto& s) {
         s.measurement = core::MeasurementType::BoxWidth;
         // All widths but one are good. The width is the measured size here, so the zero in row 5
         // counts as an intersection of zero.
         for (int r = 1; r <= 90; ++r) s.outlines1.set(r, files::WidthColumn, "0.2");
         s.outlines1.set(5, files::WidthColumn, "0");
       },
       core::msg::IntersectionZero},
  };
  const files::SampleDocument typed = w.sample;
  for (const Case& test : cases) {
    // Each case starts again from the sample as the fixture typed it, so that the changes of one
    // do not reach the next.
    w.sample = typed;
    test.change(w.sample);
    host.messages.clear();
    c.calculator().calculate();
    EXPECT_FALSE(c.calculation().calculationCompleted) << test.what;
    ASSERT_EQ(host.messages.size(), 1u) << test.what;
    EXPECT_EQ(host.messages[0].text, test.message) << test.what;
  }
}

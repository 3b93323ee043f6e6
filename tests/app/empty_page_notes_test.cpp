/*
 * Checks the notes that stand in for result pages with nothing to show. A note is a text per page,
 * and an empty one means that the page has content. The first test builds a full sample, takes
 * something away, runs Calculate and compares which notes are empty; the second loads frequency
 * data, which has no outlines at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/empty_page_notes.hpp"
#include "app/scripted_host.hpp"
#include "app/workbench.hpp"

namespace app {
namespace {

// Which notes a calculated sample leaves, for samples that lack one thing at a time.
TEST(EmptyPageNotes, SayWhatTheSampleLacks) {
  // A flag is true where a note is expected, that is where the page stays empty. The orientation
  // note must also contain orientationWords.
  struct Case {
    const char* name;
    std::function<void(WindowState&)> edit;
    bool shape, orientation, distribution, dataSet2;
    std::string orientationWords;
  };
  const Case cases[] = {
      {"everything in data set 1", [](WindowState&) {}, false, false, false, true, ""},
      {"two data sets",
       [](WindowState& w) {
         // The second data set is a copy of the first and gets a measured area of its own.
         w.sample.outlines2 = w.sample.outlines1;
         w.sample.measuredArea2 = "100";
       },
       false, false, false, false, ""},
      {"round outlines",
       [](WindowState& w) {
         for (int r = 1; r <= 20; ++r) {
           // Width equal to Length leaves an outline without a long axis, hence without a
           // direction.
           w.sample.outlines1.set(r, 2, w.sample.outlines1.cell(r, 1));
           w.sample.outlines1.set(r, 4, "");  // as the reader leaves such an outline
         }
       },
       false, true, false, true, "as wide as it is long"},
      {"no angles",
       [](WindowState& w) {
         for (int r = 1; r <= 20; ++r) w.sample.outlines1.set(r, 4, "");
       },
       false, true, false, true, "no angles"},
      {"no widths or positions",
       [](WindowState& w) {
         // Keeps the Length alone. Angles go too, so the orientation note gives that reason, and
         // all four pages need a note.
         for (int r = 1; r <= 20; ++r)
           w.sample.outlines1.setRow(r, {std::string(w.sample.outlines1.cell(r, 1)), "", "", "", "", ""}, 1);
       },
       true, true, true, true, "no angles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowState w;
    ScriptedHost host;
    Workbench bench(w, host);
    bench.fixSeed(3);
    // Before Calculate even the orientation page has a note, whatever the case.
    EXPECT_FALSE(emptyPageNotes(bench.calculation(), false).orientation.empty()) << "nothing calculated yet";
    w.sample.dimensions.setRow(2, {"", "2"});
    w.sample.dimensions.setRow(3, {"", "3"});
    w.sample.measuredArea1 = "100";
    for (int r = 1; r <= 20; ++r) {
      // Lengths run from 0.3 to 2.2 and widths are half of that. The remainder and the quotient of
      // r by 5 give each outline its own place: r = 7 lies at (4, 2).
      const double length = 0.2 + 0.1 * r;
      w.sample.outlines1.setRow(r,
                                {std::to_string(length), std::to_string(length / 2), "", std::to_string(9 * r),
                                 std::to_string(r % 5 * 2), std::to_string(r / 5 * 2)},
                                1);
    }
    // Comes after the full sample is written, since it takes parts of it away, and before
    // Calculate, which has to see the result.
    c.edit(w);
    bench.calculator().calculate();
    ASSERT_TRUE(bench.calculation().calculationCompleted) << (host.messages.empty() ? "" : host.messages[0].text);
    const EmptyPageNotes notes = emptyPageNotes(bench.calculation(), false);
    EXPECT_TRUE(notes.results.empty());
    EXPECT_FALSE(notes.proximity.empty()) << "without the simulation the circles have no places";
    // Once the simulation is said to have run, the proximity note remains just where the
    // distribution page is empty too.
    EXPECT_EQ(emptyPageNotes(bench.calculation(), true).proximity.empty(), !c.distribution);
    EXPECT_EQ(!notes.shape.empty(), c.shape);
    EXPECT_EQ(!notes.orientation.empty(), c.orientation);
    EXPECT_EQ(!notes.distribution.empty(), c.distribution);
    EXPECT_EQ(!notes.dataSet2.empty(), c.dataSet2);
    EXPECT_NE(notes.orientation.find(c.orientationWords), std::string::npos) << notes.orientation;
  }
}

TEST(EmptyPageNotes, FrequencyDataHaveNoOutlinePages) {
  WindowState w;
  ScriptedHost host;
  Workbench bench(w, host);
  bench.sampleFiles().openFromCommandLine(std::string(GRANOSTEREO_EXAMPLES) + "/frequency-data.csd");
  bench.calculator().calculate();
  ASSERT_TRUE(bench.calculation().calculationCompleted);
  const EmptyPageNotes notes = emptyPageNotes(bench.calculation(), false);
  EXPECT_TRUE(notes.results.empty());
  // Each note has to name the kind of data as the reason; the results page alone needs none.
  for (const std::string& note : {notes.shape, notes.orientation, notes.distribution, notes.dataSet2, notes.proximity})
    EXPECT_NE(note.find("Frequency data"), std::string::npos) << note;
}

}  // namespace
}  // namespace app

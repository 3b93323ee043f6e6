// The record of a calculation's inputs against the form: which edits make the results out
// of date, and how the change is named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/record/calculation_inputs.hpp"
#include "app/window_state.hpp"

namespace app {
namespace {

// Every case starts from the same form: shape 1 : 3 : 5, measured area 100 and two outlines. The
// inputs are recorded before the edit and compared with the form after it. The whole list of texts
// must match, so a change reported needlessly fails its case just as a missing one does.
TEST(CalculationInputs, EachEditOfWhatCalculateReadsIsNamedWithBeforeAndAfter) {
  struct Case {
    const char* what;
    std::function<void(WindowState&)> edit;
    std::vector<std::string> changes;  // empty: the results still belong to the form
  };
  const Case cases[] = {
      {"shape",
       [](WindowState& w) { w.sample.dimensions.set(3, 1, "6"); },
       {"the crystal shape (1 : 3 : 5 \u2192 1 : 3 : 6)"}},
      {"roundness", [](WindowState& w) { w.sample.roundness = 8; }, {"the roundness (0 \u2192 8)"}},
      {"measurement",
       [](WindowState& w) { w.sample.measurement = core::MeasurementType::EllipseMajor; },
       {"the measurement type (Box Length \u2192 Ellipse Major axis)"}},
      // A massive fabric has no quality or section orientation to speak of.
      {"quality of a massive fabric", [](WindowState& w) { w.sample.fabricQuality = 5; }, {}},
      {"fabric and its quality",
       [](WindowState& w) {
         // Two inputs change here but one text is expected: the new fabric is named, and its
         // quality is not listed beside it.
         w.sample.fabric = core::FabricType::Lineated;
         w.sample.fabricQuality = 5;
       },
       {"the fabric (Massive \u2192 Lineated)"}},
      {"scale",
       [](WindowState& w) { w.sample.binsPerDecade = "8"; },
       {"the size scale (Log 10, 5 bins per decade \u2192 Log 10, 8 bins per decade)"}},
      {"area",
       [](WindowState& w) { w.sample.measuredArea1.clear(); },
       {"the measured area of data set 1 (100 \u2192 empty)"}},
      {"an outline",
       [](WindowState& w) { w.sample.outlines1.set(2, files::AngleColumn, "30"); },
       {"the outlines of data set 1"}},
      // Calculate reads neither the notes column of the outlines nor the frequency data of a raw sample.
      {"outline notes", [](WindowState& w) { w.sample.outlines1.set(1, files::NotesColumn, "twin"); }, {}},
      {"frequency data of a raw sample", [](WindowState& w) { w.sample.frequencyData.set(1, 0, "2"); }, {}},
      {"data page",
       [](WindowState& w) {
         // The outline edited along with the switch adds no text of its own: a change of page is
         // reported as the page alone.
         w.sample.dataPage = files::DataPage::FrequencyData;
         w.sample.outlines1.set(1, 1, "7");
       },
       {"the data page (Raw Data - DS 1 \u2192 Frequency data)"}},
      {"length unit",
       [](WindowState& w) { w.sample.notes.push_back("Imported from a.csv (2 outlines): lengths in mm"); },
       {"the length unit (length unit \u2192 mm)"}},
      {"smoothing", [](WindowState& w) { w.results.smoothing = 0; }, {"the smoothing factor (0.04 \u2192 0.00)"}},
      {"a second data set", [](WindowState& w) { w.sample.outlines2.set(1, 1, "1"); }, {"the outlines of data set 2"}},
  };
  for (const Case& c : cases) {
    // A fresh window for each case keeps one edit from showing up in the next case's list.
    WindowState w;
    w.sample.dimensions.set(1, 1, "1");
    w.sample.dimensions.set(2, 1, "3");
    w.sample.dimensions.set(3, 1, "5");
    w.sample.measuredArea1 = "100";
    w.sample.outlines1.setRow(1, {"1", "0.5"}, 1);
    w.sample.outlines1.setRow(2, {"2", "1"}, 1);
    // Has to come before the edit; taken afterwards, both records would describe the edited form
    // and no change would be found.
    const CalculationInputs made = inputsOnScreen(w);
    c.edit(w);
    std::vector<std::string> texts;
    for (const InputChange& change : inputChanges(made, inputsOnScreen(w), '.')) texts.push_back(change.text);
    EXPECT_EQ(texts, c.changes) << c.what;
  }
}

// An empty list gives an empty text. Otherwise the texts are joined with commas in the order
// given, between one opening and one full stop; the kind of a change does not show in the words.
TEST(CalculationInputs, TheChangesAreSaidInOneSentence) {
  EXPECT_EQ(changedSinceText({}), "");
  EXPECT_EQ(changedSinceText({{InputKind::Shape, "the crystal shape (1 : 3 : 5 \u2192 1 : 6 : 6)"},
                              {InputKind::Fabric, "the fabric (Massive \u2192 Foliated)"}}),
            "Changed since the last Calculate: the crystal shape (1 : 3 : 5 \u2192 1 : 6 : 6), the fabric (Massive "
            "\u2192 Foliated).");
}

// Both grids hold one text in the same cell, so 5 rows and 500 rows must give the same
// fingerprint. If empty rows counted, a grid that merely grew would look like an edited one.
TEST(CalculationInputs, AGridIsKnownByItsTextsWhereverItsEmptyRowsEnd) {
  core::TextGrid small(5, 3), large(500, 3);
  small.set(2, 1, "0.5");
  large.set(2, 1, "0.5");
  EXPECT_EQ(gridFingerprint(small, 1, 2), gridFingerprint(large, 1, 2));
  large.set(3, 1, "0.5");
  EXPECT_NE(gridFingerprint(small, 1, 2), gridFingerprint(large, 1, 2));
  // The same text in another cell is another grid.
  core::TextGrid moved(5, 3);
  // Row 2 again, but column 2 in place of column 1: a fingerprint of the texts without their
  // places would not tell these grids apart.
  moved.set(2, 2, "0.5");
  EXPECT_NE(gridFingerprint(small, 1, 2), gridFingerprint(moved, 1, 2));
}

}  // namespace
}  // namespace app

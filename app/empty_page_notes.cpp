/*
 * Chooses, from the state of the last calculation, the sentence a page shows when it has nothing
 * to draw. emptyPageNotes tests the broadest obstacle first: no calculation, then frequency input,
 * and after that the columns the outlines carry. An empty string means no obstacle, so the helpers
 * return {} as soon as the data they need are there. The functions only read the state and keep
 * nothing between calls.
 */
#include "app/empty_page_notes.hpp"

#include <algorithm>

namespace app {

namespace {

const char* const NotCalculated =
    "Nothing calculated yet: enter the outlines (or the frequency data) on the \"Data input\" page and press "
    "Calculate.";
const char* const FrequencyData =
    "Frequency data hold the number of crystals per size interval, not the outlines this page is drawn from.";

// The reader keeps no angle for an outline as wide as it is long: it has no long axis.
bool everyOutlineIsRound(const core::DataSet& ds) {
  const auto outlines = ds.outlines();
  // The test for an empty list is needed because all_of is true for an empty range: a data set
  // without outlines would otherwise count as all round.
  return ds.hasWidth && !outlines.empty() &&
         std::all_of(outlines.begin(), outlines.end(),
                     [](const core::OutlineRecord& o) { return o.width == o.length; });
}

std::string orientationNote(const core::DataSet& ds1) {
  if (ds1.hasAngle) return {};
  // Tested before the general note, because asking for the Angle column would not help when each
  // outline is, say, 3 by 3.
  if (everyOutlineIsRound(ds1))
    return "Every outline of data set 1 is as wide as it is long: such an outline has no long axis, so it has no "
           "angle and there is no orientation to show.";
  return "The outlines of data set 1 have no angles: the orientation needs the Angle column.";
}

std::string positionsNote(const core::DataSet& ds, int dataSet) {
  if (ds.hasPosition) return {};
  return "The outlines of data set " + std::to_string(dataSet) +
         " have no positions: this picture and the spatial statistics need the X-centre and Y-centre columns.";
}

}  // namespace

EmptyPageNotes emptyPageNotes(const CalculationState& calc, bool proximitySimulated) {
  if (!calc.calculated())
    return {NotCalculated, NotCalculated, NotCalculated, NotCalculated, NotCalculated, NotCalculated};
  // The six values follow the field order of EmptyPageNotes, so reordering its fields would move
  // sentences to other pages. The first stays empty: the results themselves do exist for frequency
  // data.
  if (calc.sample.inputMode == core::InputMode::Frequency)
    return {{}, FrequencyData, FrequencyData, FrequencyData, FrequencyData, FrequencyData};
  const core::DataSet& ds1 = calc.sample.dataSets[0];
  const core::DataSet& ds2 = calc.sample.dataSets[1];
  EmptyPageNotes notes;
  if (!ds1.hasWidth)
    notes.shape = "The outlines of data set 1 have no widths: the width/length ratios need the Width column.";
  notes.orientation = orientationNote(ds1);
  notes.distribution = positionsNote(ds1, 1);
  notes.dataSet2 = ds2.present ? positionsNote(ds2, 2)
                               : "There is no second data set: enter one on the \"Raw Data DS 2\" page, or load it "
                                 "there with \"Open *.csd\".";
  // Missing positions come first, so the proximity note repeats the distribution note whether or
  // not the simulation ran.
  notes.proximity = !notes.distribution.empty() ? notes.distribution
                    : proximitySimulated        ? std::string()
                                                : "The equivalent circles are placed at random by the proximity "
                                                  "simulation: tick \"Calculate proximity parameter\" and press "
                                                  "Calculate.";
  return notes;
}

}  // namespace app

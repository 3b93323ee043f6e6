/*
 * Takes a snapshot of the form's inputs and words the differences between two such snapshots.
 * inputsOnScreen fills a CalculationInputs from the sample and the result settings, holding large
 * grids only as fingerprints. inputChanges then compares an older snapshot with a newer one, field
 * by field, mostly through the texts a user would read, and changedSinceText joins what it finds
 * into one sentence. An input added to the snapshot has to be filled in inputsOnScreen and
 * compared in inputChanges, or a change to it goes unreported.
 */
#include "app/record/calculation_inputs.hpp"

#include "app/length_unit.hpp"
#include "app/window_state.hpp"
#include "core/number_text.hpp"

namespace app {

namespace {

using files::DataPage;

const char* fabricName(core::FabricType fabric) {
  static const char* const names[] = {"Massive", "Lineated", "Foliated"};
  // The enumerator's value is the index, so the names must stay in the order of core::FabricType.
  return names[static_cast<int>(fabric)];
}

const char* dataPageName(DataPage page) {
  static const char* const names[] = {"Raw Data - DS 1", "Raw Data DS 2", "Frequency data"};
  return names[static_cast<int>(page)];
}

// Names only the settings of the chosen scale. Because inputChanges compares these texts, a new
// linear interval typed while the scale is Log 10 does not count as a change.
std::string scaleText(const CalculationInputs& in) {
  switch (in.scale) {
    case core::SizeScaleKind::Log10:
      return "Log 10, " + in.binsPerDecade + " bins per decade";
    case core::SizeScaleKind::Log2: {
      static const char* const steps[] = {"0.5 phi", "1.0 phi", "2.0 phi"};
      // A step outside 0 to 2 has no name here, so the scale is then given without one instead of
      // reading past the array.
      return in.log2Step >= 0 && in.log2Step <= 2 ? std::string("Log 2, ") + steps[in.log2Step] : "Log 2";
    }
    case core::SizeScaleKind::Linear:
      return "Linear, intervals of " + in.linearInterval;
    case core::SizeScaleKind::Custom:
      break;
  }
  std::string limits;
  // The separator goes in only once limits holds text: 1, 2 and 4 become "1, 2, 4".
  for (const std::string& limit : in.customLimits) limits += (limits.empty() ? "" : ", ") + limit;
  return "Custom, " + (limits.empty() ? std::string("no limits") : limits);
}

std::string onOff(bool on) { return on ? "on" : "off"; }

// Keeps a blank field readable in a change, as in "(empty → 12)".
std::string shown(const std::string& text) { return text.empty() ? "empty" : text; }

}  // namespace

std::uint64_t gridFingerprint(const core::TextGrid& grid, int firstColumn, int lastColumn) {
  return grid.fingerprint(firstColumn, lastColumn);
}

std::string CalculationInputs::lengthUnitText() const { return lengthUnit.value_or(UnnamedLengthUnit); }

std::string dimensionsText(const std::array<std::string, 3>& dimensions) {
  return dimensions[0] + " : " + dimensions[1] + " : " + dimensions[2];
}

CalculationInputs inputsOnScreen(const WindowState& window) {
  const files::SampleDocument& s = window.sample;
  CalculationInputs in;
  in.measurement = s.measurement;
  // The three dimensions stand in rows 1 to 3 of column 1, and go to indexes 0 to 2.
  for (int row = 1; row <= 3; ++row) in.dimensions[static_cast<size_t>(row - 1)] = s.dimensions.cell(row, 1);
  in.roundness = s.roundness;
  in.fabric = s.fabric;
  in.fabricQuality = s.fabricQuality;
  in.sectionOrientation = s.sectionOrientation;
  in.correctToPhaseAbundance = s.correctToPhaseAbundance;
  in.phaseAbundance = s.phaseAbundance;
  in.vesiclePercent = s.vesiclePercent;
  in.scale = s.scale;
  in.binsPerDecade = s.binsPerDecade;
  in.linearInterval = s.linearInterval;
  in.log2Step = s.log2Step;
  // Limits start in row 1 and end at the first empty cell, so entries below a gap are not part of
  // the record.
  for (int r = 1; r < s.customLimits.rows() && !s.customLimits.empty(r, 0); ++r)
    in.customLimits.emplace_back(s.customLimits.cell(r, 0));
  in.correctionMethod = s.correctionMethod;
  in.resolutionFloor = s.resolutionFloor;
  in.dataPage = s.dataPage;
  in.measuredArea1 = s.measuredArea1;
  in.measuredArea2 = s.measuredArea2;
  in.frequencyArea = s.frequencyArea;
  // The columns Calculate reads: the sizes, the area, the angle and the position.
  in.outlines1 = gridFingerprint(s.outlines1, files::LengthColumn, files::YColumn);
  in.outlines2 = gridFingerprint(s.outlines2, files::LengthColumn, files::YColumn);
  in.frequencyData = gridFingerprint(s.frequencyData, 0, 1);
  // The first row decides alone: data set 2 counts as present when its length cell in row 1 is
  // filled.
  in.secondDataSet = !s.outlines2.empty(1, files::LengthColumn);
  in.lengthUnit = lengthUnitOf(s.notes);
  // These two settings are held with the window's results, not in the sample document.
  in.smoothing = window.results.smoothing;
  in.calculateProximity = window.results.calculateProximity;
  return in;
}

// The order of the calls below is the order of the changes in the result. Both snapshots must be
// passed in the right order, since made supplies the text before the arrow and now the text after
// it.
std::vector<InputChange> inputChanges(const CalculationInputs& made, const CalculationInputs& now, char sep) {
  std::vector<InputChange> changes;
  // Compares the worded values, not the values behind them. A typed "30" changed to "30.0"
  // therefore counts as a change, while two values worded alike do not.
  auto change = [&](InputKind kind, const std::string& what, const std::string& before, const std::string& after) {
    if (before != after) changes.push_back({kind, what + " (" + before + " \u2192 " + after + ")"});
  };
  auto measurement = [](const std::optional<core::MeasurementType>& m) {
    return m ? std::string(core::measurementCaption(*m)) : std::string("none");
  };
  // The quality is held in tenths: 7 is written as 0.7, or 0,7 when the separator is a comma.
  auto quality = [sep](int q) { return core::formatFixed(q / 10.0, 1, sep); };

  change(InputKind::Measurement, "the measurement type", measurement(made.measurement), measurement(now.measurement));
  change(InputKind::Shape, "the crystal shape", dimensionsText(made.dimensions), dimensionsText(now.dimensions));
  change(InputKind::Roundness, "the roundness", std::to_string(made.roundness), std::to_string(now.roundness));
  change(InputKind::Fabric, "the fabric", fabricName(made.fabric), fabricName(now.fabric));
  // The quality and the section orientation take part for a lineated or foliated fabric only.
  if (now.fabric != core::FabricType::Massive && made.fabric == now.fabric) {
    // When the fabric itself has changed, that change is reported above and these two are left
    // out.
    change(InputKind::Fabric, "the fabric quality", quality(made.fabricQuality), quality(now.fabricQuality));
    change(InputKind::Fabric, "the section orientation",
           made.sectionOrientation == core::SectionOrientation::Parallel ? "Parallel" : "Normal",
           now.sectionOrientation == core::SectionOrientation::Parallel ? "Parallel" : "Normal");
  }
  // With the correction off on both sides the texts are equal, so editing the unused phase
  // abundance reports nothing.
  change(InputKind::Corrections, "the correction to the phase abundance",
         made.correctToPhaseAbundance ? made.phaseAbundance + " %" : "off",
         now.correctToPhaseAbundance ? now.phaseAbundance + " %" : "off");
  change(InputKind::Corrections, "the vesicles or voids", made.vesiclePercent + " %", now.vesiclePercent + " %");
  change(InputKind::SizeScale, "the size scale", scaleText(made), scaleText(now));
  change(InputKind::Method, "the correction method", core::correctionCaption(made.correctionMethod),
         core::correctionCaption(now.correctionMethod));
  // A floor of blanks and an empty one both read "none", so going from one to the other is no
  // change.
  auto floor = [](const std::string& text) { return core::isBlank(text) ? std::string("none") : text; };
  change(InputKind::SizeScale, "the resolution floor", floor(made.resolutionFloor), floor(now.resolutionFloor));
  change(InputKind::DataPage, "the data page", dataPageName(made.dataPage), dataPageName(now.dataPage));
  // Areas and grids are compared only between pages of the same sort. When one side is raw and the
  // other frequency data, neither branch runs and the change of data page above stands for it all.
  if (made.raw() && now.raw()) {
    change(InputKind::Areas, "the measured area of data set 1", shown(made.measuredArea1), shown(now.measuredArea1));
    // A fingerprint says only that the texts differ, so this change has no before and after to
    // show.
    if (made.outlines1 != now.outlines1) changes.push_back({InputKind::Outlines, "the outlines of data set 1"});
    if (made.outlines2 != now.outlines2) changes.push_back({InputKind::Outlines, "the outlines of data set 2"});
    // The second area counts only where there is a second data set.
    if (made.secondDataSet || now.secondDataSet)
      change(InputKind::Areas, "the measured area of data set 2", shown(made.measuredArea2), shown(now.measuredArea2));
  } else if (!made.raw() && !now.raw()) {
    change(InputKind::Areas, "the measured area", shown(made.frequencyArea), shown(now.frequencyArea));
    if (made.frequencyData != now.frequencyData) changes.push_back({InputKind::FrequencyData, "the frequency data"});
  }
  // Compares the unit as displayed, so a missing unit and one named like the fallback are the
  // same.
  change(InputKind::LengthUnit, "the length unit", made.lengthUnitText(), now.lengthUnitText());
  change(InputKind::Smoothing, "the smoothing factor", core::formatFixed(made.smoothing, 2, sep),
         core::formatFixed(now.smoothing, 2, sep));
  change(InputKind::Proximity, "the proximity parameter", onOff(made.calculateProximity),
         onOff(now.calculateProximity));
  return changes;
}

std::string changedSinceText(const std::vector<InputChange>& changes) {
  if (changes.empty()) return {};
  std::string text = "Changed since the last Calculate: ";
  for (size_t i = 0; i < changes.size(); ++i) text += (i > 0 ? ", " : "") + changes[i].text;
  return text + ".";
}

}  // namespace app

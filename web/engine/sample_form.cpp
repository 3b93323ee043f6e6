/*
 * Copies the input page's values between the window state and a JSON form, in both directions
 * under the same keys. Values are written back one by one, and a missing or unusable one leaves
 * the stored value alone. sampleForm also serves editSample as its measure of change, by comparing
 * the form before and after the edit. Captions, row counts and the file name go out but are not
 * read back.
 */
#include "web/engine/sample_form.hpp"

#include <algorithm>

#include "app/sample_files.hpp"

namespace web {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The rows of an outline grid that hold a length or a width.
int outlineRows(const core::TextGrid& grid) {
  // Counting starts at row 1, and a blank row does not end it: rows 1 and 3 filled with row 2
  // blank give 2.
  int count = 0;
  for (int row = 1; row < grid.rows(); ++row)
    if (!grid.empty(row, files::LengthColumn) || !grid.empty(row, files::WidthColumn)) ++count;
  return count;
}

int filledRows(const core::TextGrid& grid, int column) {
  int count = 0;
  for (int row = 1; row < grid.rows(); ++row)
    if (!grid.empty(row, column)) ++count;
  return count;
}

// get() throws before the assignment when the JSON type does not convert, so into keeps its old
// value; a number sent for a text field is such a case.
template <typename Value>
void take(const json& form, const char* key, Value& into) {
  const auto found = form.find(key);
  if (found == form.end()) return;
  try {
    into = found->get<Value>();
  } catch (const json::exception&) {
  }
}

// An item's index into an enumeration of `count` items.
template <typename Enum>
void takeChoice(const json& form, const char* key, Enum& into, int count) {
  // Starting from the current choice makes a missing or unreadable value write back what was
  // there. With count 3, indexes 0 to 2 are taken and 3 is ignored.
  int index = static_cast<int>(into);
  take(form, key, index);
  if (index >= 0 && index < count) into = static_cast<Enum>(index);
}

}  // namespace

ordered_json sampleForm(const app::WindowState& window) {
  const files::SampleDocument& s = window.sample;
  ordered_json form;
  ordered_json captions = ordered_json::array();
  for (int t = 0; t <= static_cast<int>(core::LastMeasurement); ++t)
    captions.push_back(core::measurementCaption(static_cast<core::MeasurementType>(t)));
  form["measurements"] = captions;
  form["measurement"] = s.measurement ? static_cast<int>(*s.measurement) : -1;
  form["shape"] = {s.dimensions.cell(1, 1), s.dimensions.cell(2, 1), s.dimensions.cell(3, 1)};
  form["roundness"] = s.roundness;
  form["fabric"] = static_cast<int>(s.fabric);
  form["fabricQuality"] = s.fabricQuality;
  form["section"] = static_cast<int>(s.sectionOrientation);
  form["correctToPhaseAbundance"] = s.correctToPhaseAbundance;
  form["phaseAbundance"] = s.phaseAbundance;
  form["vesiclePercent"] = s.vesiclePercent;
  form["scale"] = static_cast<int>(s.scale);
  form["binsPerDecade"] = s.binsPerDecade;
  form["log2Step"] = s.log2Step;
  form["linearInterval"] = s.linearInterval;
  // The list ends at the first empty cell, so limits in rows 1, 2 and 4 give two entries.
  ordered_json limits = ordered_json::array();
  for (int row = 1; row < s.customLimits.rows() && !s.customLimits.empty(row, 0); ++row)
    limits.push_back(s.customLimits.cell(row, 0));
  form["customLimits"] = limits;
  form["method"] = static_cast<int>(s.correctionMethod);
  form["dataPage"] = static_cast<int>(s.dataPage);
  form["measuredArea1"] = s.measuredArea1;
  form["measuredArea2"] = s.measuredArea2;
  form["frequencyArea"] = s.frequencyArea;
  form["outlines1"] = outlineRows(s.outlines1);
  form["outlines2"] = outlineRows(s.outlines2);
  form["frequencyRows"] = filledRows(s.frequencyData, 1);
  form["notes"] = s.notes;
  form["fileName"] = window.fileName;
  form["caption"] = window.caption;
  form["modified"] = window.modified;
  return form;
}

void editSample(const json& form, app::WindowState& window) {
  files::SampleDocument& s = window.sample;
  // Taken before the first write, so that only a real difference marks the sample modified.
  // Roundness 12 sent while 10 is stored is clamped to 10 and changes nothing.
  const ordered_json before = sampleForm(window);
  // -1 or an index past the last type leaves the measurement as it was, so the form cannot clear
  // it.
  int measurement = s.measurement ? static_cast<int>(*s.measurement) : -1;
  take(form, "measurement", measurement);
  if (measurement >= 0 && measurement <= static_cast<int>(core::LastMeasurement))
    s.measurement = static_cast<core::MeasurementType>(measurement);
  if (const auto shape = form.find("shape"); shape != form.end() && shape->is_array() && shape->size() == 3)
    for (int row = 1; row <= 3; ++row)
      if ((*shape)[row - 1].is_string()) s.dimensions.set(row, 1, (*shape)[row - 1].get<std::string>());
  take(form, "roundness", s.roundness);
  s.roundness = std::clamp(s.roundness, 0, 10);
  // The item counts are written out in these calls, so an enumeration that gains an item needs its
  // number raised here too.
  takeChoice(form, "fabric", s.fabric, 3);
  take(form, "fabricQuality", s.fabricQuality);
  s.fabricQuality = std::clamp(s.fabricQuality, 0, 10);
  takeChoice(form, "section", s.sectionOrientation, 2);
  take(form, "correctToPhaseAbundance", s.correctToPhaseAbundance);
  take(form, "phaseAbundance", s.phaseAbundance);
  take(form, "vesiclePercent", s.vesiclePercent);
  takeChoice(form, "scale", s.scale, 4);
  take(form, "binsPerDecade", s.binsPerDecade);
  take(form, "log2Step", s.log2Step);
  take(form, "linearInterval", s.linearInterval);
  if (const auto limits = form.find("customLimits"); limits != form.end() && limits->is_array()) {
    // The list replaces the column as a whole. row advances only when a limit is written, so an
    // entry that is no string leaves no hole, and limits beyond the grid's last row are dropped.
    s.customLimits.clearColumn(0);
    int row = 1;
    for (const json& limit : *limits)
      if (limit.is_string() && row < s.customLimits.rows()) s.customLimits.set(row++, 0, limit.get<std::string>());
  }
  takeChoice(form, "method", s.correctionMethod, 2);
  takeChoice(form, "dataPage", s.dataPage, 3);
  take(form, "measuredArea1", s.measuredArea1);
  take(form, "measuredArea2", s.measuredArea2);
  take(form, "frequencyArea", s.frequencyArea);
  // Called after the values are in place and before the comparison, so whatever it changes among
  // the form's values counts as an edit too.
  app::showFabric(window);
  if (sampleForm(window) != before) window.modified = true;
}

}  // namespace web

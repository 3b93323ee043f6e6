/*
 * Carries import choices to and from the settings store as text, and reads columns and units out
 * of a table's headings. readImportChoices and writeImportChoices share the key table and the name
 * arrays, so a changed name or order affects both directions and the settings already saved. A
 * column choice has three states that must survive the round trip: detected, none, or a named
 * column.
 */
#include "app/import_choices.hpp"

#include <array>
#include <cstring>
#include <string_view>

#include "core/number_text.hpp"

namespace app {

namespace {

// A column chosen as none is stored under this text, a detected one as an empty text.
constexpr const char* NoColumn = "(none)";

// The position of the matching name becomes the enum value, so "um", at index 1 of SampleUnits,
// gives SampleUnit::Micrometre. An absent or unknown text gives nothing and the caller keeps its
// default.
template <class Choice, size_t N>
std::optional<Choice> choiceOf(const std::optional<std::string>& text, const std::array<std::string_view, N>& names) {
  if (!text) return std::nullopt;
  for (size_t i = 0; i < N; ++i)
    if (*text == names[i]) return static_cast<Choice>(i);
  return std::nullopt;
}

// In the order of the enums.
constexpr std::array<std::string_view, 3> SampleUnits{"mm", "um", "px"};
constexpr std::array<std::string_view, 3> AreaSources{"empty", "typed", "image"};
constexpr std::array<std::string_view, 2> MinimumMeasures{"diameter", "length"};

struct ColumnKey {
  const char* name;
  // A pointer to a member, so that one loop can read or write every column choice.
  ColumnChoice ColumnChoices::*choice;
};
constexpr ColumnKey ColumnKeys[] = {{"Import_length", &ColumnChoices::length},
                                    {"Import_width", &ColumnChoices::width},
                                    {"Import_aspect_ratio", &ColumnChoices::aspectRatio},
                                    {"Import_angle", &ColumnChoices::angle},
                                    {"Import_x", &ColumnChoices::x},
                                    {"Import_y", &ColumnChoices::y},
                                    {"Import_area", &ColumnChoices::area}};

// Leaves the target untouched when the value is missing, is not a number or is negative.
void readNumber(const SettingsStore& store, const char* name, double& target) {
  if (auto text = store.value(name))
    if (auto number = core::parseNumber(*text, '.'); number && *number >= 0) target = *number;
}

// The point is fixed because readNumber parses with a point, whatever separator the user works
// with.
std::string numberText(double v) { return core::formatGeneral(v, 15, '.'); }

}  // namespace

TableImportOptions readImportChoices(const SettingsStore& store) {
  TableImportOptions o;
  if (auto unit = choiceOf<SampleUnit>(store.value("Import_sample_unit"), SampleUnits)) o.sampleUnit = *unit;
  if (auto source = choiceOf<MeasuredAreaSource>(store.value("Import_area_source"), AreaSources))
    o.areaSource = *source;
  if (auto measure = choiceOf<MinimumSizeMeasure>(store.value("Import_min_size_of"), MinimumMeasures))
    o.minimumMeasure = *measure;
  readNumber(store, "Import_pixel_size", o.pixelSize);
  readNumber(store, "Import_min_size", o.minimumSize);
  // A missing value compares unequal to the text, so it reads as false here and as data set 1
  // below.
  o.semiAxes = store.value("Import_semi_axes") == std::optional<std::string>("true");
  o.dataSet = store.value("Import_data_set") == std::optional<std::string>("2") ? 2 : 1;
  for (const ColumnKey& key : ColumnKeys) {
    auto text = store.value(key.name);
    // An empty text leaves the choice unset, meaning the column is to be detected; an empty string
    // inside the choice means no column.
    if (!text || text->empty()) continue;
    o.columns.*key.choice = *text == NoColumn ? std::string() : *text;
  }
  return o;
}

void writeImportChoices(SettingsStore& store, const TableImportOptions& o) {
  store.setValue("Import_sample_unit", std::string(SampleUnits[static_cast<size_t>(o.sampleUnit)]));
  store.setValue("Import_area_source", std::string(AreaSources[static_cast<size_t>(o.areaSource)]));
  store.setValue("Import_min_size_of", std::string(MinimumMeasures[static_cast<size_t>(o.minimumMeasure)]));
  store.setValue("Import_pixel_size", numberText(o.pixelSize));
  store.setValue("Import_min_size", numberText(o.minimumSize));
  store.setValue("Import_semi_axes", o.semiAxes ? "true" : "");
  store.setValue("Import_data_set", std::to_string(o.dataSet));
  for (const ColumnKey& key : ColumnKeys) {
    const ColumnChoice& choice = o.columns.*key.choice;
    // The reverse of the reading: unset becomes an empty text, an empty name becomes the marker
    // for none, and other names are stored as they are.
    store.setValue(key.name, !choice ? std::string() : choice->empty() ? std::string(NoColumn) : *choice);
  }
}

ColumnNames detectedColumns(const files::ResultTable& table, const std::string& tableName) {
  if (auto detected = chooseColumns(table, tableName, {}); detected.ok()) return *detected;
  if (table.columns.empty()) return {};
  // The other columns as they would be found beside any column of lengths.
  ColumnChoices anyLength;
  // The first column stands in as the length so that a missing length no longer stops the search
  // for the others.
  anyLength.length = table.columns.front();
  const auto found = chooseColumns(table, tableName, anyLength);
  if (!found.ok()) return {};
  ColumnNames others = *found;
  // The length was borrowed and a width may have been paired with it, so neither is passed on as
  // detected.
  others.length.clear();
  others.width.clear();
  return others;
}

std::optional<TableUnit> unitNamedIn(const files::ResultTable& table) {
  struct Name {
    const char* text;
    TableUnit unit;
  };
  // The micro sign and the Greek letter mu look alike but are different characters, so both
  // spellings are listed.
  static const Name names[] = {
      {"px", TableUnit::Pixel},           {"pixel", TableUnit::Pixel},        {"pixels", TableUnit::Pixel},
      {"\u00b5m", TableUnit::Micrometre}, {"\u03bcm", TableUnit::Micrometre}, {"um", TableUnit::Micrometre},
      {"micron", TableUnit::Micrometre},  {"microns", TableUnit::Micrometre}, {"mm", TableUnit::Millimetre}};
  std::optional<TableUnit> found;
  for (const std::string& column : table.columns) {
    // In "Length (mm)" the brackets stand at positions 7 and 10, and the two characters between
    // them are the unit. Columns without a bracket pair are passed over.
    const size_t open = column.find_first_of("([");
    if (open == std::string::npos) continue;
    const size_t close = column.find_first_of(")]", open);
    if (close == std::string::npos) continue;
    // The endings are tried in this order so that "mm^2" loses "^2" whole; taking "2" first would
    // leave "mm^", which matches no name.
    std::string unit = column.substr(open + 1, close - open - 1);
    // A squared unit is that of an area: "mm²", "mm^2", "mm2".
    for (const char* square : {"\u00b2", "^2", "2"})
      if (unit.size() > std::strlen(square) && unit.ends_with(square)) unit.resize(unit.size() - std::strlen(square));
    for (const Name& name : names) {
      if (unit != name.text) continue;
      // Repeating a unit is fine, but "Length (mm)" beside "Area (µm²)" names two, and no single
      // unit can be given for the table.
      if (found && *found != name.unit) return std::nullopt;
      found = name.unit;
    }
  }
  return found;
}

}  // namespace app

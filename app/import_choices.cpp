#include "app/import_choices.hpp"

#include <array>
#include <string_view>

#include "core/number_text.hpp"

namespace app {

namespace {

// A column chosen as none is stored under this text, a detected one as an empty text.
constexpr const char* NoColumn = "(none)";

template <class Choice, size_t N>
std::optional<Choice> choiceOf(const std::optional<std::string>& text, const std::array<std::string_view, N>& names) {
  if (!text) return std::nullopt;
  for (size_t i = 0; i < N; ++i)
    if (*text == names[i]) return static_cast<Choice>(i);
  return std::nullopt;
}

// In the order of the enums.
constexpr std::array<std::string_view, 3> TableUnits{"px", "um", "mm"};
constexpr std::array<std::string_view, 3> SampleUnits{"mm", "um", "px"};
constexpr std::array<std::string_view, 3> AreaSources{"empty", "typed", "image"};
constexpr std::array<std::string_view, 2> MinimumMeasures{"diameter", "length"};

struct ColumnKey {
  const char* name;
  ColumnChoice ColumnChoices::*choice;
};
constexpr ColumnKey ColumnKeys[] = {{"Import_length", &ColumnChoices::length},
                                    {"Import_width", &ColumnChoices::width},
                                    {"Import_aspect_ratio", &ColumnChoices::aspectRatio},
                                    {"Import_angle", &ColumnChoices::angle},
                                    {"Import_x", &ColumnChoices::x},
                                    {"Import_y", &ColumnChoices::y},
                                    {"Import_area", &ColumnChoices::area}};

void readNumber(const SettingsStore& store, const char* name, double& target) {
  if (auto text = store.value(name))
    if (auto number = core::parseNumber(*text, '.'); number && *number >= 0) target = *number;
}

std::string numberText(double v) { return core::formatGeneral(v, 15, '.'); }

}  // namespace

TableImportOptions readImportChoices(const SettingsStore& store) {
  TableImportOptions o;
  if (auto unit = choiceOf<TableUnit>(store.value("Import_unit"), TableUnits)) o.unit = *unit;
  if (auto unit = choiceOf<SampleUnit>(store.value("Import_sample_unit"), SampleUnits)) o.sampleUnit = *unit;
  if (auto source = choiceOf<MeasuredAreaSource>(store.value("Import_area_source"), AreaSources))
    o.areaSource = *source;
  if (auto measure = choiceOf<MinimumSizeMeasure>(store.value("Import_min_size_of"), MinimumMeasures))
    o.minimumMeasure = *measure;
  readNumber(store, "Import_pixel_size", o.pixelSize);
  readNumber(store, "Import_measured_area", o.measuredArea);
  readNumber(store, "Import_image_width", o.imageWidth);
  readNumber(store, "Import_image_height", o.imageHeight);
  readNumber(store, "Import_min_size", o.minimumSize);
  o.semiAxes = store.value("Import_semi_axes") == std::optional<std::string>("true");
  o.dataSet = store.value("Import_data_set") == std::optional<std::string>("2") ? 2 : 1;
  for (const ColumnKey& key : ColumnKeys) {
    auto text = store.value(key.name);
    if (!text || text->empty()) continue;
    o.columns.*key.choice = *text == NoColumn ? std::string() : *text;
  }
  return o;
}

void writeImportChoices(SettingsStore& store, const TableImportOptions& o) {
  store.setValue("Import_unit", std::string(TableUnits[static_cast<size_t>(o.unit)]));
  store.setValue("Import_sample_unit", std::string(SampleUnits[static_cast<size_t>(o.sampleUnit)]));
  store.setValue("Import_area_source", std::string(AreaSources[static_cast<size_t>(o.areaSource)]));
  store.setValue("Import_min_size_of", std::string(MinimumMeasures[static_cast<size_t>(o.minimumMeasure)]));
  store.setValue("Import_pixel_size", numberText(o.pixelSize));
  store.setValue("Import_measured_area", numberText(o.measuredArea));
  store.setValue("Import_image_width", numberText(o.imageWidth));
  store.setValue("Import_image_height", numberText(o.imageHeight));
  store.setValue("Import_min_size", numberText(o.minimumSize));
  store.setValue("Import_semi_axes", o.semiAxes ? "true" : "");
  store.setValue("Import_data_set", std::to_string(o.dataSet));
  for (const ColumnKey& key : ColumnKeys) {
    const ColumnChoice& choice = o.columns.*key.choice;
    store.setValue(key.name, !choice ? std::string() : choice->empty() ? std::string(NoColumn) : *choice);
  }
}

}  // namespace app

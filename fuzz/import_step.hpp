#pragma once
// One fuzz input of the import step, a results table into a data set: its first bytes
// choose the options (units, pixel size, measured area, minimum size, columns), the rest
// is the table. The import is refused with a message or gives a data set whose every cell
// is a number the calculations take: never a number that is not finite, nor one beyond
// their range, nor a row that is not the table's.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/table_import.hpp"
#include "core/number_range.hpp"
#include "core/number_text.hpp"

namespace fuzz {

// How many bytes at the start choose the options.
inline constexpr size_t ImportOptionBytes = 8;

// A power of ten between 1E-20 and 1E19 from a byte, or 0: sizes far out of range too.
inline double scaleFrom(uint8_t byte) { return byte == 0 ? 0 : std::pow(10.0, byte % 40 - 20); }

// A column choice from half a byte: ImageJ's default, none, or one of the table's columns.
inline app::ColumnChoice columnFrom(unsigned nibble, const files::ResultTable& table) {
  if (nibble == 0) return std::nullopt;
  if (nibble == 1 || table.columns.empty()) return std::string();
  return table.columns[(nibble - 2) % table.columns.size()];
}

inline app::TableImportOptions importOptionsFrom(std::string_view choices, const files::ResultTable& table) {
  uint8_t b[ImportOptionBytes] = {};
  for (size_t i = 0; i < choices.size() && i < ImportOptionBytes; ++i) b[i] = static_cast<uint8_t>(choices[i]);
  app::TableImportOptions o;
  o.unit = static_cast<app::TableUnit>(b[0] % 3);
  o.sampleUnit = static_cast<app::SampleUnit>(b[0] / 3 % 3);
  o.semiAxes = (b[0] & 0x80) != 0;
  o.pixelSize = scaleFrom(b[1]);
  o.areaSource = static_cast<app::MeasuredAreaSource>(b[2] % 4);
  o.measuredArea = scaleFrom(static_cast<uint8_t>(b[2] / 4));
  o.imageWidth = scaleFrom(b[3]);
  o.imageHeight = scaleFrom(static_cast<uint8_t>(b[3] ^ 0x55));
  o.minimumSize = (b[4] & 0x80) != 0 ? scaleFrom(b[4] & 0x7F) : 0;
  o.minimumMeasure = (b[4] & 1) != 0 ? app::MinimumSizeMeasure::Length : app::MinimumSizeMeasure::EquivalentDiameter;
  app::ColumnChoices& c = o.columns;
  c.length = columnFrom(b[5] & 0xF, table);
  c.width = columnFrom(b[5] >> 4, table);
  c.aspectRatio = columnFrom(b[6] & 0xF, table);
  c.angle = columnFrom(b[6] >> 4, table);
  c.x = columnFrom(b[7] & 0xF, table);
  c.y = columnFrom(b[7] >> 4, table);
  c.area = columnFrom((b[7] ^ b[6]) & 0xF, table);
  return o;
}

// Whether every cell the import wrote is a number within the calculations' range.
inline bool holdsNumbersOnly(const core::TextGrid& grid, int rows, const std::string& area) {
  for (int r = 1; r <= rows; ++r)
    for (int column = files::LengthColumn; column <= files::YColumn; ++column) {
      if (grid.empty(r, column)) {
        if (column == files::LengthColumn) return false;
        continue;
      }
      const auto value = core::parseNumber(grid.cell(r, column));
      if (!value || !core::withinRange(*value)) return false;
    }
  if (area.empty()) return true;
  const auto value = core::parseNumber(area);
  return value && core::withinRange(*value) && *value > 0;
}

// Whether the input is refused, or imported as numbers the calculations take only.
inline bool importsNumbersOrRefuses(std::string_view bytes) {
  const std::string_view choices = bytes.substr(0, std::min(bytes.size(), ImportOptionBytes));
  std::vector<app::NamedTable> tables(1);
  tables[0].fileName = "fuzz.csv";
  if (!files::readResultTable(bytes.substr(choices.size()), "fuzz.csv", tables[0].table).ok()) return true;
  const app::TableImportOptions options = importOptionsFrom(choices, tables[0].table);
  const auto imported = app::importOutlines(tables, options, std::nullopt, '.');
  if (!imported.ok()) return !imported.status().message().empty();
  if (imported->outlines.empty() || imported->outlines.size() > tables[0].table.rowCount()) return false;
  // One sample for every input (a fresh one, with its grids of many thousand rows, would
  // take most of the time); the import empties what it writes.
  static files::SampleDocument sample;
  sample.notes.clear();
  app::placeOutlines(*imported, 1, sample);
  return holdsNumbersOnly(sample.outlines1, static_cast<int>(imported->outlines.size()), sample.measuredArea1);
}

// The check of one input; a failure aborts, for libFuzzer to keep the input.
inline void expectImportsNumbersOrRefuses(std::string_view bytes) {
  if (!importsNumbersOrRefuses(bytes)) std::abort();
}

}  // namespace fuzz

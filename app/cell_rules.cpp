/*
 * Works out from a grid's id and the texts in its cells how the grid is drawn: colours, hints, the
 * span of rows shown and which rows carry a check box. A grid without a rule of its own gets a
 * neutral answer. Nothing is remembered between calls, so each answer follows the text now in the
 * cells, and the marker texts compared here must stay identical to those written into the tables.
 */
#include "app/cell_rules.hpp"

#include <array>

#include "app/result_tables.hpp"
#include "app/window_state.hpp"
#include "core/number_text.hpp"
#include "files/sample_document.hpp"

namespace app {

namespace {

using core::TextGrid;

CellStyle textColour(Rgb colour) { return {std::nullopt, colour}; }

// The two marks are independent: when the size column is the length column, its title is red on
// pale yellow. Without a measurement no title turns red.
CellStyle outlineTitleStyle(int column, std::optional<core::MeasurementType> measurement) {
  CellStyle style = textColour(Black);
  if (column == files::LengthColumn) style.background = PaleYellow;
  if (measurement && column == files::sizeColumn(*measurement)) style.text = Red;
  return style;
}

// The order matters: minus infinity in column 2 reddens the whole row, even where column 1 says
// overcorrected. Otherwise an overcorrected row turns blue in columns 1 and 2 only.
CellStyle resultsTableStyle(const TextGrid& grid, int row, int column) {
  if (grid.cell(row, 2) == MinusInfinityText) return textColour(Red);
  if ((column == 1 || column == 2) && grid.cell(row, 1) == OverText) return textColour(Blue);
  return textColour(Black);
}

// Black text, red in a row whose marker column holds the marker.
CellStyle markedRowStyle(const TextGrid& grid, int row, int markerColumn, const char* marker) {
  return textColour(grid.cell(row, markerColumn) == marker ? Red : Black);
}

// An index outside the list gives an empty hint, so callers may pass any row or column of the
// grid.
template <size_t N>
std::string pick(const std::array<const char*, N>& hints, int index) {
  return index >= 0 && index < static_cast<int>(N) ? hints[static_cast<size_t>(index)] : "";
}

std::string resultsTableHint(const TextGrid& grid, int row, int column) {
  static constexpr std::array<const char*, 6> captions = {
      "Centre of size interval",
      "Ln(population density) of crystals per in this interval",
      "Lower error limit of Ln(population density)",
      "Upper error limit of Ln(population density)",
      "Number of crystals in this size interval per unit volume",
      "Volume percent of crystals in this size interval"};
  if (row == 0) return pick(captions, column);
  const std::string_view text = grid.cell(row, column);
  if (text == OverText) return "Overcorrected";
  if (text == MinusInfinityText) return "-Infinity - no crystals";
  if (text.empty()) return "Click right to copy";
  return "";
}

}  // namespace

CellStyle cellStyle(GridId id, const TextGrid& grid, int row, int column, std::optional<core::MeasurementType> measurement) {
  switch (id) {
    case GridId::Outlines1:
      return row == 0 ? outlineTitleStyle(column, measurement) : CellStyle{};
    case GridId::Dimensions:
      // Rows 2 and 3 are the dimensions that Calculate refuses to find empty.
      return column == 1 && (row == 2 || row == 3) ? CellStyle{PaleYellow, std::nullopt} : CellStyle{};
    case GridId::IntervalTable:
      return row > 0 && column == CorrectionColumn && grid.cell(row, CorrectionColumn).starts_with('1') ? CellStyle{Red, std::nullopt} : CellStyle{};
    case GridId::ResultsTable:
      return row > 0 ? resultsTableStyle(grid, row, column) : CellStyle{};
    case GridId::DensityTable:
      // The marker is compared as text, not as a number: "0" matches, "0.0" does not.
      return row > 0 ? markedRowStyle(grid, row, 2, "0") : CellStyle{};
    case GridId::FractalTable:
      return row > 0 ? markedRowStyle(grid, row, 3, "-Inf") : CellStyle{};
    default:
      return {};
  }
}

std::string cellHint(GridId id, const TextGrid& grid, int row, int column) {
  switch (id) {
    case GridId::Outlines1:
      return row == 0 && column > 0 ? "Sort " + std::string(grid.cell(0, column)) : "";
    case GridId::IntervalTable: {
      static constexpr std::array<const char*, 6> hints = {
          "", "Upper limit of size interval", "Number of crystals in dataset 1 in this interval",
          "Number of crystals in dataset 2 in this interval", "Correction factor. If high then uncheck & all higher",
          "Select intervals to be calculated & plotted"};
      return row == 0 ? pick(hints, column) : "";
    }
    case GridId::ResultsTable:
      return resultsTableHint(grid, row, column);
    case GridId::SummaryTable: {
      static constexpr std::array<const char*, 5> hints = {
          "Volume of crystals from total intersection area", "Total number of crystals per unit volume",
          "Estimate of volume and one sigma error - use to check data", "Estimate of mean size and one sigma error",
          "Minimum and maximum values of characteristic length (CL)"};
      // The hint goes by row here, so every cell of a row shows the same one, row 0 included.
      return pick(hints, row);
    }
    case GridId::RegressionTable: {
      static constexpr std::array<const char*, 4> hints = {
          "Weighted regression intercept and one sigma error", "Weighted regression slope and one sigma error",
          "Weighted regression volume and one sigma error", "If Q > 0.1 then goodness of fit is acceptable"};
      return pick(hints, row);
    }
    case GridId::OrientationSummary: {
      static constexpr std::array<const char*, 3> hints = {
          "Mean value of orientation(degrees)", "Ratio = 1.0 for massive rocks and 0 for perfectly foliated rocks",
          "Alignment factor = 0 for massive rocks and 1 for perfectly foliated rocks"};
      return pick(hints, row);
    }
    case GridId::OrientationTable: {
      static constexpr std::array<const char*, 4> hints = {"Upper limit of angle interval", "Number of crystals in dataset 1",
                                                           "Number of crystals in dataset 2", "Total number of crystals"};
      return row == 0 ? pick(hints, column) : "";
    }
    case GridId::WidthLengthTable: {
      static constexpr std::array<const char*, 5> hints = {
          "Upper limit of width/length interval", "Number of crystals in interval", "Number of model slices in interval",
          "Crystals in interval, as a percentage of all crystals",
          "Model slices in interval, as a percentage of all model slices"};
      return row == 0 ? pick(hints, column) : "";
    }
    default:
      return "";
  }
}

// Only the first bar splits: "a|b|c" gives "a" and "b|c". Without a bar both parts are the whole
// hint.
HintParts splitHint(const std::string& hint) {
  size_t bar = hint.find('|');
  if (bar == std::string::npos) return {hint, hint};
  return {hint.substr(0, bar), hint.substr(bar + 1)};
}

namespace {

// A blank cell holds nothing (the lognormal table writes one space into its first row).
bool rowHolds(const TextGrid& grid, int row, int fromColumn) {
  for (int c = fromColumn; c < grid.columns(); ++c)
    if (!core::isBlank(grid.cell(row, c))) return true;
  return false;
}

// Returns the row after the last one holding anything, but never less than first. Blank rows in
// between stay: with rows 1, 2 and 4 filled the end is 5.
int endOfRows(const TextGrid& grid, int first) {
  int end = grid.rows();
  while (end > first && !rowHolds(grid, end - 1, 0)) --end;
  return end;
}

}  // namespace

RowSpan shownRows(GridId id, const TextGrid& grid, int firstDataRow) {
  switch (id) {
    case GridId::IntervalTable: {
      // The first empty limit ends the table, even if rows below it hold text.
      int end = 1;
      while (end < grid.rows() && !grid.empty(end, LimitColumn)) ++end;
      return {1, end};
    }
    // Row i of these is interval i of the interval table beside them.
    case GridId::ResultsTable:
    case GridId::DensityTable:
    case GridId::FractalTable:
      return {1, endOfRows(grid, 1)};
    // These start with a row that is never a result: the lower edge of the first class, or
    // the largest interval, which the lognormal page never plots.
    case GridId::LognormalTable:
    case GridId::OrientationTable:
    case GridId::WidthLengthTable: {
      // Column 0 is left out of this search because a class limit alone is no result: an
      // orientation row with just the limit 0 is skipped. If no row qualifies, first reaches the
      // row count and the span is empty.
      int first = 1;
      while (first < grid.rows() && !rowHolds(grid, first, 1)) ++first;
      return {first, endOfRows(grid, first)};
    }
    default:
      return {firstDataRow, grid.rows()};
  }
}

bool holdsCheckBox(GridId id, const TextGrid& grid, int row) {
  if (id != GridId::IntervalTable) return true;
  // An interval lies between its own upper limit and the next row's, so the last limit closes the
  // one above and has no box: limits in rows 1 to 5 give boxes in rows 1 to 4.
  return !grid.empty(row, LimitColumn) && !grid.empty(row + 1, LimitColumn);
}

}  // namespace app

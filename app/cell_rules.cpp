#include "app/cell_rules.hpp"

#include <array>

#include "core/intake.hpp"
#include "core/sample.hpp"

namespace app {

namespace {

using core::TextGrid;

CellStyle textColour(Rgb colour) { return {std::nullopt, colour}; }

CellStyle lengthsTitleStyle(int column, int measurement) {
  CellStyle style = textColour(Black);
  if (column == core::ColLength) style.background = PaleYellow;
  if (measurement >= 0 && measurement <= 4 &&
      column == core::sizeColumn(static_cast<core::MeasurementType>(measurement)))
    style.text = Red;
  return style;
}

CellStyle resultsGridStyle(const TextGrid& grid, int row, int column) {
  if (grid.cell(row, 2) == "-Infinity") return textColour(Red);
  if ((column == 1 || column == 2) && grid.cell(row, 1) == "Over") return textColour(Blue);
  return textColour(Black);
}

// Black text, red in a row whose marker column holds the marker.
CellStyle markedRowStyle(const TextGrid& grid, int row, int markerColumn, const char* marker) {
  return textColour(grid.cell(row, markerColumn) == marker ? Red : Black);
}

template <size_t N>
std::string pick(const std::array<const char*, N>& hints, int index) {
  return index >= 0 && index < static_cast<int>(N) ? hints[static_cast<size_t>(index)] : "";
}

std::string resultsGridHint(const TextGrid& grid, int row, int column) {
  static constexpr std::array<const char*, 6> captions = {
      "Centre of size interval",
      "Ln(population density) of crystals per in this interval",
      "Lower error limit of Ln(population density)",
      "Upper error limit of Ln(population density)",
      "Number of crystals in this size interval per unit volume",
      "Volume percent of crystals in this size interval"};
  if (row == 0) return pick(captions, column);
  const std::string& text = grid.cell(row, column);
  if (text == "Over") return "Overcorrected";
  if (text == "-Infinity") return "-Infinity - no crystals";
  if (text.empty()) return "Click right to copy";
  return "";
}

}  // namespace

CellStyle cellStyle(GridId id, const TextGrid& grid, int row, int column, int measurement) {
  switch (id) {
    case GridId::lengths:
      return row == 0 ? lengthsTitleStyle(column, measurement) : CellStyle{};
    case GridId::Model_Dim:
      return column == 1 && (row == 2 || row == 3) ? CellStyle{PaleYellow, std::nullopt} : CellStyle{};
    case GridId::CSDData:
      return row > 0 && column == 4 && grid.cell(row, 4).starts_with('1') ? CellStyle{Red, std::nullopt} : CellStyle{};
    case GridId::ResultsGrid:
      return row > 0 ? resultsGridStyle(grid, row, column) : CellStyle{};
    case GridId::PD_Table:
      return row > 0 ? markedRowStyle(grid, row, 2, "0") : CellStyle{};
    case GridId::fractal_res:
      return row > 0 ? markedRowStyle(grid, row, 3, "-Inf") : CellStyle{};
    default:
      return {};
  }
}

std::string cellHint(GridId id, const TextGrid& grid, int row, int column) {
  switch (id) {
    case GridId::lengths:
      return row == 0 && column > 0 ? "Sort " + grid.cell(0, column) : "";
    case GridId::CSDData: {
      static constexpr std::array<const char*, 6> hints = {
          "", "Upper limit of size interval", "Number of crystals in dataset 1 in this interval",
          "Number of crystals in dataset 2 in this interval", "Correction factor. If high then uncheck & all higher",
          "Select intervals to be calculated & plotted"};
      return row == 0 ? pick(hints, column) : "";
    }
    case GridId::ResultsGrid:
      return resultsGridHint(grid, row, column);
    case GridId::paramgrid: {
      static constexpr std::array<const char*, 5> hints = {
          "Volume of crystals from total intersection area", "Total number of crystals per unit volume",
          "Estimate of volume and one sigma error - use to check data", "Estimate of mean size and one sigma error",
          "Minimum and maximum values of characteristic length (CL)"};
      return pick(hints, row);
    }
    case GridId::regress_table: {
      static constexpr std::array<const char*, 4> hints = {
          "Weighted regression intercept and one sigma error", "Weighted regression slope and one sigma error",
          "Weighted regression volume and one sigma error", "If Q > 0.1 then goodness of fit is acceptable"};
      return pick(hints, row);
    }
    case GridId::orient_grid: {
      static constexpr std::array<const char*, 3> hints = {
          "Mean value of orientation(degrees)", "Ratio = 1.0 for massive rocks and 0 for perfectly foliated rocks",
          "Alignment factor = 0 for massive rocks and 1 for perfectly foliated rocks"};
      return pick(hints, row);
    }
    case GridId::orient_table: {
      static constexpr std::array<const char*, 4> hints = {"Upper limit of angle interval", "Number of crystals in dataset 1",
                                                           "Number of crystals in dataset 2", "Total number of crystals"};
      return row == 0 ? pick(hints, column) : "";
    }
    case GridId::wid_len_table: {
      static constexpr std::array<const char*, 3> hints = {"Upper limit of width/length interval",
                                                           "Number of crystals in interval",
                                                           "Number of model slices in interval"};
      return row == 0 ? pick(hints, column) : "";
    }
    default:
      return "";
  }
}

HintParts splitHint(const std::string& hint) {
  size_t bar = hint.find('|');
  if (bar == std::string::npos) return {hint, hint};
  return {hint.substr(0, bar), hint.substr(bar + 1)};
}

}  // namespace app

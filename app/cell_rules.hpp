#pragma once
// How the cells of the window's grids look and what their hints say: colours and hints
// that follow from the texts in the grid, so every view paints the same.
#include <cstdint>
#include <optional>
#include <string>

#include "core/text_grid.hpp"

namespace app {

struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb PaleYellow{255, 255, 200};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Black{0, 0, 0};

// The grids whose cells have rules of their own.
enum class GridId {
  lengths, lengths2, custom, freq_data, Model_Dim,
  CSDData, ResultsGrid, PD_Table, paramgrid, regress_table, cdf_res, fractal_res,
  orient_grid, orient_table, wid_len_table, dist_grid
};

// Unset colours keep the grid's own.
struct CellStyle {
  std::optional<Rgb> background;
  std::optional<Rgb> text;
  bool operator==(const CellStyle&) const = default;
};

// measurement: the item index of Measurement (it decides the red title of lengths).
CellStyle cellStyle(GridId id, const core::TextGrid& grid, int row, int column, int measurement);

// The hint of a cell as stored (a leading "|" keeps it out of the tooltip); empty for none.
std::string cellHint(GridId id, const core::TextGrid& grid, int row, int column);

// A hint splits at its first "|": the short part is the tooltip, the long part the
// status-bar line (the whole hint when it has no "|").
struct HintParts {
  std::string tooltip;
  std::string statusLine;
};
HintParts splitHint(const std::string& hint);

}  // namespace app

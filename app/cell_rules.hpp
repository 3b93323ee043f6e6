#pragma once
// How the cells of the window's grids look and what their hints say: colours and hints
// that follow from the texts in the grid, so every view paints the same.
#include <cstdint>
#include <optional>
#include <string>

#include "core/sample.hpp"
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
  Outlines1, Outlines2, CustomLimits, FrequencyData, Dimensions,
  IntervalTable, ResultsTable, DensityTable, SummaryTable, RegressionTable, LognormalTable, FractalTable,
  OrientationSummary, OrientationTable, WidthLengthTable, SpatialTable
};

// Unset colours keep the grid's own.
struct CellStyle {
  std::optional<Rgb> background;
  std::optional<Rgb> text;
  bool operator==(const CellStyle&) const = default;
};

// measurement: the sample's measurement type, which marks the title of the column that
// holds the intersection size in the first data set's grid.
CellStyle cellStyle(GridId id, const core::TextGrid& grid, int row, int column,
                    std::optional<core::MeasurementType> measurement);

// The grid rows a view shows, from first to one before end. A result table shows the rows
// that hold results: it ends after the last row that holds any text, and the tables whose
// first row is never a result (the lognormal, orientation and width/length tables) start
// at the first row with a value beside its label. The interval table ends at its last
// size limit. Every other grid shows all its rows from firstDataRow (below the caption row,
// or 0 for a grid without one).
struct RowSpan {
  int first = 1, end = 1;
  bool operator==(const RowSpan&) const = default;
};
RowSpan shownRows(GridId id, const core::TextGrid& grid, int firstDataRow);

// Whether a row of a grid's check-box column holds a check box: in the interval table only
// the rows that hold a size interval (its limit and the next row's).
bool holdsCheckBox(GridId id, const core::TextGrid& grid, int row);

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

/*
 * Lays out the input grids of a new sample and resizes its outline grids; row 0 of an outline grid
 * holds captions, so data row n needs n + 1 grid rows.
 */
#include "files/sample_document.hpp"

namespace files {

SampleDocument::SampleDocument() { layOutInputGrids(); }

void growOutlineGrid(TextGrid& grid, int dataRows) {
  const int first = grid.rows();
  if (dataRows < first) return;
  // For 20002 data rows, a grid of 20002 rows grows to 20003 and only row 20002 gets a number.
  grid.resize(dataRows + 1);
  grid.numberRows(0, first);
}

void emptyOutlineGrid(TextGrid& grid) {
  if (grid.rows() > OutlineGridRows) grid.resize(OutlineGridRows);
  grid.clear(1, 1);
}

void SampleDocument::layOutInputGrids() {
  for (TextGrid* grid : {&outlines1, &outlines2}) {
    grid->setRow(0, {"", "Length", "Width", "Area", "Angle", "X-centre", "Y-centre", "Notes"});
    grid->numberRows(0);
  }
  dimensions.setRow(1, {"Short", "1.0"});
  dimensions.set(2, 0, "Inter");
  dimensions.set(3, 0, "Long");
  customLimits.set(0, 0, "Max size");
  frequencyData.setRow(0, {"Length Intervals", "Number / unit area"});
}

}  // namespace files

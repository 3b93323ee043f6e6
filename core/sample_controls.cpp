/*
 * Writes the fixed texts of the input grids at construction: captions in row 0 of the length
 * grids, running row numbers below them, and labels in the smaller grids.
 */
#include "core/sample_controls.hpp"

namespace core {

SampleControls::SampleControls() { layOutInputGrids(); }

void SampleControls::layOutInputGrids() {
  for (TextGrid* grid : {&lengths, &lengths2}) {
    grid->setRow(0, {"", "Length", "Width", "Area", "Angle", "X-centre", "Y-centre", "Notes"});
    for (int r = 1; r < grid->rows(); ++r) grid->set(r, 0, std::to_string(r));
  }
  Model_Dim.setRow(1, {"Short", "1.0"});
  Model_Dim.set(2, 0, "Inter");
  Model_Dim.set(3, 0, "Long");
  custom.set(0, 0, "Max size");
  freq_data.setRow(0, {"Length Intervals", "Number / unit area"});
}

}  // namespace core

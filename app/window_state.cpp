/*
 * Writes the fixed texts of the result tables as soon as a WindowState is constructed: headings go
 * into row 0, row labels into column 0, and the remaining cells are left for results.
 */
#include "app/window_state.hpp"

namespace app {

WindowState::WindowState() { layOutResultGrids(); }

void WindowState::layOutResultGrids() {
  CSDData.setRow(0, {"N", "Size Inter", "DS 1", "DS 2", "Corr Fact", "Select"});
  // Row 0 holds the headings, so interval r sits in grid row r and its number can serve as row
  // index.
  for (int r = 1; r <= 50; ++r) CSDData.set(r, 0, std::to_string(r));
  // Column 5 is the one headed "Select"; every interval starts at "0".
  for (int r = 1; r <= 50; ++r) CSDData.set(r, 5, "0");
  ResultsGrid.setRow(0, {"Mid Inter", "ln(pop den)", "ln(min PD)", "ln(max PD)", "Cry Num", "Vol%"});
  PD_Table.setRow(0, {"Upper size", "Pop density", "Min PD", "Max PD"});
  const char* paramLabels[] = {"Vol from inter data (%)", "Total number from CSD", "Total vol (%) from CSD",
                               "Mean size from CSD", "Min CL, Max CL"};
  // The bound must equal the number of labels above, since a larger one would read past the array.
  for (int r = 0; r < 5; ++r) paramgrid.set(r, 0, paramLabels[r]);
  const char* regressLabels[] = {"Regression - intercept", "Regression - slope", "Regression volume (%)",
                                 "Goodness of fit (Q)"};
  for (int r = 0; r < 4; ++r) regress_table.set(r, 0, regressLabels[r]);
  cdf_res.setRow(0, {"ln (upper size limit)", "Cum %", "CDF"});
  fractal_res.setRow(0, {"ln (upper size )", "ln (n > size)", "Max", "Min"});
  orient_grid.set(0, 0, "Mean orient. (deg.)");
  orient_grid.set(1, 0, "Ratio orient. ellipse");
  orient_grid.set(2, 0, "Alignment factor");
  orient_table.setRow(0, {"Angle", "DS 1", "DS 2", "Total"});
  wid_len_table.setRow(0, {"W/L", "Sample", "Model"});
  dist_grid.setRow(0, {"  ", "DS 1", "DS 2", "Mean"});
  // These labels start at row 1 because row 0 of the same column belongs to the heading.
  dist_grid.set(1, 0, "Phase Abundance (%)");
  dist_grid.set(2, 0, "Big R - crystal distribution");
  dist_grid.set(3, 0, "Proximity - crystal distibution");
}

}  // namespace app

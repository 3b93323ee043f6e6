/*
 * Lays out the tables of the results page and empties the page again. A newly constructed view
 * already has its headings and row labels, and withoutResults builds on that: it starts from a new
 * view and copies the options across instead of clearing each table. Clearing the charts is a
 * separate step.
 */
#include "app/window_state.hpp"

namespace app {

ResultsView::ResultsView() { layOutTables(); }

void ResultsView::layOutTables() {
  intervalTable.setRow(0, {"N", "Size Inter", "DS 1", "DS 2", "Corr Fact", "Select"});
  // Row 0 holds the headings, so the row number is also the interval number shown.
  for (int r = 1; r <= IntervalRows; ++r) intervalTable.set(r, NumberColumn, std::to_string(r));
  for (int r = 1; r <= IntervalRows; ++r) intervalTable.set(r, SelectColumn, "0");
  resultsTable.setRow(0, {"Mid Inter", "ln(pop den)", "ln(min PD)", "ln(max PD)", "Cry Num", "Vol%"});
  densityTable.setRow(0, {"Upper size", "Pop density", "Min PD", "Max PD"});
  const char* summaryLabels[] = {"Vol from inter data (%)", "Total number from CSD", "Total vol (%) from CSD",
                                 "Mean size from CSD", "Min CL, Max CL"};
  // The bound repeats the number of labels above; change both together. The same holds for the
  // regression labels.
  for (int r = 0; r < 5; ++r) summaryTable.set(r, 0, summaryLabels[r]);
  const char* regressionLabels[] = {"Regression - intercept", "Regression - slope", "Regression volume (%)",
                                    "Goodness of fit (Q)"};
  for (int r = 0; r < 4; ++r) regressionTable.set(r, 0, regressionLabels[r]);
  lognormalTable.setRow(0, {"ln (upper size limit)", "Cum %", "CDF"});
  fractalTable.setRow(0, {"ln (upper size )", "ln (n > size)", "Max", "Min"});
  orientationSummary.set(0, 0, "Mean orient. (deg.)");
  orientationSummary.set(1, 0, "Ratio orient. ellipse");
  orientationSummary.set(2, 0, "Alignment factor");
  orientationTable.setRow(0, {"Angle", "DS 1", "DS 2", "Total"});
  widthLengthTable.setRow(0, {"W/L", "Sample", "Model", "Sample %", "Model %"});
  spatialTable.setRow(0, {"  ", "DS 1", "DS 2", "Mean"});
  spatialTable.set(1, 0, "Phase Abundance (%)");
  spatialTable.set(2, 0, "Big R - crystal distribution");
  spatialTable.set(3, 0, "Proximity - crystal distibution");
}

// Leaves this view untouched, so the caller must assign the returned one. An option added to the
// view must be copied here too, or a new sample sets it back to its default.
ResultsView ResultsView::withoutResults() const {
  ResultsView empty;
  empty.regressionShown = regressionShown;
  empty.smoothing = smoothing;
  empty.calculateProximity = calculateProximity;
  empty.shapeChartsShown = shapeChartsShown;
  empty.shapeFitShown = shapeFitShown;
  return empty;
}

void Charts::clearAll() {
  clear();
  // The list holds pointers so that the members themselves are emptied, not copies.
  for (core::LineSeries* series :
       {&modelWidthLength, &sampleWidthLength, &lengthAgainstRatio1, &lengthAgainstRatio2, &rose})
    series->clear();
  visible = false;
}

}  // namespace app

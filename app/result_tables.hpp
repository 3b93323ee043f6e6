#pragma once
// The tables of the "Results" page, formatted from the typed results: the interval table,
// the results and population-density tables, the summary, the regression and the tables
// of the lognormal and fractal charts.
#include "core/csd_charts.hpp"
#include "core/csd_results.hpp"
#include "core/regression.hpp"
#include "core/summary_parameters.hpp"
#include "core/text_grid.hpp"

namespace app {

using core::TextGrid;

// The markers of the results table.
inline constexpr const char* OverText = "Over";
inline constexpr const char* MinusInfinityText = "-Infinity";

// Empties every column of the interval table but the row numbers, the selection included.
void clearIntervalTable(TextGrid& intervalTable);
// The upper limits and the counts of each data set, as the intake made them.
void showIntervalCounts(const core::IntervalTable& table, bool secondDataSet, char decimalSeparator,
                        TextGrid& intervalTable);
// The "Select" boxes of rows 1..50.
void showSelection(const core::IntervalSelection& selection, TextGrid& intervalTable);
void showSelected(int row, bool selected, TextGrid& intervalTable);

// The results table, the correction factors of the interval table and the population
// densities.
void showIntervalResults(const core::CsdResults& results, char decimalSeparator, TextGrid& resultsTable,
                         TextGrid& intervalTable, TextGrid& densityTable);

// Rows 1 to 4 of the summary table.
void showSummary(const core::CsdSummary& summary, bool errorBounds, char decimalSeparator, TextGrid& summaryTable);

// The regression table; without a line its values are emptied.
void showRegression(const core::RegressionLine& line, double volumeFactor, char decimalSeparator,
                    TextGrid& regressionTable);

// The tables beside the lognormal and fractal charts.
void showChartTables(const core::CsdChartData& data, char decimalSeparator, TextGrid& lognormalTable,
                     TextGrid& fractalTable);

}  // namespace app

/*
 * Turns one finished run into text: aligned tables for a reader, and messages and warnings
 * prefixed with the file's name for an error stream. Tables pass through one of two filters, which
 * pick the row numbers to show, and then through a shared writer that pads the cells. Both public
 * functions only read the run, and both leave out its results when the exit code is Unusable.
 */
#include "cli/text_report.hpp"

#include <sstream>
#include <algorithm>
#include <vector>

#include "cli/command_line.hpp"

namespace cli {

namespace {

const char* kindName(app::MessageKind kind) {
  switch (kind) {
    case app::MessageKind::Error: return "Error";
    case app::MessageKind::Warning: return "Warning";
    case app::MessageKind::Question: return "Question";
    // Leaves the switch for the return below it, which also serves a value outside the listed
    // kinds.
    case app::MessageKind::Message: break;
  }
  return "Message";
}

// The rows as aligned columns.
void writeRows(std::ostream& out, const core::TextGrid& grid, const std::vector<int>& rowsShown) {
  // Widths come from the shown rows alone, so a long cell in a dropped row does not widen its
  // column.
  std::vector<size_t> widths(static_cast<size_t>(grid.columns()), 0);
  for (int r : rowsShown)
    for (int c = 0; c < grid.columns(); ++c) widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], grid.cell(r, c).size());
  for (int r : rowsShown) {
    // This blank and the one put before each cell indent the row by two. With widths 3 and 5, the
    // cells "ab" and "x" give "  ab   x".
    std::string line = " ";
    for (int c = 0; c < grid.columns(); ++c) {
      const std::string_view cell = grid.cell(r, c);
      ((line += ' ') += cell) += std::string(widths[static_cast<size_t>(c)] - cell.size(), ' ');
    }
    // Cuts the padding after the last filled cell. In a row of blanks the search returns npos, and
    // npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
}

// A table with its caption row and the rows whose key cell holds something.
void writeTable(std::ostream& out, const char* title, const core::TextGrid& grid, int keyColumn) {
  // Row 0, the caption row, is shown without a look at its key cell, so a count of 1 below means
  // that no data row was kept.
  std::vector<int> shown{0};
  for (int r = 1; r < grid.rows(); ++r)
    if (!grid.empty(r, keyColumn)) shown.push_back(r);
  out << title << ":\n";
  if (shown.size() == 1) {
    out << "  (empty)\n";
    return;
  }
  writeRows(out, grid, shown);
}

// A table of labelled values, one label a row.
void writeLabelled(std::ostream& out, const char* title, const core::TextGrid& grid) {
  std::vector<int> shown;
  for (int r = 0; r < grid.rows(); ++r) shown.push_back(r);
  out << title << ":\n";
  writeRows(out, grid, shown);
}

}  // namespace

void writeDiagnostics(std::ostream& err, const SampleRun& run) {
  for (const app::RecordedMessage& m : run.host.messages)
    err << run.file << ": " << kindName(m.kind) << ": " << m.text << '\n';
  if (run.exitCode == Unusable) return;
  for (const std::string& warning : run.window.results.warnings) err << run.file << ": Warning: " << warning << '\n';
}

void writeTextReport(std::ostream& out, const SampleRun& run) {
  const app::WindowState& w = run.window;
  out << "Sample file: " << run.file << '\n' << w.caption << '\n';
  // An unusable run gets only the file name and the caption, with no tables and no closing line.
  if (run.exitCode == Unusable) return;
  out << "DS 1: " << w.input.pointCount1.caption << ", DS 2: " << w.input.pointCount2.caption << '\n';
  out << "Correction method: " << core::correctionCaption(run.workbench.calculation().sample.correction) << '\n';
  if (!w.results.selectionScope.caption.empty()) out << w.results.selectionScope.caption << '\n';
  out << '\n';
  writeTable(out, "Intervals", w.results.intervalTable, 1);
  writeTable(out, "Results", w.results.resultsTable, 0);
  writeLabelled(out, "Summary parameters", w.results.summaryTable);
  writeLabelled(out, "Regression", w.results.regressionTable);
  const app::ResultsView& r = w.results;
  writeTable(out, "LogNormal", r.lognormalTable, 0);
  writeTable(out, "Fractal", r.fractalTable, 0);
  writeTable(out, "Histogram (population density)", r.densityTable, 0);
  writeTable(out, "Shape (inter. width / inter. length)", r.widthLengthTable, 1);
  // The fit is text of possibly several lines, split here so that each is indented like the table
  // rows; an empty text prints nothing.
  std::istringstream fits(r.shapeFit);
  for (std::string line; std::getline(fits, line);) out << "  " << line << '\n';
  writeLabelled(out, "Orientation", r.orientationSummary);
  writeTable(out, "Orientation classes", r.orientationTable, 1);
  writeLabelled(out, "Distribution", r.spatialTable);
  if (!w.results.warnings.empty()) {
    out << "Warnings:\n";
    for (const std::string& warning : w.results.warnings) out << "  " << warning << '\n';
  }
  // Stands for every outcome other than the two tested below.
  const char* ending = "Calculate stopped.";
  if (run.outcome == app::CalculationOutcome::Completed) ending = "Calculate ran to its end.";
  if (run.outcome == app::CalculationOutcome::Partial) ending = "Calculate ran to its end on part of the data.";
  out << ending << "\n\n";
}

}  // namespace cli

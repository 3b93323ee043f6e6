#include "app/printed_report.hpp"

#include <algorithm>

#include "app/record/out_of_date.hpp"
#include "app/report_table_fit.hpp"
#include "core/number_text.hpp"
#include "core/sample.hpp"
#include "granostereo/version.hpp"

namespace app {

namespace {

std::string fabricCaption(core::FabricType fabric) {
  static const char* const captions[] = {"Massive", "Lineated", "Foliated"};
  return captions[static_cast<int>(fabric)];
}

std::string orientationCaption(core::SectionOrientation orientation) {
  return orientation == core::SectionOrientation::Parallel ? "Parallel" : "Normal";
}

int roundInt(double v) { return static_cast<int>(core::roundHalfEven(v)); }

struct ResultTable {
  const TextGrid* grid = nullptr;
  int lastColumn = -1;
};

// The result table printed beside the interval table: the one of the active chart page.
ResultTable tableOfPage(const WindowState& w) {
  switch (w.resultPage) {
    case ResultPage::ClassicCsd:
      return {&w.results.resultsTable, 5};
    case ResultPage::LogNormal:
      return {&w.results.lognormalTable, 2};
    case ResultPage::Fractal:
      return {&w.results.fractalTable, 3};
    case ResultPage::Histogram:
      return {&w.results.densityTable, 3};
    default:
      return {};
  }
}

}  // namespace

bool readyToPrintReport(const CalculationState& calc, const WindowState& window, Host& host) {
  if (!calc.calculated() || !calc.inputs) {
    host.showMessage(MessageKind::Error, "Calculate Population density before printing");
    return false;
  }
  return mayUseResults(calc, window, host, "Print");
}

PrintedReport layOutReport(const WindowState& w, const CalculationState& calc, const ReportPage& page) {
  const char sep = w.sample.decimalSeparator;
  // Every input printed is the one the results were made from, whatever the form shows now.
  const CalculationInputs& in = *calc.inputs;
  const ResultsView& results = w.results;
  PrintedReport r;
  r.m = page.width / 13;
  r.h = roundInt(page.textHeight * 1.2);
  const int m = r.m, h = r.h;
  // Line n is at y = n * h of the first page. Lines below its end continue on further
  // pages from line 2, so that a long table or long notes are not cut off.
  const int linesPerPage = h > 0 ? page.height / h : 0;
  auto place = [&](int n) -> std::pair<int, int> {
    if (n < linesPerPage || linesPerPage < 4) return {0, n * h};
    const int beyond = n - linesPerPage, perPage = linesPerPage - 2;
    return {1 + beyond / perPage, (2 + beyond % perPage) * h};
  };
  // A text at column c (x = c * m) of line n; an empty text draws nothing.
  auto put = [&](const std::string& text, int c, int n, bool italic = false, int pointSize = 8) {
    if (text.empty()) return;
    auto [onPage, y] = place(n);
    r.texts.push_back({text, c * m, y, italic, pointSize, onPage});
  };

  // A title wider than the page starts at its left edge rather than before it.
  r.texts.push_back({w.caption, std::max(0, (page.width - page.textWidth(w.caption, 12)) / 2), 2 * h, false, 12});

  put("Model shape - " + dimensionsText(in.dimensions), 1, 31);
  put("Roundness = " + core::formatFixed(calc.roundnessFactor, 1, sep), 5, 31);
  const int s = m / 2, top = roundInt(30.8 * h), p = in.roundness;
  r.shape = {{7 * m, top, 7 * m + s, top + s / 2}, roundInt(s * p / 10.0), roundInt(p * s / 20.0)};
  if (!in.raw()) {
    put("Area = " + in.frequencyArea, 8, 31);
  } else if (calc.sample.dataSets[1].present) {
    put("Area Set 1 = " + in.measuredArea1, 8, 31);
    put("Area Set 2 = " + in.measuredArea2, 10, 31);
  } else {
    put("Area = " + in.measuredArea1, 8, 31);
  }

  put(in.measurement ? core::measurementCaption(*in.measurement) : "", 1, 32);
  if (in.fabric == core::FabricType::Massive) {
    put("Massive", 3, 32);
  } else {
    put(fabricCaption(in.fabric), 3, 32);
    put(orientationCaption(in.sectionOrientation) + " orientation", 5, 32);
    put("Quality = " + core::formatFixed(1 - calc.fabricWeakness, 1, sep), 7, 32);
  }
  // Reports of the default correction keep their long-standing lines; the other one is named.
  if (calc.sample.correction == core::CorrectionKind::FullKernel)
    put(std::string("Correction = ") + core::correctionCaption(calc.sample.correction), 9, 32);

  // The table: the interval table's columns 1 to 5 at columns 1 to 5, the result page's
  // from column 7, a title row and a row per interval.
  const ResultTable table = tableOfPage(w);
  const TextGrid& intervals = results.intervalTable;
  auto tableRow = [&](int row) {
    std::vector<std::pair<int, std::string>> cells;
    for (int c = LimitColumn; c <= CorrectionColumn; ++c) cells.emplace_back(c, intervals.cell(row, c));
    cells.emplace_back(SelectColumn, row == 0 ? intervals.cell(0, SelectColumn) : calc.selection[row] ? "Yes" : "No");
    for (int c = 0; c <= table.lastColumn; ++c) cells.emplace_back(c + 7, table.grid->cell(row, c));
    return cells;
  };
  int lastRow = 0;
  while (lastRow < IntervalRows && !intervals.empty(lastRow + 1, LimitColumn)) ++lastRow;
  std::vector<std::string> titles, cells;
  for (auto& cell : tableRow(0)) titles.push_back(cell.second);
  for (int row = 1; row <= lastRow; ++row)
    for (auto& cell : tableRow(row)) cells.push_back(cell.second);
  const TableFit fit = fitReportTable(titles, cells, m, page.textWidth);

  // A title on two lines starts on the empty line above the others.
  const std::vector<std::pair<int, std::string>> titleCells = tableRow(0);
  for (size_t k = 0; k < titleCells.size(); ++k) {
    const std::vector<std::string>& lines = fit.titleLines[k];
    for (size_t l = 0; l < lines.size(); ++l)
      put(lines[l], titleCells[k].first, 35 - static_cast<int>(lines.size() - l), false, fit.pointSize);
  }
  int line = 35;
  for (int row = 1; row <= lastRow; ++row, ++line) {
    const bool italic = !calc.selection[row];
    for (auto& [column, text] : tableRow(row)) put(text, column, line, italic, fit.pointSize);
  }

  put("Total", 1, line);
  put(std::to_string(calc.sample.dataSets[0].count), 2, line);
  if (calc.sample.dataSets[1].present) put(std::to_string(calc.sample.dataSets[1].count), 3, line);
  line += 2;

  if (results.regressionShown) {
    const TextGrid& t = results.regressionTable;
    auto text = [&t](int row, int column) { return std::string(t.cell(row, column)); };
    put("Weighted Regression: Intercept = " + text(0, 1) + " +/- " + text(0, 2) + "  Slope = " + text(1, 1) + "\u00B1" +
            text(1, 2),
        1, line);
    put("Volume = " + text(2, 1) + " +/- " + text(2, 2) + "  Goodness of fit = " + text(3, 1), 1, line + 1);
    line += 3;
  }
  for (const std::string& note : w.sample.notes) put(note, 1, line++);

  // Line 50, or the line after the last one when the table and notes reach it: the date is
  // never printed over them.
  put(std::string("Granostereolab ") + granostereo::ProgramVersion + ": " + page.date + "  " + page.time, 1, std::max(50, line));

  if (table.grid) {
    r.chartPage = w.resultPage;
    const int inset = (page.width - 4 * m) / 10;
    r.chartRect = {2 * m + inset, 5 * h, (page.width - 2 * m) - inset, 30 * h};
  }
  return r;
}

}  // namespace app

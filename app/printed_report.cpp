#include "app/printed_report.hpp"

#include <algorithm>

#include "app/length_unit.hpp"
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

// A unit in a power: "mm²".
std::string power(const std::string& unit, const char* exponent) { return unit + exponent; }

struct ResultTable {
  const TextGrid* grid = nullptr;
  int lastColumn = -1;
  std::vector<std::string> units;  // of each column's numbers, or empty
};

// The result table printed beside the interval table: the one of the active chart page,
// with the units of its columns.
ResultTable tableOfPage(const WindowState& w, const std::string& unit) {
  const std::string density = "n in " + power(unit, "\u207B\u2074");  // numbers per volume and per size
  const std::string perVolume = "n in " + power(unit, "\u207B\u00B3");
  switch (w.resultPage) {
    case ResultPage::ClassicCsd:
      return {&w.results.resultsTable, 5, {unit, density, density, density, power(unit, "\u207B\u00B3"), "%"}};
    case ResultPage::LogNormal:
      return {&w.results.lognormalTable, 2, {"size in " + unit, "%", ""}};
    case ResultPage::Fractal:
      return {&w.results.fractalTable, 3, {"size in " + unit, perVolume, perVolume, perVolume}};
    case ResultPage::Histogram: {
      const std::string d = power(unit, "\u207B\u2074");
      return {&w.results.densityTable, 3, {unit, d, d, d}};
    }
    default:
      return {};
  }
}

// A text broken at blanks into lines no wider than width; a word wider than that keeps a
// line of its own.
std::vector<std::string> wrapped(const std::string& text, int width, const TextWidth& textWidth) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t blank = text.find(' ', at);
    if (blank == std::string::npos) blank = text.size();
    const std::string word = text.substr(at, blank - at);
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && textWidth(longer, TablePointSize) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = blank + 1;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// The crystal's three faces at one scale, L x I, L x S and I x S, their corners rounded by
// the roundness (quarter ellipses of the whole face at 10), in the box given.
std::vector<RoundedRect> shapeFaces(const core::ShapeModel& shape, Rect box) {
  const double S = shape.S, I = shape.I, L = shape.L;
  const double faces[3][2] = {{L, I}, {L, S}, {I, S}};
  const int gap = (box.right - box.left) / 12;
  const double tallest = std::max({I, S, 1e-9});
  const double scale =
      std::min((box.right - box.left - 2.0 * gap) / std::max(L + L + I, 1e-9), (box.bottom - box.top) / tallest);
  std::vector<RoundedRect> drawn;
  int x = box.left;
  for (const auto& face : faces) {
    const int width = std::max(1, roundInt(face[0] * scale)), height = std::max(1, roundInt(face[1] * scale));
    const int top = box.top + (box.bottom - box.top - height) / 2;
    drawn.push_back({{x, top, x + width, top + height},
                     roundInt(width * shape.roundness / 10.0),
                     roundInt(height * shape.roundness / 10.0)});
    x += width + gap;
  }
  return drawn;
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
  // A unit the sample does not name is written L, and the report says what L is.
  const std::string unit = in.lengthUnit.value_or(ReportLengthUnit);
  const std::string area = power(unit, "\u00B2");
  const ResultsView& results = w.results;
  PrintedReport r;
  r.m = page.width / 13;
  r.h = roundInt(page.textHeight * 1.2);
  const int m = r.m, h = r.h;
  // Line n is at y = n * h of the first page. Lines below its end continue on further
  // pages from line 2, so that a long table, long warnings or long notes are not cut off.
  const int linesPerPage = h > 0 ? page.height / h : 0;
  auto place = [&](int n) -> std::pair<int, int> {
    if (n < linesPerPage || linesPerPage < 4) return {0, n * h};
    const int beyond = n - linesPerPage, perPage = linesPerPage - 2;
    return {1 + beyond / perPage, (2 + beyond % perPage) * h};
  };
  // A text at column c (x = c * m) of line n; an empty text draws nothing.
  auto put = [&](const std::string& text, double c, int n, bool italic = false, int pointSize = 8) {
    if (text.empty()) return;
    auto [onPage, y] = place(n);
    r.texts.push_back({text, roundInt(c * m), y, italic, pointSize, onPage});
  };
  // A paragraph over as many lines as the page's width needs; returns the line after it.
  auto paragraph = [&](const std::string& text, int n) {
    for (const std::string& l : wrapped(text, page.width - 2 * m, page.textWidth)) put(l, 1, n++);
    return n;
  };

  // A title wider than the page starts at its left edge rather than before it.
  r.texts.push_back({w.caption, std::max(0, (page.width - page.textWidth(w.caption, 12)) / 2), 2 * h, false, 12});

  // The inputs: the shape and its picture, the measurement and fabric, the areas, the
  // correction.
  put("Model shape - " + dimensionsText(in.dimensions), 1, 31);
  put("Roundness = " + std::to_string(in.roundness) + " (0 block to 10 ellipsoid)", 4.5, 31);
  r.shape =
      shapeFaces(calc.sample.shape, {roundInt(9.4 * m), roundInt(30.6 * h), roundInt(12.9 * m), roundInt(32.85 * h)});
  const char* const faceNames[] = {"L \u00D7 I", "L \u00D7 S", "I \u00D7 S"};
  for (size_t k = 0; k < r.shape.size(); ++k) {
    const Rect& face = r.shape[k].rect;
    const int x = (face.left + face.right - page.textWidth(faceNames[k], 6)) / 2;
    r.texts.push_back({faceNames[k], std::max(0, x), roundInt(32.95 * h), false, 6, 0});
  }
  put(in.measurement ? core::measurementCaption(*in.measurement) : "", 1, 32);
  if (in.fabric == core::FabricType::Massive) {
    put("Massive", 3, 32);
  } else {
    put(fabricCaption(in.fabric), 3, 32);
    put(orientationCaption(in.sectionOrientation) + " orientation", 4.5, 32);
    put("Quality = " + core::formatFixed(1 - calc.fabricWeakness, 1, sep), 6.5, 32);
  }
  if (!in.raw()) {
    put("Area = " + in.frequencyArea + " " + area, 1, 33);
  } else if (calc.sample.dataSets[1].present) {
    put("Area Set 1 = " + in.measuredArea1 + " " + area, 1, 33);
    put("Area Set 2 = " + in.measuredArea2 + " " + area, 4.5, 33);
  } else {
    put("Area = " + in.measuredArea1 + " " + area, 1, 33);
  }
  std::string corrections = std::string("Correction = ") + core::correctionCaption(calc.sample.correction);
  if (in.vesiclePercent != "0" && !in.vesiclePercent.empty()) corrections += ", vesicles " + in.vesiclePercent + " %";
  if (in.correctToPhaseAbundance) corrections += ", to a phase abundance of " + in.phaseAbundance + " %";
  put(corrections, 1, 34);
  if (!in.lengthUnit) put("L: the length unit of the outlines, which the sample does not name", 6.5, 34);

  // The table: the interval table's columns 1 to 5 at columns 1 to 5, the result page's
  // from column 7, a title row, a row of the columns' units and a row per interval.
  const ResultTable table = tableOfPage(w, unit);
  const TextGrid& intervals = results.intervalTable;
  auto tableRow = [&](int row) {
    std::vector<std::pair<int, std::string>> cells;
    for (int c = LimitColumn; c <= CorrectionColumn; ++c) cells.emplace_back(c, intervals.cell(row, c));
    cells.emplace_back(SelectColumn, row == 0 ? intervals.cell(0, SelectColumn) : calc.selection[row] ? "Yes" : "No");
    for (int c = 0; c <= table.lastColumn; ++c) cells.emplace_back(c + 7, table.grid->cell(row, c));
    return cells;
  };
  std::vector<std::pair<int, std::string>> units{{LimitColumn, unit}};
  for (int c = 0; c <= table.lastColumn; ++c) units.emplace_back(c + 7, table.units[static_cast<size_t>(c)]);
  int lastRow = 0;
  while (lastRow < IntervalRows && !intervals.empty(lastRow + 1, LimitColumn)) ++lastRow;
  std::vector<std::string> titles, cells;
  for (auto& cell : tableRow(0)) titles.push_back(cell.second);
  for (auto& cell : units) cells.push_back(cell.second);
  for (int row = 1; row <= lastRow; ++row)
    for (auto& cell : tableRow(row)) cells.push_back(cell.second);
  const TableFit fit = fitReportTable(titles, cells, m, page.textWidth);

  // The titles end on the line above the units; one on two lines starts a line higher.
  const int unitsLine = 37;
  const std::vector<std::pair<int, std::string>> titleCells = tableRow(0);
  for (size_t k = 0; k < titleCells.size(); ++k) {
    const std::vector<std::string>& lines = fit.titleLines[k];
    for (size_t l = 0; l < lines.size(); ++l)
      put(lines[l], titleCells[k].first, unitsLine - static_cast<int>(lines.size() - l), false, fit.pointSize);
  }
  for (auto& [column, text] : units) put(text, column, unitsLine, false, fit.pointSize);
  int line = unitsLine + 1;
  for (int row = 1; row <= lastRow; ++row, ++line) {
    const bool italic = !calc.selection[row];
    for (auto& [column, text] : tableRow(row)) put(text, column, line, italic, fit.pointSize);
  }

  put("Total", 1, line);
  put(std::to_string(calc.sample.dataSets[0].count), 2, line);
  if (calc.sample.dataSets[1].present) put(std::to_string(calc.sample.dataSets[1].count), 3, line);
  line += 2;

  // The totals as the summary table shows them, with their units.
  auto sum = [&results](int row, int column) { return std::string(results.summaryTable.cell(row, column)); };
  auto withError = [&sum](int row) { return sum(row, 1) + (sum(row, 2).empty() ? "" : " \u00B1 " + sum(row, 2)); };
  if (!sum(0, 1).empty()) put("Vol from inter data = " + sum(0, 1) + " %", 1, line);
  if (!sum(2, 1).empty()) put("Total vol from CSD = " + withError(2) + " %", 4.5, line);
  if (!sum(1, 1).empty()) put("Total number from CSD = " + sum(1, 1) + " " + power(unit, "\u207B\u00B3"), 8.5, line);
  ++line;
  if (!sum(3, 1).empty()) put("Mean size from CSD = " + withError(3) + " " + unit, 1, line);
  if (!sum(4, 1).empty()) put("Min CL, Max CL = " + sum(4, 1) + ", " + sum(4, 2) + " " + unit, 4.5, line);
  line += 2;

  if (results.regressionShown) {
    const TextGrid& t = results.regressionTable;
    auto text = [&t](int row, int column) { return std::string(t.cell(row, column)); };
    put("Weighted Regression: Intercept = " + text(0, 1) + " \u00B1 " + text(0, 2) + "  Slope = " + text(1, 1) +
            " \u00B1 " + text(1, 2) + " " + power(unit, "\u207B\u00B9"),
        1, line);
    put("Volume = " + text(2, 1) + " \u00B1 " + text(2, 2) + " %  Goodness of fit = " + text(3, 1), 1, line + 1);
    line += 3;
  }
  if (!results.warnings.empty()) {
    put("Warnings", 1, line++);
    for (const std::string& warning : results.warnings) line = paragraph("\u2022 " + warning, line);
    ++line;
  }
  for (const std::string& note : w.sample.notes) line = paragraph(note, line);

  // Line 50, or the line after the last one when the table and notes reach it: the date is
  // never printed over them.
  put(std::string("Granostereolab ") + granostereo::ProgramVersion + ": " + page.date + "  " + page.time, 1,
      std::max(50, line));

  // A page the report runs on to says whose it is.
  int pages = 0;
  for (const PrintedText& t : r.texts) pages = std::max(pages, t.page + 1);
  for (int onPage = 1; onPage < pages; ++onPage)
    r.texts.push_back(
        {w.caption + ", page " + std::to_string(onPage + 1) + " of " + std::to_string(pages), m, 0, false, 8, onPage});

  if (table.grid) {
    r.chartPage = w.resultPage;
    const int inset = (page.width - 4 * m) / 10;
    r.chartRect = {2 * m + inset, 5 * h, (page.width - 2 * m) - inset, 30 * h};
  }
  return r;
}

}  // namespace app

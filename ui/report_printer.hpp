#pragma once
// Prints the report of a sample and the outline pictures on a chosen printer.
#include <functional>

#include <QFont>

#include "app/calculation_state.hpp"
#include "app/printed_report.hpp"
#include "app/window_state.hpp"

class QCustomPlot;
class QPrinter;

namespace ui {

// The chart of a result page, or none.
using ChartOfPage = std::function<QCustomPlot*(app::ResultPage page)>;

// The report's font at a size in points.
QFont reportFont(int pointSize);
// The page of the report on that printer, with the width of texts in the report's font.
app::ReportPage reportPage(const QPrinter& printer);

// The one-page report; the printer's document ends also when drawing fails.
void printReport(QPrinter& printer, const app::WindowState& w, const app::CalculationState& calc,
                 const ChartOfPage& chartOfPage);

// The outline pictures, a page for each data set with positions.
void printPictures(QPrinter& printer, const app::WindowState& w, const app::CalculationState& calc);

}  // namespace ui

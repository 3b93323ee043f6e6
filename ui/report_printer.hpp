#pragma once
// Prints the report of a sample and the outline pictures on a chosen printer.
#include <functional>

#include "app/calculation_state.hpp"
#include "app/window_state.hpp"

class QCustomPlot;
class QPrinter;

namespace ui {

// The chart of a result page, or none.
using ChartOfPage = std::function<QCustomPlot*(app::ResultPage page)>;

// The one-page report; the printer's document ends also when drawing fails.
void printReport(QPrinter& printer, const app::WindowState& w, const app::CalculationState& calc,
                 const ChartOfPage& chartOfPage);

// The outline pictures, a page for each data set with positions.
void printPictures(QPrinter& printer, const app::WindowState& w, const app::CalculationState& calc);

}  // namespace ui

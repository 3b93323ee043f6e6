#pragma once
// Charts out of the window: into a rectangle of a printed page, on a page of their own,
// onto the clipboard and into PDF, SVG and PNG files.
#include <QString>
#include <functional>
#include <string>

#include "ui/dispatch.hpp"

class QCPPainter;
class QCustomPlot;
class QPrinter;
class QRect;

namespace ui {

// The chart as the screen shows it, laid out anew for the rectangle's size.
void drawChart(QCPPainter& painter, QCustomPlot& chart, const QRect& rect);

// The chart in the square from (k, k) to (9k, 9k) of a page W wide, k = round(W * 0.1).
void printChart(QPrinter& printer, QCustomPlot& chart);

// A vector picture of the chart at its size on the screen.
void copyChart(QCustomPlot& chart);

// Saves the chart at its size on the screen as the file name's ending says: ".pdf", ".svg"
// or ".png". False when the file could not be written.
bool saveChart(QCustomPlot& chart, const QString& path);

// The sample a chart belongs to: its file's path, empty before it has one.
using SampleFileOf = std::function<std::string()>;

// The chart's commands "Print Graph", "Copy Graph", "Save Graph...", on its context menu and
// on a small menu button in its top-right corner, so that they are found without a
// right-click. "Save Graph..." suggests the sample's name and the chart's (chartName, such
// as "classic-csd") in the sample's folder. The commands run through run, which reports
// what fails.
void addChartMenu(QCustomPlot* chart, const QString& chartName, SampleFileOf sampleFile, const Dispatch& run);

}  // namespace ui

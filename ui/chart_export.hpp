#pragma once
// Charts out of the window: into a rectangle of a printed page, on a page of their own,
// onto the clipboard, and as figures for print into PDF, SVG and PNG files.
#include <QString>
#include <functional>
#include <string>

#include "app/figure.hpp"
#include "ui/dispatch.hpp"

class QCPPainter;
class QCustomPlot;
class QPrinter;
class QRect;
class QWidget;

namespace ui {

// The chart as the screen shows it, laid out anew for the rectangle's size.
void drawChart(QCPPainter& painter, QCustomPlot& chart, const QRect& rect);

// The chart in the square from (k, k) to (9k, 9k) of a page W wide, k = round(W * 0.1).
void printChart(QPrinter& printer, QCustomPlot& chart);

// A vector picture of the chart at its size on the screen.
void copyChart(QCustomPlot& chart);

// "Save Graph...": asks for a file, offering suggestedPath, and saves the figure there in the
// style for print, as a PDF, SVG or PNG file as the name ends; a box says when it could not
// be written.
void saveGraph(QWidget* parent, const app::Figure& figure, const QString& suggestedPath);

// The figure for print of what a chart shows, made when it is saved.
using FigureSource = std::function<app::Figure()>;

// The file "Save Graph..." suggests, asked for when it is chosen: the sample may have been
// saved under a name since the chart was made.
using SuggestedGraphFile = std::function<std::string()>;

// Whether the chart may go ("Print", "Copy", "Save"): asked first by each command, so that
// a chart of results older than the form does not leave without a word.
using MayUseChart = std::function<bool(const std::string& action)>;

// The chart's commands "Print Graph", "Copy Graph", "Save Graph...", on its context menu and
// on a small menu button in its top-right corner, so that they are found without a
// right-click. The commands run through run, which reports what fails.
void addChartMenu(QCustomPlot* chart, const Dispatch& run, FigureSource figure, SuggestedGraphFile suggestedFile,
                  MayUseChart mayUse = {});

}  // namespace ui

#pragma once
// A figure drawn in the style of print: white, framed, no grid, the text at the style's
// point size, tick labels with true minus signs, each sample in a colour and marker of its
// own, and the legend below the plot.
#include <qcustomplot.h>

#include "app/figure.hpp"
#include "figures/figure_style.hpp"

namespace figures {

// Fills an empty chart with the figure.
void drawFigure(QCustomPlot& plot, const app::Figure& figure, const FigureStyle& style);

// The figure's size in the chart's pixels (of its logical dots per inch): the style's
// width, and the height of the plot and the legend below it.
QSize figureSize(QCustomPlot& plot, const app::Figure& figure, const FigureStyle& style);

}  // namespace figures

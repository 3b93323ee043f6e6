#pragma once
// The scale of a rose diagram: a dotted circle at each count, labelled with it above the
// centre, the outermost "N outlines", so that the petals' lengths read as numbers of
// outlines in the window and in a saved figure alike.
#include <vector>

#include <qcustomplot.h>

namespace figures {

// The items it adds to the plot, for a caller that redraws the scale to remove.
std::vector<QCPAbstractItem*> addRoseScale(QCustomPlot& plot, const std::vector<double>& counts, const QPen& pen,
                                           const QFont& font);

}  // namespace figures

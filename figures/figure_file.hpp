#pragma once
// A figure written to a file at its size in print: PDF and SVG with their text as text,
// PNG at the style's dots per inch.
#include <QString>

#include "app/figure.hpp"
#include "figures/figure_style.hpp"

namespace figures {

// Writes the figure as the path's ending says: ".pdf", ".svg" or ".png". False when the
// ending is another or the file could not be written.
bool saveFigure(const app::Figure& figure, const FigureStyle& style, const QString& path);

}  // namespace figures

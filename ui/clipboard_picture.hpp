#pragma once
// Pictures for other programs: an SVG drawing, put on the clipboard with a PNG beside it
// for the programs that take no SVG.
#include <QByteArray>
#include <QSize>
#include <functional>

class QCPPainter;

namespace ui {

using PictureDrawing = std::function<void(QCPPainter&)>;

// An SVG picture of the given size in pixels; widthMm, when given, is the width it asks to
// be shown at.
QByteArray svgPicture(QSize size, const PictureDrawing& draw, double widthMm = 0);

void copyPicture(QSize size, const PictureDrawing& draw, double widthMm = 0);

}  // namespace ui

/*
 * Renders one drawing function into an SVG byte array and, for the clipboard, into a bitmap as
 * well, so the function is called twice per copy and must give the same picture both times.
 */
#include "ui/clipboard_picture.hpp"

#include <qcustomplot.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSvgGenerator>

namespace ui {

QByteArray svgPicture(QSize size, const PictureDrawing& draw, double widthMm) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle("Granostereolab");
  // A picture 600 pixels wide meant for 150 mm gets 600 * 25.4 / 150 = 101.6, rounded to 102 dots
  // per inch.
  if (widthMm > 0) svg.setResolution(qMax(1, qRound(size.width() * 25.4 / widthMm)));
  QCPPainter painter(&svg);
  painter.setMode(QCPPainter::pmVectorized);
  draw(painter);
  // The generator completes the document when painting ends, so the buffer is read only after
  // this.
  painter.end();
  return buffer.data();
}

void copyPicture(QSize size, const PictureDrawing& draw, double widthMm) {
  auto* data = new QMimeData;
  data->setData("image/svg+xml", svgPicture(size, draw, widthMm));
  // Twice as many pixels, so that the picture stays sharp when it is enlarged.
  QImage image(size * 2, QImage::Format_ARGB32);
  // With this ratio the painter still works in the original size's coordinates, so draw needs no
  // scaling of its own.
  image.setDevicePixelRatio(2);
  image.fill(Qt::white);
  QCPPainter painter(&image);
  draw(painter);
  painter.end();
  data->setImageData(image);
  // The clipboard takes ownership of data.
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace ui

/*
 * Draws the program's SVG picture at the wanted pixel size and bundles six such drawings into one
 * icon.
 */
#include "ui/program_icon.hpp"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui {

QImage programIconImage(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels until it is filled.
  image.fill(Qt::transparent);
  QSvgRenderer picture(QStringLiteral(":/icons/org.granostereolab.Granostereolab.svg"));
  QPainter painter(&image);
  picture.render(&painter);
  return image;
}

QIcon programIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(programIconImage(side)));
  return icon;
}

}  // namespace ui

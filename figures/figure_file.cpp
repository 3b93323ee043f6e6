/*
 * Lays a figure out once on an off-screen chart and replays that chart onto the device the path's
 * ending selects. The chart's logical pixels are the common unit: the vector devices take over its
 * resolution, and the raster one scales the painter instead. The chart has to be drawn before its
 * size is asked for, because the size includes the legend.
 */
#include "figures/figure_file.hpp"

#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "figures/figure_plot.hpp"

namespace figures {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Draws the chart at its size in pixels onto the device. Every device is given the chart's
// dots per inch: the chart measures its text by them when it lays itself out.
bool drawOn(QPaintDevice& device, QCustomPlot& plot, QSize size, double scale = 1) {
  QCPPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setMode(QCPPainter::pmVectorized);
  painter.scale(scale, scale);
  plot.toPainter(&painter, size.width(), size.height());
  return painter.end();
}

bool savePdf(QCustomPlot& plot, QSize size, const FigureStyle& style, const QString& path) {
  QPdfWriter pdf(path);
  pdf.setResolution(plot.logicalDpiX());
  pdf.setCreator("Granostereolab");
  const double heightMm = size.height() * MillimetresPerInch / plot.logicalDpiY();
  // ExactMatch keeps Qt from swapping the page for a standard size that is nearly equal.
  pdf.setPageSize(QPageSize(QSizeF(style.widthMm, heightMm), QPageSize::Millimeter, {}, QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  return drawOn(pdf, plot, size);
}

bool saveSvg(QCustomPlot& plot, QSize size, const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setResolution(plot.logicalDpiX());
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle("Granostereolab");
  return drawOn(svg, plot, size);
}

bool savePng(QCustomPlot& plot, QSize size, const FigureStyle& style, const QString& path) {
  // At 96 dots per inch and a style of 600 the scale is 6.25, so 321 chart pixels become 2006 in
  // the image.
  const double scale = static_cast<double>(style.dpi) / plot.logicalDpiX();
  QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  const auto dotsPerMetre = [](double dpi) { return qRound(dpi / MillimetresPerInch * 1000); };
  // While drawing, the image claims the chart's own resolution. Text sized in points would
  // otherwise grow twice, once by the resolution and once by the painter's scale.
  image.setDotsPerMeterX(dotsPerMetre(plot.logicalDpiX()));
  image.setDotsPerMeterY(dotsPerMetre(plot.logicalDpiY()));
  if (!drawOn(image, plot, size, scale)) return false;
  // The file tells its size in print.
  image.setDotsPerMeterX(dotsPerMetre(style.dpi));
  image.setDotsPerMeterY(dotsPerMetre(style.dpi));
  return image.save(path, "PNG");
}

}  // namespace

bool saveFigure(const app::Figure& figure, const FigureStyle& style, const QString& path) {
  QCustomPlot plot;
  drawFigure(plot, figure, style);
  const QSize size = figureSize(plot, figure, style);
  const QString ending = QFileInfo(path).suffix().toLower();
  if (ending == "pdf") return savePdf(plot, size, style, path);
  if (ending == "svg") return saveSvg(plot, size, path);
  if (ending == "png") return savePng(plot, size, style, path);
  return false;
}

}  // namespace figures

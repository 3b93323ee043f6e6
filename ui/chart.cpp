/*
 * Draws the result series as parametric curves on a plot that does not react to dragging or
 * zooming. A caller first adds curves with addLine, then fills them with show, and calls fitAxes
 * last, since the ranges come from the data already in the curves. The lognormal variant reserves
 * room beside the vertical axis and paints its labels there after the plot itself.
 */
#include "ui/chart.hpp"

#include "app/chart_points.hpp"

namespace ui {

namespace {

const QColor Cream(255, 251, 240);

}  // namespace

Chart::Chart(const QString& verticalTitle, const QString& horizontalTitle, QWidget* parent) : QCustomPlot(parent) {
  setBackground(Qt::white);
  axisRect()->setBackground(Cream);
  yAxis->setLabel(verticalTitle);
  xAxis->setLabel(horizontalTitle);
  setInteractions({});
  setMinimumSize(160, 120);
}

QCPCurve* Chart::addLine(const QColor& colour, Points points, const QString& name) {
  // The curve registers itself with the plot of these axes, which owns and deletes it; the
  // returned pointer is for filling it later.
  auto* curve = new QCPCurve(xAxis, yAxis);
  curve->setPen(QPen(colour, 1.5));
  curve->setName(name);
  switch (points) {
    case Points::None:
      break;
    case Points::RedCircles:
      curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::red, 1.5), QBrush(Qt::red), 6));
      break;
    case Points::Circles:
      curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour, 1.5), QBrush(colour), 5));
      break;
    case Points::Crosses:
      curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, QPen(colour, 1.5), Qt::NoBrush, 7));
      curve->setLineStyle(QCPCurve::lsNone);
      break;
  }
  return curve;
}

void Chart::show(QCPCurve* curve, const core::LineSeries& series) {
  // The point's index serves as the curve parameter, so points are joined in series order even
  // where x runs backwards. It also makes t ascending, which the last argument of setData
  // promises.
  QVector<double> t, x, y;
  t.reserve(static_cast<qsizetype>(series.points.size()));
  for (size_t i = 0; i < series.points.size(); ++i) {
    t << static_cast<double>(i);
    x << series.points[i].x;
    y << series.points[i].y;
  }
  curve->setData(t, x, y, true);
}

void Chart::fitAxes(std::optional<double> lowerX, std::optional<double> lowerY) {
  rescaleAxes(true);
  for (auto [axis, lower] : {std::pair{xAxis, lowerX}, std::pair{yAxis, lowerY}}) {
    QCPRange r = axis->range();
    // Data from 0 to 10 gives a margin of 0.5 and an axis from -0.5 to 10.5; with a fixed lower
    // end of 0 it runs from 0 to 10.5.
    const double margin = r.size() > 0 ? r.size() * 0.05 : 0.5;
    axis->setRange(lower ? *lower : r.lower - margin, r.upper + margin);
  }
}

LognormalChart::LognormalChart(const QString& verticalTitle, const QString& horizontalTitle, QWidget* parent)
    : Chart(verticalTitle, horizontalTitle, parent) {
  // Room at the left edge for the probability labels.
  QFont font = this->font();
  // The size must match the one set in paintEvent, or the reserved width would not suit the
  // labels.
  font.setPointSize(8);
  yAxis->setPadding(QFontMetrics(font).horizontalAdvance("98%") + 6);
}

void LognormalChart::paintEvent(QPaintEvent* event) {
  QCustomPlot::paintEvent(event);
  QPainter painter(this);
  QFont font = painter.font();
  font.setPointSize(8);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const int ascent = painter.fontMetrics().ascent();
  for (const app::SigmaLabel& label : app::SigmaLabels) {
    // drawText wants the baseline, hence the added ascent: a sigma at pixel 100 gives top 94, and
    // with an ascent of 9 the text stands on 103.
    const int top = static_cast<int>(yAxis->coordToPixel(label.sigma)) - 6;
    painter.drawText(1, top + ascent, QString::fromLatin1(label.text));
  }
}

}  // namespace ui

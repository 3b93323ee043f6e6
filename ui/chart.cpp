/*
 * Sets up the plots of the result pages, fills their curves and fits their axes. A curve is made
 * with addLine and filled with show; fitAxes comes after that, because it takes its ranges from
 * the data. Filling and fitting do not draw, so replotWhenShown comes last. The lognormal chart
 * adds a right-hand axis that follows the left one.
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
  setMinimumSize(MinimumWidth, 200);
}

// The chart owns the new curve and deletes it; the pointer returned is for passing to show.
QCPCurve* Chart::addLine(const QColor& colour, Points points, const QString& name) {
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
      // Crosses stand alone, with no line joining them.
      curve->setLineStyle(QCPCurve::lsNone);
      break;
  }
  return curve;
}

void Chart::show(QCPCurve* curve, const core::LineSeries& series) {
  QVector<double> t, x, y;
  t.reserve(static_cast<qsizetype>(series.points.size()));
  for (size_t i = 0; i < series.points.size(); ++i) {
    // The curve parameter is the point's index. It always rises, so setData can be told that the
    // data are sorted, and the points are joined in series order even where x runs backwards.
    t << static_cast<double>(i);
    x << series.points[i].x;
    y << series.points[i].y;
  }
  curve->setData(t, x, y, true);
}

void Chart::replotWhenShown() {
  // Several changes while the chart is hidden leave one flag set, and showEvent answers them with
  // a single replot.
  replotPending_ = !isVisible();
  if (!replotPending_) replot(QCustomPlot::rpQueuedReplot);
}

void Chart::showEvent(QShowEvent* event) {
  QCustomPlot::showEvent(event);
  if (replotPending_) {
    replotPending_ = false;
    replot(QCustomPlot::rpQueuedReplot);
  }
}

void Chart::fitAxes(std::optional<double> lowerX, std::optional<double> lowerY) {
  rescaleAxes(true);
  for (auto [axis, lower] : {std::pair{xAxis, lowerX}, std::pair{yAxis, lowerY}}) {
    QCPRange r = axis->range();
    // A range from 0 to 10 becomes -0.5 to 10.5, or 0 to 10.5 when the lower end is fixed at 0: a
    // fixed end gets no margin.
    const double margin = r.size() > 0 ? r.size() * 0.05 : 0.5;
    axis->setRange(lower ? *lower : r.lower - margin, r.upper + margin);
  }
}

LognormalChart::LognormalChart(const QString& verticalTitle, const QString& horizontalTitle, QWidget* parent)
    : Chart(verticalTitle, horizontalTitle, parent) {
  // The probabilities are the tick labels of the right-hand axis, each at its tick, and
  // follow the left-hand axis when its range changes.
  auto ticker = QSharedPointer<QCPAxisTickerText>::create();
  for (const app::SigmaLabel& label : app::SigmaLabels)
    ticker->addTick(label.sigma, QString::fromLatin1(label.text).trimmed());
  yAxis2->setTicker(ticker);
  yAxis2->setVisible(true);
  yAxis2->setSubTicks(false);
  connect(yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), yAxis2,
          qOverload<const QCPRange&>(&QCPAxis::setRange));
}

// Not virtual: a call through a Chart pointer gets the plain fit without the sigma limits.
void LognormalChart::fitAxes() {
  Chart::fitAxes();
  // Never less than the five labelled probabilities, and every point inside the frame.
  const QCPRange fitted = yAxis->range();
  // Points from -1 to 4 are fitted to -1.25 to 4.25 and end as -3 to 4.25. The right-hand axis
  // follows through its rangeChanged connection.
  yAxis->setRange(std::min(fitted.lower, -SigmaRange), std::max(fitted.upper, SigmaRange));
}

}  // namespace ui

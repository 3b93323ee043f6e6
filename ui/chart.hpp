#pragma once
// A chart of the result pages: a cream plot area on white, axis titles, no zooming, and
// series drawn from the window state's chart data (a NaN point breaks a line).
#include <qcustomplot.h>

#include "core/series.hpp"

namespace ui {

class Chart : public QCustomPlot {
  Q_OBJECT

 public:
  Chart(const QString& verticalTitle, const QString& horizontalTitle, QWidget* parent = nullptr);

  // Room for the axes, their titles and a readable plot, at the window's smallest size too.
  static constexpr int MinimumWidth = 280;

  enum class Points { None, RedCircles, Circles, Crosses };
  // A polyline in the given colour; points drawn as asked.
  QCPCurve* addLine(const QColor& colour, Points points, const QString& name = {});
  static void show(QCPCurve* curve, const core::LineSeries& series);

  // Axis ranges from the shown data, with a margin; lowerX/lowerY fix the start of an axis.
  void fitAxes(std::optional<double> lowerX = {}, std::optional<double> lowerY = {});

  // Draws the chart anew when it is in sight, else as soon as it comes into sight: the
  // charts of the pages out of sight are not drawn at each change (a million points take
  // a second). Printing and export draw a chart of their own.
  void replotWhenShown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool replotPending_ = false;
};

// The lognormal chart has its probability labels on its right-hand axis, as part of the
// chart, so that they are printed and copied with it.
class LognormalChart : public Chart {
  Q_OBJECT

 public:
  LognormalChart(const QString& verticalTitle, const QString& horizontalTitle, QWidget* parent = nullptr);
  // The axes hold every point and at least -3 to 3 sigma.
  void fitAxes();

  static constexpr double SigmaRange = 3;
};

}  // namespace ui

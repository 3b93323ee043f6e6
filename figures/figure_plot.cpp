/*
 * Builds a styled chart in a fixed order: axes, series, ranges fitted to what the series hold, and
 * the legend last, when its entries are known. Line widths, tick lengths and paddings are given in
 * points of print and converted by one shared object, so they follow the chart's dots per inch.
 * The size is worked out separately afterwards, from the style's width and the finished legend.
 */
#include "figures/figure_plot.hpp"

#include <algorithm>

#include "app/chart_points.hpp"
#include "figures/minus_sign_ticker.hpp"
#include "figures/rose_scale.hpp"

namespace figures {

namespace {

// Colours told apart with every kind of colour vision (Okabe and Ito), black first.
const QColor SampleColours[] = {QColor(0, 0, 0),       QColor(0, 114, 178), QColor(213, 94, 0),  QColor(0, 158, 115),
                                QColor(204, 121, 167), QColor(230, 159, 0), QColor(86, 180, 233)};

// Markers told apart in grey too: filled and open shapes in turn.
struct Marker {
  QCPScatterStyle::ScatterShape shape;
  bool filled;
};
// There are as many markers as colours, so both lists wrap together and sample 7 looks like sample
// 0 again. Lengthening only one of them would change the pairing from the eighth sample on.
const Marker SampleMarkers[] = {{QCPScatterStyle::ssCircle, true},           {QCPScatterStyle::ssSquare, false},
                                {QCPScatterStyle::ssTriangle, true},         {QCPScatterStyle::ssDiamond, false},
                                {QCPScatterStyle::ssCircle, false},          {QCPScatterStyle::ssSquare, true},
                                {QCPScatterStyle::ssTriangleInverted, false}};

template <class T, size_t N>
const T& cycled(const T (&items)[N], int i) {
  // The unsigned cast keeps the remainder from being negative, so the index stays inside the
  // array: 9 among seven items gives item 2.
  return items[static_cast<size_t>(i) % N];
}

// Lengths of print in the chart's pixels.
class Points {
 public:
  // An inch has 72 points, so at 96 dots per inch a point is 1.33 pixels and 3 points are 4
  // pixels.
  explicit Points(const QCustomPlot& plot) : perPoint_(plot.logicalDpiY() / 72.0) {}
  double operator()(double points) const { return points * perPoint_; }

 private:
  double perPoint_;
};

QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen p(colour, width, style);
  // Flat caps end a stroke at its end points. Qt's default square caps would lengthen each tick
  // and narrow the gaps between dashes.
  p.setCapStyle(Qt::FlatCap);
  return p;
}

QFont figureFont(const FigureStyle& style) {
  QFont font("DejaVu Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(style.fontPoints);
  return font;
}

void styleAxes(QCustomPlot& plot, const app::Figure& figure, const QFont& font, const Points& pt) {
  QCPAxisRect* rect = plot.axisRect();
  // This also ties the ranges of the top and right axes to those of the bottom and left ones, so
  // ranges set later on the main axes reach all four.
  rect->setupFullAxesBox(true);
  // Room for the halves of the first and last tick labels that stand beyond the frame.
  rect->setMinimumMargins(QMargins(0, qRound(pt(5)), qRound(pt(10)), 0));
  QSharedPointer<QCPAxisTicker> ticker(new MinusSignTicker);
  for (QCPAxis* axis : rect->axes()) {
    axis->setTicker(ticker);
    axis->grid()->setVisible(false);
    axis->setBasePen(pen(Qt::black, pt(0.6)));
    axis->setTickPen(pen(Qt::black, pt(0.6)));
    axis->setSubTickPen(pen(Qt::black, pt(0.4)));
    axis->setTickLengthIn(qRound(pt(3)));
    axis->setSubTickLengthIn(qRound(pt(1.5)));
    axis->setTickLabelFont(font);
    axis->setLabelFont(font);
    axis->setTickLabelPadding(qRound(pt(2)));
    axis->setLabelPadding(qRound(pt(2)));
  }
  plot.xAxis->setLabel(QString::fromStdString(figure.horizontalTitle));
  plot.yAxis->setLabel(QString::fromStdString(figure.verticalTitle));
  if (figure.kind == app::FigureKind::Rose) {
    // A square without axes, so that the rose keeps its proportions.
    rect->setAutoMargins(QCP::msNone);
    rect->setMargins(QMargins(0, 0, 0, 0));
    // Hidden axes still map coordinates, which the lines, the circles and the petals depend on.
    for (QCPAxis* axis : rect->axes()) axis->setVisible(false);
    for (bool vertical : {false, true}) {
      // The chart takes ownership of an item when it is constructed, so nothing here deletes it.
      auto* line = new QCPItemStraightLine(&plot);
      line->setPen(pen(Qt::gray, pt(0.4), Qt::DotLine));
      line->point1->setCoords(0, 0);
      // The line runs on without end through both points: (0, 0) and (1, 0) give the horizontal
      // one, (0, 0) and (0, 1) the vertical one.
      line->point2->setCoords(vertical ? 0 : 1, vertical ? 1 : 0);
    }
    addRoseScale(plot, figure.scaleCircles, pen(Qt::gray, pt(0.4), Qt::DotLine), font);
  }
  if (figure.kind == app::FigureKind::Lognormal) {
    // The share of crystals smaller than the size, beside the normal deviate.
    QSharedPointer<QCPAxisTickerText> percent(new QCPAxisTickerText);
    for (const app::SigmaLabel& label : app::SigmaLabels)
      percent->addTick(label.sigma, QString::fromLatin1(label.text).trimmed());
    // This must follow the loop above, which gives every axis the common ticker. The right axis
    // shares the left one's range, so a percentage placed at its sigma stands level with that
    // deviate.
    plot.yAxis2->setTicker(percent);
    plot.yAxis2->setTickLabels(true);
  }
}

QCPCurve* curve(QCustomPlot& plot, const core::LineSeries& series) {
  auto* c = new QCPCurve(plot.xAxis, plot.yAxis);
  QVector<double> t, x, y;
  for (const core::SeriesPoint& p : series.points) {
    // The running index serves as the curve's parameter, so points are joined in the order given
    // even where x turns back. It also makes the data sorted, as the last argument of setData
    // promises.
    t << t.size();
    x << p.x;
    y << p.y;
  }
  c->setData(t, x, y, true);
  return c;
}

void addErrorBars(QCustomPlot& plot, const app::FigureSeries& series, const QColor& colour, const Points& pt) {
  std::vector<core::ErrorBar> bars = series.bars;
  // Error bars belong to their centres by index, and the centres are handed over below as already
  // sorted, so the bars are put in order of x before either list is filled.
  std::sort(bars.begin(), bars.end(), [](auto& a, auto& b) { return a.x < b.x; });
  // The bars hang on a graph of their centres that draws nothing itself.
  auto* centres = new QCPGraph(plot.xAxis, plot.yAxis);
  centres->setLineStyle(QCPGraph::lsNone);
  centres->removeFromLegend();
  auto* errors = new QCPErrorBars(plot.xAxis, plot.yAxis);
  errors->removeFromLegend();
  errors->setDataPlottable(centres);
  QVector<double> x, y, below, above;
  for (const core::ErrorBar& bar : bars) {
    x << bar.x;
    y << bar.open;
    // The chart wants distances from the centre, not end values: a centre of 5 with ends at 3 and
    // 9 gives 2 below and 4 above.
    below << bar.open - bar.low;
    above << bar.high - bar.open;
  }
  centres->setData(x, y, true);
  errors->setData(below, above);
  const bool open = series.look == app::SeriesLook::OpenErrorBars;
  errors->setPen(pen(colour, pt(0.5), open ? Qt::DashLine : Qt::SolidLine));
  errors->setWhiskerWidth(open ? 0 : pt(2.5));
}

void addSeries(QCustomPlot& plot, const app::FigureSeries& series, const Points& pt) {
  const QColor& colour = cycled(SampleColours, series.sample);
  // Error bars leave before a curve is created, so they add no entry to the legend.
  if (series.look == app::SeriesLook::ErrorBars || series.look == app::SeriesLook::OpenErrorBars)
    return addErrorBars(plot, series, colour, pt);
  QCPCurve* c = curve(plot, series.points);
  c->setName(QString::fromStdString(series.legend));
  const Marker& marker = cycled(SampleMarkers, series.sample);
  // Open markers are filled with white rather than left empty, so that the series' own line does
  // not show through them.
  const QCPScatterStyle markers(marker.shape, pen(colour, pt(0.6)), marker.filled ? QBrush(colour) : QBrush(Qt::white),
                                pt(4));
  switch (series.look) {
    case app::SeriesLook::Markers:
      c->setPen(pen(colour, pt(0.5)));
      c->setScatterStyle(markers);
      break;
    case app::SeriesLook::Points:
      c->setLineStyle(QCPCurve::lsNone);
      c->setScatterStyle(markers);
      break;
    case app::SeriesLook::Crosses:
      c->setLineStyle(QCPCurve::lsNone);
      c->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, pen(colour, pt(0.6)), Qt::NoBrush, pt(4)));
      break;
    case app::SeriesLook::Line:
      c->setPen(pen(colour, pt(1)));
      break;
    case app::SeriesLook::DashedLine:
      c->setPen(pen(colour, pt(1), Qt::DashLine));
      break;
    default:
      break;
  }
  // A new curve enters the legend by itself, so a series without a legend text has to be taken out
  // again.
  if (series.legend.empty()) c->removeFromLegend();
}

// The data with a margin, then the figure's fixed ends.
void fitAxes(QCustomPlot& plot, const app::Figure& figure) {
  plot.rescaleAxes(true);
  for (auto [axis, span] : {std::pair{plot.xAxis, figure.horizontal}, std::pair{plot.yAxis, figure.vertical}}) {
    const QCPRange data = axis->range();
    const double margin = data.size() > 0 ? data.size() * 0.05 : 0.5;
    // The reach values can only widen the range, while from and to replace its ends outright. Data
    // from 0 to 10 gives -0.5 to 10.5; a reachUp of 12 moves the upper end to 12, one of 8 changes
    // nothing, and a value in to wins over both.
    const double lower = std::min(data.lower - margin, span.reachDown.value_or(data.lower - margin));
    const double upper = std::max(data.upper + margin, span.reachUp.value_or(data.upper + margin));
    axis->setRange(span.from.value_or(lower), span.to.value_or(upper));
  }
}

void placeLegend(QCustomPlot& plot, const QFont& font, const Points& pt) {
  QCPLegend* legend = plot.legend;
  legend->setVisible(legend->itemCount() > 0);
  legend->setFont(font);
  legend->setBorderPen(Qt::NoPen);
  legend->setBrush(Qt::NoBrush);
  legend->setIconSize(qRound(pt(16)), qRound(pt(8)));
  legend->setIconTextPadding(qRound(pt(3)));
  legend->setRowSpacing(qRound(pt(1)));
  // Below the plot, so that it covers no data.
  plot.plotLayout()->addElement(1, 0, legend);
  // The tiny stretch factor gives nearly all spare height to the plot, leaving the legend's row
  // about its minimum height. The factor has to stay above zero for the layout to accept it.
  plot.plotLayout()->setRowStretchFactor(1, 0.001);
  plot.plotLayout()->setRowSpacing(qRound(pt(3)));
  legend->setMargins(QMargins(qRound(pt(4)), 0, qRound(pt(4)), qRound(pt(3))));
}

}  // namespace

void drawFigure(QCustomPlot& plot, const app::Figure& figure, const FigureStyle& style) {
  const Points pt(plot);
  const QFont font = figureFont(style);
  plot.setBackground(Qt::white);
  plot.setInteractions({});
  plot.plotLayout()->setMargins(QMargins(qRound(pt(2)), qRound(pt(2)), qRound(pt(2)), qRound(pt(2))));
  styleAxes(plot, figure, font, pt);
  for (const app::FigureSeries& series : figure.series) addSeries(plot, series, pt);
  fitAxes(plot, figure);
  placeLegend(plot, font, pt);
}

// Call this after drawFigure, since the legend's visibility, font and entries decide the height.
QSize figureSize(QCustomPlot& plot, const app::Figure& figure, const FigureStyle& style) {
  // A width of 85 mm at 96 dots per inch gives 321 pixels, and the plot is then 257 high, or 321
  // for a rose.
  const int width = qRound(style.widthMm / 25.4 * plot.logicalDpiX());
  // A plot a little wider than high; the rose diagram square.
  const double plotHeight = figure.kind == app::FigureKind::Rose ? width : width * 0.8;
  const int legendHeight = plot.legend->visible() ? plot.legend->minimumOuterSizeHint().height() : 0;
  return {width, qRound(plotHeight) + legendHeight + plot.plotLayout()->rowSpacing()};
}

}  // namespace figures

#include "ui/report_printer.hpp"

#include <qcustomplot.h>

#include <QDate>
#include <QLocale>
#include <QPrinter>
#include <optional>
#include <utility>
#include <vector>

#include "app/length_unit.hpp"
#include "app/printed_pictures.hpp"
#include "app/printed_report.hpp"
#include "ui/chart_export.hpp"
#include "ui/outline_painting.hpp"

namespace ui {

// Calibri, or Carlito, its metric twin that Debian installs with the program; whatever
// font stands in for both is measured by the layout, which shrinks the table to fit it.
QFont reportFont(int pointSize) {
  QFont font;
  font.setFamilies({"Calibri", "Carlito"});
  font.setPointSize(pointSize);
  // No ligatures: a text taken from a printed PDF reads "fit", not its ligature.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

namespace {

// Starts the document; the painter's end (at the latest when it goes) ends it.
void begin(QCPPainter& painter, QPrinter& printer) {
  if (!painter.begin(&printer)) throw std::runtime_error("The printer could not be started");
  painter.setMode(QCPPainter::pmVectorized);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
}

app::TitleWidth titleWidth(const QPrinter& printer) {
  return [metrics = QFontMetrics(reportFont(12), &printer)](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromStdString(text));
  };
}

app::TextWidth textWidth(const QPrinter& printer) {
  return [&printer](const std::string& text, int pointSize) {
    return QFontMetrics(reportFont(pointSize), &printer).horizontalAdvance(QString::fromStdString(text));
  };
}

// A text with its top-left corner at its place, on its page: the pages come in turn.
void drawText(QPainter& p, QPrinter& printer, int& page, const app::PrintedText& t) {
  for (; page < t.page; ++page) printer.newPage();
  QFont font = reportFont(t.pointSize);
  font.setItalic(t.italic);
  p.setFont(font);
  p.drawText(QPoint(t.x, t.y + p.fontMetrics().ascent()), QString::fromStdString(t.text));
}

// The chart's axis titles with the window's word for an unnamed unit in the report's, for
// as long as it lives: the screen keeps its own.
class AxisTitlesInReportUnit {
 public:
  explicit AxisTitlesInReportUnit(QCustomPlot& chart) {
    for (QCPAxisRect* rect : chart.axisRects())
      for (QCPAxis* axis : rect->axes()) {
        titles_.push_back({axis, axis->label()});
        axis->setLabel(QString(axis->label()).replace(app::UnnamedLengthUnit, app::ReportLengthUnit));
      }
  }
  ~AxisTitlesInReportUnit() {
    for (const auto& [axis, title] : titles_) axis->setLabel(title);
  }
  AxisTitlesInReportUnit(const AxisTitlesInReportUnit&) = delete;
  AxisTitlesInReportUnit& operator=(const AxisTitlesInReportUnit&) = delete;

 private:
  std::vector<std::pair<QCPAxis*, QString>> titles_;
};

}  // namespace

app::ReportPage reportPage(const QPrinter& printer) {
  const QLocale locale;
  return {printer.width(),
          printer.height(),
          QFontMetrics(reportFont(8), &printer).height(),
          textWidth(printer),
          locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(),
          locale.toString(QTime::currentTime(), QLocale::LongFormat).toStdString()};
}

void printReport(QPrinter& printer, const app::WindowState& w, const app::CalculationState& calc,
                 const ChartOfPage& chartOfPage) {
  printer.setPageOrientation(QPageLayout::Portrait);
  QCPPainter painter;
  begin(painter, printer);
  const app::PrintedReport report = app::layOutReport(w, calc, reportPage(printer));
  // The pictures belong to the first page, which the texts may run past.
  painter.setBrush(QColor(225, 225, 225));
  for (const app::RoundedRect& face : report.shape)
    painter.drawRoundedRect(canvasRect(face.rect), face.cornerWidth / 2.0, face.cornerHeight / 2.0);
  painter.setBrush(Qt::white);
  if (report.chartPage) {
    const app::Rect& r = report.chartRect;
    if (QCustomPlot* chart = chartOfPage(*report.chartPage)) {
      // The report writes a unit the sample does not name as L, and says what L is: its
      // chart names it so too.
      std::optional<AxisTitlesInReportUnit> inReportUnit;
      if (!calc.inputs->lengthUnit) inReportUnit.emplace(*chart);
      drawChart(painter, *chart, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
  }
  int onPage = 0;
  for (const app::PrintedText& text : report.texts) drawText(painter, printer, onPage, text);
}

void printPictures(QPrinter& printer, const app::WindowState& w, const app::CalculationState& calc) {
  QCPPainter painter;
  begin(painter, printer);
  const auto pages = app::layOutPicturePrint(w, calc, printer.width(), titleWidth(printer),
                                            QFontMetrics(reportFont(12), &printer).height());
  int onPage = 0;
  for (const app::PrintedPicturePage& page : pages) {
    for (const app::PrintedText& line : page.title) drawText(painter, printer, onPage, line);
    paintOutlines(painter, page.outlines);
    if (page.circles) paintCircles(painter, *page.circles);
  }
}

}  // namespace ui

#include "ui/chart_export.hpp"

#include <qcustomplot.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>

#include "figures/figure_file.hpp"
#include "ui/clipboard_picture.hpp"
#include "ui/print_dialogs.hpp"

namespace ui {

void drawChart(QCPPainter& painter, QCustomPlot& chart, const QRect& rect) {
  painter.save();
  painter.translate(rect.topLeft());
  chart.toPainter(&painter, rect.width(), rect.height());
  painter.restore();
  // Drawing laid the chart out for the rectangle; the screen gets its own layout back.
  chart.replot(QCustomPlot::rpQueuedReplot);
}

void printChart(QPrinter& printer, QCustomPlot& chart) {
  QCPPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("The printer could not be started");
  painter.setMode(QCPPainter::pmVectorized);
  const int k = qRound(printer.width() * 0.1);
  drawChart(painter, chart, QRect(k, k, 8 * k, 8 * k));
}

void copyChart(QCustomPlot& chart) {
  const QSize size = chart.size();
  copyPicture(size, [&chart, size](QCPPainter& p) { drawChart(p, chart, QRect(QPoint(0, 0), size)); });
}

void saveGraph(QWidget* parent, const app::Figure& figure) {
  const QStringList filters = {"PDF document (*.pdf)", "SVG picture (*.svg)", "PNG picture (*.png)"};
  QString filter = filters.front();
  QString path = QFileDialog::getSaveFileName(parent, "Save Graph", {}, filters.join(";;"), &filter);
  if (path.isEmpty()) return;
  const QString ending = filter.section("*", 1).chopped(1);  // ".pdf"
  if (QFileInfo(path).suffix().isEmpty()) path += ending;
  if (!figures::saveFigure(figure, {}, path))
    QMessageBox::warning(parent, "Granostereolab",
                         "The graph could not be saved to " + path + ".\nUse a file name ending in .pdf, .svg or .png "
                         "in a folder you can write to.");
}

void addChartMenu(QCustomPlot* chart, const Dispatch& run, FigureSource figure) {
  chart->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto add = [chart, run](const QString& caption, std::function<void()> command) {
    auto* action = new QAction(caption, chart);
    QObject::connect(action, &QAction::triggered, chart, [run, command] { run(command, Refresh::Input); });
    chart->addAction(action);
  };
  add("Print Graph", [chart] {
    if (auto printer = choosePicturePrinter(chart->window())) printChart(*printer, *chart);
  });
  add("Copy Graph", [chart] { copyChart(*chart); });
  add("Save Graph...", [chart, figure] { saveGraph(chart->window(), figure()); });
}

}  // namespace ui

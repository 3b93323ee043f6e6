/*
 * Sends a chart to a printer, the clipboard or a file, and offers these three actions in its
 * context menu. Printing, copying and SVG saving share drawChart, while PDF and PNG use the plot's
 * own writers. The menu commands pass through the caller's run function, so an exception from
 * printing surfaces there, whereas a failed save is reported by a message box.
 */
#include "ui/chart_export.hpp"

#include <qcustomplot.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>

#include "ui/clipboard_picture.hpp"
#include "ui/print_dialogs.hpp"

namespace ui {

void drawChart(QCPPainter& painter, QCustomPlot& chart, const QRect& rect) {
  painter.save();
  // toPainter draws from the origin, so the origin is moved to the rectangle's corner; save and
  // restore keep that shift from reaching the caller's later drawing.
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
  // A page 5000 units wide gives k = 500 and a square of side 4000, which leaves a tenth of the
  // width free on either side.
  const int k = qRound(printer.width() * 0.1);
  drawChart(painter, chart, QRect(k, k, 8 * k, 8 * k));
}

void copyChart(QCustomPlot& chart) {
  const QSize size = chart.size();
  copyPicture(size, [&chart, size](QCPPainter& p) { drawChart(p, chart, QRect(QPoint(0, 0), size)); });
}

bool saveChart(QCustomPlot& chart, const QString& path) {
  const QString ending = QFileInfo(path).suffix().toLower();
  // A width and height of 0 make the plot use its current size on the screen.
  if (ending == "pdf") return chart.savePdf(path, 0, 0, QCP::epAllowCosmetic, "Granostereolab");
  // Twice the pixels of the screen, for print.
  if (ending == "png") return chart.savePng(path, 0, 0, 2.0);
  if (ending != "svg") return false;
  const QSize size = chart.size();
  const QByteArray svg = svgPicture(size, [&chart, size](QCPPainter& p) { drawChart(p, chart, QRect(QPoint(0, 0), size)); });
  QFile file(path);
  // Written bytes may still sit in the file's buffer, so the flush counts too: a full disk may
  // show up only there.
  return file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size() && file.flush();
}

namespace {

void askAndSave(QCustomPlot* chart) {
  const QStringList filters = {"PDF document (*.pdf)", "SVG picture (*.svg)", "PNG picture (*.png)"};
  QString filter = filters.front();
  QString path = QFileDialog::getSaveFileName(chart->window(), "Save Graph", {}, filters.join(";;"), &filter);
  if (path.isEmpty()) return;
  // For "SVG picture (*.svg)" the part after the star is ".svg)", and dropping the last character
  // leaves ".svg". A filter with two patterns would break this.
  const QString ending = filter.section("*", 1).chopped(1);  // ".pdf"
  if (QFileInfo(path).suffix().isEmpty()) path += ending;
  if (!saveChart(*chart, path))
    QMessageBox::warning(chart->window(), "Granostereolab",
                         "The graph could not be saved to " + path + ".\nUse a file name ending in .pdf, .svg or .png "
                         "in a folder you can write to.");
}

}  // namespace

void addChartMenu(QCustomPlot* chart, const Dispatch& run) {
  chart->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto add = [chart, run](const QString& caption, std::function<void()> command) {
    auto* action = new QAction(caption, chart);
    // run and command are captured by value because the action fires long after addChartMenu has
    // returned.
    QObject::connect(action, &QAction::triggered, chart, [run, command] { run(command, Refresh::Input); });
    chart->addAction(action);
  };
  add("Print Graph", [chart] {
    if (auto printer = choosePicturePrinter(chart->window())) printChart(*printer, *chart);
  });
  add("Copy Graph", [chart] { copyChart(*chart); });
  add("Save Graph...", [chart] { askAndSave(chart); });
}

}  // namespace ui

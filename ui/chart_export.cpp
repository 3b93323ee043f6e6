/*
 * Prints, copies and saves charts, and puts these commands on a chart's context menu and corner
 * button. Printing and copying both draw the live chart through drawChart, while saving writes a
 * separate figure that is made only when the command is chosen. Each menu command goes through the
 * caller's run function and, where a mayUse check was given, goes ahead only if that check agrees.
 */
#include "ui/chart_export.hpp"

#include <qcustomplot.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>

#include "figures/figure_file.hpp"
#include "ui/clipboard_picture.hpp"
#include "ui/print_dialogs.hpp"

namespace ui {

void drawChart(QCPPainter& painter, QCustomPlot& chart, const QRect& rect) {
  painter.save();
  // toPainter draws from the origin, so the origin is moved to the rectangle's corner; save and
  // restore keep the shift out of the caller's later drawing.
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
  // A printer width of 5000 gives k = 500 and a square of side 4000, from 500 to 4500 both ways.
  // The height is not consulted.
  const int k = qRound(printer.width() * 0.1);
  drawChart(painter, chart, QRect(k, k, 8 * k, 8 * k));
}

void copyChart(QCustomPlot& chart) {
  // Taken once, so that the picture and the rectangle drawn into it have the same size.
  const QSize size = chart.size();
  copyPicture(size, [&chart, size](QCPPainter& p) { drawChart(p, chart, QRect(QPoint(0, 0), size)); });
}

void saveGraph(QWidget* parent, const app::Figure& figure, const QString& suggestedPath) {
  // An empty figure would pass for a result; the page beside the chart says why it is empty.
  if (figure.series.empty()) {
    QMessageBox::information(parent, "Granostereolab",
                             "The graph has nothing drawn in it, so there is nothing to save.");
    return;
  }
  const QStringList filters = {"PDF document (*.pdf)", "SVG picture (*.svg)", "PNG picture (*.png)"};
  // A dialog object is used because the chosen name filter is needed after it closes.
  QFileDialog dialog(parent, "Save Graph");
  dialog.setObjectName("saveGraphDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  dialog.selectFile(suggestedPath);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString path = dialog.selectedFiles().front();
  // For "PDF document (*.pdf)" the part after the asterisk is ".pdf)", and chopping one character
  // leaves the ending. This relies on each filter naming one pattern just before its closing
  // bracket.
  const QString ending = dialog.selectedNameFilter().section("*", 1).chopped(1);  // ".pdf"
  // The ending is added only to a name without a suffix: "plot" becomes "plot.pdf", while
  // "plot.svg" stays as typed even under the PDF filter.
  if (QFileInfo(path).suffix().isEmpty()) path += ending;
  if (!figures::saveFigure(figure, {}, path))
    QMessageBox::warning(parent, "Granostereolab",
                         "The graph could not be saved to " + path + ".\nUse a file name ending in .pdf, .svg or .png "
                         "in a folder you can write to.");
}

namespace {

// Three short bars, the sign of a menu, drawn so that no icon theme is needed.
QIcon menuIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  for (int y : {4, 8, 12}) p.drawLine(3, y, 13, y);
  return QIcon(pixmap);
}

// The menu button keeps to the chart's top-right corner, above the frame of the plot.
class ChartMenuButton : public QToolButton {
 public:
  explicit ChartMenuButton(QCustomPlot* chart) : QToolButton(chart) {
    setObjectName("chartMenuButton");
    setIcon(menuIcon());
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setStyleSheet("QToolButton::menu-indicator { image: none; }");
    setToolTip("Print, copy or save this graph");
    // The button is a child of the chart and hears of its resizing only through this filter.
    chart->installEventFilter(this);
    place();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) place();
    // The base class lets the event through, so the chart still handles its own resize.
    return QToolButton::eventFilter(watched, event);
  }

 private:
  void place() {
    const QSize size = sizeHint();
    // Two pixels from the top and right edges: in a chart 280 wide, a button 24 wide starts at x =
    // 254.
    setGeometry(parentWidget()->width() - size.width() - 2, 2, size.width(), size.height());
  }
};

}  // namespace

void addChartMenu(QCustomPlot* chart, const Dispatch& run, FigureSource figure, SuggestedGraphFile suggestedFile,
                  MayUseChart mayUse) {
  chart->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* button = new ChartMenuButton(chart);
  auto* menu = new QMenu(button);
  // Makes one action and lists it both on the chart, whose context menu shows its actions, and in
  // the button's menu. The verb is the word handed to mayUse.
  auto add = [chart, menu, run, mayUse](const QString& caption, const std::string& verb,
                                        std::function<void()> command) {
    auto* action = new QAction(caption, chart);
    // With the chart as context the connection ends when the chart is deleted, so its captured
    // pointer is not used afterwards. The functions are copied in because addChartMenu has long
    // returned when the action fires.
    QObject::connect(action, &QAction::triggered, chart, [run, command, mayUse, verb] {
      run(
          [&] {
            if (!mayUse || mayUse(verb)) command();
          },
          Refresh::Input);
    });
    chart->addAction(action);
    menu->addAction(action);
  };
  add("Print Graph", "Print", [chart] {
    // No printer comes back when there is nothing to print on, and the command then ends quietly.
    if (auto printer = choosePicturePrinter(chart->window())) printChart(*printer, *chart);
  });
  add("Copy Graph", "Copy", [chart] { copyChart(*chart); });
  add("Save Graph...", "Save", [chart, figure = std::move(figure), suggestedFile = std::move(suggestedFile)] {
    saveGraph(chart->window(), figure(), QString::fromStdString(suggestedFile()));
  });
  button->setMenu(menu);
}

}  // namespace ui

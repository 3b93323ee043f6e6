/*
 * Lets the user pick sample files, calculates them and shows them together in one chart.
 * compareSamples does the asking and calculating, then opens a CompareDialog that keeps its own
 * samples and dispatch function. In the dialog, figure() is the single source for both the screen
 * and the saved file, and showFigure replaces the whole chart whenever the regression box is
 * switched.
 */
#include "ui/compare_dialog.hpp"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/figure_samples.hpp"
#include "figures/figure_plot.hpp"
#include "ui/chart_export.hpp"
#include "ui/object_names.hpp"

namespace ui {

CompareDialog::CompareDialog(std::vector<app::FigureSample> samples, Dispatch run, QString suggestedFile,
                             QWidget* parent)
    : QDialog(parent), samples_(std::move(samples)), run_(std::move(run)), suggestedFile_(std::move(suggestedFile)) {
  setWindowTitle("Compare samples");
  // The dialog deletes itself when closed, so it must be created with new and not be used after
  // closing.
  setAttribute(Qt::WA_DeleteOnClose);
  layout_ = new QVBoxLayout(this);
  // The warning appears only when unitMismatch returns a text; it ends up below the chart, which
  // is later inserted at the top.
  if (auto mismatch = app::unitMismatch(samples_)) {
    auto* warning = new QLabel(QString::fromStdString(*mismatch));
    warning->setWordWrap(true);
    warning->setStyleSheet("color: rgb(150, 50, 0);");
    layout_->addWidget(warning);
  }
  regressionCheck_ = named(new QCheckBox("Show linear regression?"), "compareRegressionCheck");
  // Connected before the first drawing, but the box starts unchecked and sends nothing until it is
  // toggled.
  connect(regressionCheck_, &QCheckBox::toggled, this, [this] { run_([this] { showFigure(); }, Refresh::Input); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  auto* save = named(buttons->addButton("Save Graph\u2026", QDialogButtonBox::ActionRole), "saveGraphButton");
  connect(save, &QPushButton::clicked, this, [this] { run_([this] { saveGraph(this, figure(), suggestedFile_); }, Refresh::Input); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(regressionCheck_);
  row->addWidget(buttons, 1);
  layout_->addLayout(row);
  resize(640, 620);
  // Must come after the layout and the check box exist, since showFigure inserts into the one and
  // figure() reads the other.
  showFigure();
}

app::Figure CompareDialog::figure() const {
  // The check box is read at each call, so a graph saved later has the regression setting then in
  // force.
  return app::figureOf(app::FigureKind::Classic, samples_, regressionCheck_->isChecked());
}

// A chart drawn anew: a figure is drawn once into an empty chart.
void CompareDialog::showFigure() {
  auto* chart = named(new QCustomPlot, "compareChart");
  figures::drawFigure(*chart, figure(), {});
  // No mayUse check is passed, so these commands run without asking first.
  addChartMenu(
      chart, run_, [this] { return figure(); }, [this] { return suggestedFile_.toStdString(); });
  if (compareChart_) {
    // replaceWidget hands back the old layout item, which the caller must delete; the old chart
    // itself is not deleted with it and goes in the next statement.
    delete layout_->replaceWidget(compareChart_, chart);
    delete compareChart_;
  } else {
    // The first chart goes above the warning and the buttons, and its stretch of 1 gives it the
    // spare height.
    layout_->insertWidget(0, chart, 1);
  }
  compareChart_ = chart;
  chart->replot(QCustomPlot::rpQueuedReplot);
}

void compareSamples(QWidget* parent, app::Host& host, const Dispatch& run, const std::string& folder) {
  const QStringList paths = QFileDialog::getOpenFileNames(parent, "Compare samples", QString::fromStdString(folder),
                                                          "CSD files (*.csd);;All files (*)");
  // An empty list means that the user cancelled.
  if (paths.isEmpty()) return;
  std::vector<std::string> files;
  for (const QString& path : paths) files.push_back(path.toStdString());
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const app::CalculatedSamples calculated = app::calculateFigureSamples(files, {}, host.tickCount());
  // The normal pointer returns before the message box below, which waits for the user.
  QGuiApplication::restoreOverrideCursor();
  if (!calculated.problems.empty()) {
    QStringList problems;
    for (const std::string& problem : calculated.problems) problems << QString::fromStdString(problem);
    QMessageBox::warning(parent, "Granostereolab",
                         "These samples could not be calculated and are left out:\n" + problems.join('\n'));
  }
  // With no sample left there is nothing to compare, and the box above has already named the
  // problems.
  if (calculated.samples.empty()) return;
  // The suggested file lies beside the first chosen sample: for "data/a.csd" it is
  // "data/compared-samples.pdf".
  auto* dialog = named(new CompareDialog(calculated.samples, run, QFileInfo(paths.front()).dir().filePath("compared-samples.pdf"),
                                          parent), "compareDialog");
  // show() returns at once, so the dialog stays open beside the window after this function ends.
  dialog->show();
}

}  // namespace ui

#include "ui/results_page.hpp"

#include "ui/page_layout.hpp"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/chart_points.hpp"
#include "app/outline_views.hpp"
#include "ui/chart_export.hpp"
#include "ui/clipboard_picture.hpp"
#include "ui/grid_menus.hpp"
#include "ui/hints.hpp"
#include "ui/print_dialogs.hpp"
#include "ui/report_printer.hpp"
#include "ui/widget_choices.hpp"

namespace ui {

namespace {

QLabel* fixedText(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

QWidget* column(std::initializer_list<QWidget*> widgets, int stretchIndex = -1) {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  int i = 0;
  for (QWidget* widget : widgets) layout->addWidget(widget, i++ == stretchIndex ? 1 : 0);
  if (stretchIndex < 0) layout->addStretch();
  return panel;
}

// The columns share the view's width. A stretched last section on top of that took more
// than its share, and its title ran under the vertical scroll bar.
void fitColumnsToWidth(GridView* view) {
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  view->horizontalHeader()->setStretchLastSection(false);
}

}  // namespace

ResultsPage::ResultsPage(app::Workbench& workbench, Dispatch dispatch, QWidget* parent)
    : QWidget(parent), workbench_(workbench), w(workbench.view()), run(std::move(dispatch)) {
  // Column "N" is shown as a column of its own so that its caption shows.
  CSDData = new GridView(w.results.intervalTable, {app::GridId::intervalTable, true, true, false, false, 5}, w.sample.measurement, nullptr, 2);
  fitColumnsToWidth(CSDData);
  CSDData->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  CSDData->setColumnWidth(0, 30);
  CSDData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CSDData->setMinimumWidth(380);
  addResultsCopy(CSDData, workbench_, run);
  connect(CSDData->gridModel(), &GridModel::checkToggled, this, [this](int row, bool checked) {
    run([this, row, checked] { workbench_.derivedResults().setIntervalSelected(row, checked); }, Refresh::All);
  });
  data_mode = new QLabel;
  data_mode->setStyleSheet("color: red;");
  auto* intervals = new QGroupBox(" Number of outlines in area measured ");
  auto* intervalsLayout = new QVBoxLayout(intervals);
  intervalsLayout->addWidget(data_mode);
  intervalsLayout->addWidget(CSDData, 1);

  graphs1 = new QTabWidget;
  graphs1->addTab(buildClassicPage(), "Classic CSD");
  cdf_res = table(w.results.lognormalTable, app::GridId::lognormalTable, true);
  lognormal = new LognormalChart("Cumulative distribution function (sigma)", "ln (size)");
  graphs1->addTab(tableAndChart(column({cdf_res, fixedText("Data should be symmetrical about the mean (CDF=0; 50%).\n"
                                                           "Unfortunately this is rare in most datasets.")}, 0),
                                lognormal),
                  "LogNormal");
  fractal_res = table(w.results.fractalTable, app::GridId::fractalTable, true);
  fractal = new Chart("ln (number grains > size)", "ln (size)");
  graphs1->addTab(tableAndChart(fractal_res, fractal), "Fractal");
  PD_Table = table(w.results.densityTable, app::GridId::densityTable, true);
  pd_hist = new Chart("Population density", "Size");
  graphs1->addTab(tableAndChart(PD_Table, pd_hist), "Histogram");
  graphs1->addTab(buildShapePage(), "Shape");
  graphs1->addTab(buildOrientationPage(), "Orientation");
  graphs1->addTab(buildDistributionPage(), "Distribution");
  proximityPage_ = graphs1->addTab(buildProximityPage(), "Proximity");
  graphs1->setTabVisible(proximityPage_, false);
  connect(graphs1, &QTabWidget::currentChanged, this, [this](int page) {
    if (auto resultPage = resultPageAt(page)) w.resultPage = *resultPage;
  });

  lognormal_data_ = lognormal->addLine(Qt::blue, Chart::Points::RedCircles);
  fractal_data_ = fractal->addLine(Qt::blue, Chart::Points::RedCircles);
  fractal_errors_black_ = fractal->addLine(Qt::black, Chart::Points::None);
  fractal_errors_red_ = fractal->addLine(Qt::red, Chart::Points::None);
  pd_hist_data_ = pd_hist->addLine(Qt::blue, Chart::Points::None);

  for (QCustomPlot* chart : std::initializer_list<QCustomPlot*>{semi_log, lognormal, fractal, pd_hist, wl_chart,
                                                                 len_vs_wl, orient_chart})
    addPopupMenugraph(chart, run);

  layOutSideBySide(this, intervals, graphs1);
  refresh();
}

GridView* ResultsPage::table(core::TextGrid& grid, app::GridId id, bool captionRow, int captionLines) {
  auto* view = new GridView(grid, {id, captionRow, captionRow, false, false}, w.sample.measurement, nullptr, captionLines);
  fitColumnsToWidth(view);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  addResultsCopy(view, workbench_, run);
  if (!captionRow) view->fitHeightToRows();
  return view;
}

QWidget* ResultsPage::tableAndChart(QWidget* tables, QWidget* chart) {
  auto* splitter = new QSplitter(Qt::Horizontal);
  tables->setMinimumWidth(300);
  splitter->addWidget(tables);
  splitter->addWidget(chart);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({400, 600});
  splitter->setChildrenCollapsible(false);
  return splitter;
}

QWidget* ResultsPage::buildClassicPage() {
  ResultsGrid = table(w.results.resultsTable, app::GridId::resultsTable, true);
  bindCurrentRow(ResultsGrid, w.results.resultsTableRow);
  paramgrid = table(w.results.summaryTable, app::GridId::summaryTable, false);
  paramgrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  regline = new QCheckBox("Show linear regression?");
  setHint(regline, "Plot regression line. Also print it.");
  connect(regline, &QCheckBox::clicked, this, [this](bool on) {
    run([this, on] { w.results.regressionShown = on; }, Refresh::All);
  });
  regress_table = table(w.results.regressionTable, app::GridId::regressionTable, false);
  regress_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // The regression table takes a strip of 90 pixels below the other tables.
  regress_table->setFixedHeight(90);
  regress_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  semi_log = new Chart("ln (population density)", "Size");
  semi_log_data_ = semi_log->addLine(Qt::blue, Chart::Points::RedCircles);
  semi_log_errors_black_ = semi_log->addLine(Qt::black, Chart::Points::None);
  semi_log_errors_red_ = semi_log->addLine(Qt::red, Chart::Points::None);
  semi_log_line_ = semi_log->addLine(Qt::red, Chart::Points::None);
  return tableAndChart(column({ResultsGrid, paramgrid, regline, regress_table}, 0), semi_log);
}

QWidget* ResultsPage::buildShapePage() {
  wid_len_table = table(w.results.widthLengthTable, app::GridId::widthLengthTable, true);
  smoothing = new QDoubleSpinBox;
  smoothing->setRange(0, 0.1);
  smoothing->setSingleStep(0.01);
  smoothing->setDecimals(2);
  const std::string smoothingHint = "Standard deviation of kernel used for smoothing. Zero shows histogram.";
  setHint(smoothing, smoothingHint);
  connect(smoothing, &QDoubleSpinBox::valueChanged, this, [this](double value) { w.results.smoothing = value; });
  auto* smoothingRow = new QWidget;
  auto* rowLayout = new QGridLayout(smoothingRow);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->addWidget(new QLabel("Smoothing factor"), 0, 0);
  rowLayout->addWidget(smoothing, 0, 1);
  rowLayout->addWidget(new QLabel("Zero shows histogram"), 1, 0, 1, 2);
  rowLayout->addWidget(new QLabel("Recalculate after changes"), 2, 0, 1, 2);
  setHint(smoothingRow, smoothingHint);
  wl_chart = new Chart("Probability Density", "Intersection Width / Intersection Length");
  wl_model_ = wl_chart->addLine(Qt::blue, Chart::Points::Circles, "Model");
  wl_sample_ = wl_chart->addLine(Qt::red, Chart::Points::Circles, "Sample");
  wl_chart->legend->setVisible(true);
  len_vs_wl = new Chart("Intersection Length", "Inter Width / Inter Length");
  len_vs_wl_1_ = len_vs_wl->addLine(Qt::red, Chart::Points::Crosses, "Data set 1");
  len_vs_wl_2_ = len_vs_wl->addLine(Qt::darkGreen, Chart::Points::Crosses, "Data set 2");
  len_vs_wl->legend->setVisible(true);
  auto* charts = new QWidget;
  auto* chartLayout = new QVBoxLayout(charts);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addWidget(wl_chart, 1);
  chartLayout->addWidget(len_vs_wl, 1);
  auto* caption = fixedText("Frequency distribution of\ninter. width / inter. length");
  caption->setAlignment(Qt::AlignCenter);
  return tableAndChart(column({caption, wid_len_table, smoothingRow}, 1), charts);
}

QWidget* ResultsPage::buildOrientationPage() {
  orient_table = table(w.results.orientationTable, app::GridId::orientationTable, true, 1);
  orient_grid = table(w.results.orientationSummary, app::GridId::orientationSummary, false);
  orient_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  orient_chart = new Chart({}, {});
  orient_chart->xAxis->setVisible(false);
  orient_series_ = orient_chart->addLine(Qt::blue, Chart::Points::None);
  orientPanel_ = new QWidget;
  orient_chart->setParent(orientPanel_);
  orientPanel_->installEventFilter(this);
  auto* tables = column({orient_table, orient_grid,
                         fixedText("Orientation is assumed to be measured clockwise\n"
                                   "from the outline long axis to the positive X-axis"),
                         fixedText("Note: Alignment factor is an\nestimate of 'Quality of Fabric'")},
                        0);
  return tableAndChart(tables, orientPanel_);
}

QWidget* ResultsPage::buildDistributionPage() {
  dist_grid = table(w.results.spatialTable, app::GridId::spatialTable, true, 1);
  dist_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  dist_grid->fitHeightToRows();
  auto* showCircles = new QAction("Random distribution of equivalent circles", this);
  connect(showCircles, &QAction::triggered, this, &ResultsPage::showProximityPage);
  dist_grid->addAction(showCircles);

  PageControl2 = new QTabWidget;
  const app::CalculationState& calc = workbench_.calculation();
  const std::string sizeHint = "Estimate of the overall size of the sample from the size of the outlines and their positions";
  auto baseWidth = [this] { return simple_view->width(); };
  for (int d = 0; d < 2; ++d) {
    auto* tab = new QWidget;
    auto* tabLayout = new QVBoxLayout(tab);
    auto* label = new QLabel(" ");
    setHint(label, sizeHint);
    auto* area = new QWidget;
    auto* view = new OutlineView(OutlineView::Kind::Outlines, calc.distribution[static_cast<size_t>(d)],
                                 calc.sizeWindow, baseWidth, area);
    addPopup_paintbox(view);
    view->addAction(showCircles);
    tabLayout->addWidget(label);
    tabLayout->addWidget(area, 1);
    PageControl2->addTab(tab, d == 0 ? "Data set 1" : "Data set 2");
    (d == 0 ? size_label1 : size_label2) = label;
    (d == 0 ? simple_view : simple_view2) = view;
    if (d == 0) ds1Area_ = area;
  }
  ds1Area_->installEventFilter(this);
  return column({dist_grid, PageControl2}, 1);
}

QWidget* ResultsPage::buildProximityPage() {
  Calc_Prox = new QCheckBox(displayText("Calculate proximity \r\nparameter "));
  setHint(Calc_Prox, "This method is under development");
  connect(Calc_Prox, &QCheckBox::clicked, this, [this](bool on) {
    w.results.calculateProximity = on;
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  auto baseWidth = [this] { return pos_box->width(); };
  const app::CalculationState& calc = workbench_.calculation();
  pos_box = new OutlineView(OutlineView::Kind::Circles, calc.distribution[0], calc.sizeWindow, baseWidth);
  pos_box2 = new OutlineView(OutlineView::Kind::Circles, calc.distribution[1], calc.sizeWindow, baseWidth);
  for (OutlineView* view : {pos_box, pos_box2}) {
    view->setFixedSize(330, 330);
    addPopup_paintbox(view);
  }
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(pos_box);
  pictures->addWidget(pos_box2);
  pictures->addStretch();
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Calc_Prox);
  layout->addWidget(new QLabel("Random distribution of equivalent circles\nRed box is adjusted to actual area measured"));
  layout->addLayout(pictures);
  layout->addStretch();
  return page;
}

void ResultsPage::addPopup_paintbox(OutlineView* view) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* print = new QAction("Print", view);
  connect(print, &QAction::triggered, this, [this] {
    run([this] {
      if (auto printer = printgraphs(window())) printPictures(*printer, w, workbench_.calculation());
    }, Refresh::Input);
  });
  // The copy asks to be shown 200 mm wide.
  auto* copy = new QAction("Copy", view);
  connect(copy, &QAction::triggered, this, [this, view] {
    run([view] { copyPicture(view->size(), [view](QCPPainter& p) { view->draw(p); }, 200); }, Refresh::Input);
  });
  view->addAction(print);
  view->addAction(copy);
}

QCustomPlot* ResultsPage::chartOfPage(app::ResultPage page) const {
  switch (page) {
    case app::ResultPage::ClassicCsd:
      return semi_log;
    case app::ResultPage::LogNormal:
      return lognormal;
    case app::ResultPage::Fractal:
      return fractal;
    case app::ResultPage::Histogram:
      return pd_hist;
    default:
      return nullptr;
  }
}

void ResultsPage::showProximityPage() {
  graphs1->setTabVisible(proximityPage_, true);
  graphs1->setCurrentIndex(proximityPage_);
}

bool ResultsPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == ds1Area_) PageControl2Resize();
    if (watched == orientPanel_) {
      // The rose diagram stays square.
      const int side = std::min(orientPanel_->width(), orientPanel_->height());
      orient_chart->setGeometry(0, 0, side, side);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ResultsPage::PageControl2Resize() {
  const auto& distribution = workbench_.calculation().distribution;
  const core::PositionBox& box1 = distribution[0].box;
  if (!(box1.maxX > 0)) return;
  const int tabWidth = ds1Area_->width(), tabHeight = ds1Area_->height();
  int side1 = app::outlineViewSide(box1, tabWidth, tabHeight);
  if (w.results.outlineView2Visible) {
    const int side2 = app::outlineViewSide(distribution[1].box, tabWidth, tabHeight);
    simple_view2->setFixedSize(side2, side2);
    // Data set 2 is drawn at the scale of the data set 1 picture: that picture is no larger
    // than data set 2's own, or a data set 2 of other proportions would run out of its tab.
    side1 = std::min(side1, side2);
  }
  simple_view->setFixedSize(side1, side1);
}

void ResultsPage::showCharts() {
  const app::Charts& charts = w.results.charts;
  for (Chart* chart : {semi_log, static_cast<Chart*>(lognormal), fractal, pd_hist}) chart->setVisible(charts.visible);

  Chart::show(semi_log_data_, charts.classicPoints);
  Chart::show(semi_log_errors_black_, app::errorBarLines(charts.classicErrorBars, false));
  Chart::show(semi_log_errors_red_, app::errorBarLines(charts.classicErrorBars, true));
  Chart::show(semi_log_line_, charts.regressionLine);
  semi_log_line_->setVisible(w.results.regressionShown);
  semi_log->fitAxes(0.0);

  Chart::show(lognormal_data_, charts.lognormalPoints);
  lognormal->fitAxes();
  lognormal->yAxis->setRange(-3, 3);

  Chart::show(fractal_data_, charts.fractalPoints);
  Chart::show(fractal_errors_black_, app::errorBarLines(charts.fractalErrorBars, false));
  Chart::show(fractal_errors_red_, app::errorBarLines(charts.fractalErrorBars, true));
  fractal->fitAxes();

  Chart::show(pd_hist_data_, app::stepLine(charts.histogramSteps));
  pd_hist->fitAxes(0.0, 0.0);

  Chart::show(wl_model_, charts.modelWidthLength);
  Chart::show(wl_sample_, charts.sampleWidthLength);
  for (QCPCurve* curve : {wl_model_, wl_sample_}) {
    QCPScatterStyle points = curve->scatterStyle();
    points.setShape(charts.widthLengthMarkers ? QCPScatterStyle::ssCircle : QCPScatterStyle::ssNone);
    curve->setScatterStyle(points);
  }
  wl_chart->fitAxes(0.0, 0.0);
  wl_chart->xAxis->setRange(0, 1);

  Chart::show(len_vs_wl_1_, charts.lengthAgainstRatio1);
  Chart::show(len_vs_wl_2_, charts.lengthAgainstRatio2);
  len_vs_wl->fitAxes(0.0, 0.0);
  len_vs_wl->xAxis->setRange(0, 1);

  Chart::show(orient_series_, charts.rose);
  orient_chart->setVisible(charts.roseVisible);
  const double R = charts.roseRange > 0 ? charts.roseRange : 1;
  orient_chart->xAxis->setRange(-R, R);
  orient_chart->yAxis->setRange(-R, R);

  for (Chart* chart : {semi_log, static_cast<Chart*>(lognormal), fractal, pd_hist, wl_chart, len_vs_wl, orient_chart})
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void ResultsPage::refresh() {
  for (GridView* view : {CSDData, ResultsGrid, paramgrid, regress_table, PD_Table, cdf_res, fractal_res, wid_len_table,
                         orient_table, orient_grid, dist_grid})
    view->gridModel()->refresh();
  data_mode->setText(QString::fromStdString(w.results.selectionScope.caption));
  if (graphs1->currentIndex() != indexOf(w.resultPage) && graphs1->currentIndex() != proximityPage_)
    graphs1->setCurrentIndex(indexOf(w.resultPage));
  if (regline->isChecked() != w.results.regressionShown) regline->setChecked(w.results.regressionShown);
  regress_table->setVisible(w.results.regressionShown);
  if (smoothing->value() != w.results.smoothing) {
    QSignalBlocker block(smoothing);
    smoothing->setValue(w.results.smoothing);
  }
  if (Calc_Prox->isChecked() != w.results.calculateProximity) Calc_Prox->setChecked(w.results.calculateProximity);

  const char sep = w.sample.decimalSeparator;
  const auto& distribution = workbench_.calculation().distribution;
  if (w.results.outlineView1Visible) w.results.sizeLabel1.caption = app::sizeLabelText(1, distribution[0].box, sep);
  if (w.results.outlineView2Visible) w.results.sizeLabel2.caption = app::sizeLabelText(2, distribution[1].box, sep);
  size_label1->setText(QString::fromStdString(w.results.sizeLabel1.caption));
  size_label2->setText(QString::fromStdString(w.results.sizeLabel2.caption));
  simple_view->setVisible(w.results.outlineView1Visible);
  simple_view2->setVisible(w.results.outlineView2Visible);
  pos_box->setVisible(w.results.circleView1Visible);
  pos_box2->setVisible(w.results.circleView2Visible);
  PageControl2Resize();
  for (QWidget* view : {simple_view, simple_view2, pos_box, pos_box2}) view->update();
  showCharts();
}

void ResultsPage::setOperationsEnabled(bool enabled) { CSDData->setEnabled(enabled); }

}  // namespace ui

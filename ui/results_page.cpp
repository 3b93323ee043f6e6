/*
 * Builds the page that shows calculated results as tables, charts and outline pictures, and keeps
 * it in step with the window state. The constructor makes the widgets and curves once; refresh
 * then fills them from the state and the workbench's calculation. User actions go the other way: a
 * handler changes the state or calls the workbench, often as a job of the dispatcher with the
 * refresh scope it needs. Because refresh itself sets the check boxes and the spin box, those are
 * wired so that this does not pass for user input. One event filter refits the warnings, the
 * outline pictures and the rose diagram on a resize.
 */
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
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/chart_points.hpp"
#include "app/empty_page_notes.hpp"
#include "app/figure.hpp"
#include "app/graph_file_name.hpp"
#include "app/length_unit.hpp"
#include "app/outline_views.hpp"
#include "app/record/out_of_date.hpp"
#include "figures/rose_scale.hpp"
#include "ui/chart_export.hpp"
#include "ui/clipboard_picture.hpp"
#include "ui/grid_menus.hpp"
#include "ui/hints.hpp"
#include "ui/object_names.hpp"
#include "ui/print_dialogs.hpp"
#include "ui/report_printer.hpp"
#include "ui/widget_choices.hpp"

namespace ui {

namespace {

// A text that wraps to its column: its line breaks become spaces, so that a narrow column
// breaks its lines only once.
QLabel* fixedText(const QString& text) {
  auto* label = new QLabel(QString(text).replace('\n', ' '));
  label->setWordWrap(true);
  return label;
}

// The widget at stretchIndex takes the free height; without an index a trailing stretch takes it
// and the widgets stay together at the top. Counting starts at 0: the Shape page passes 1, so
// widthLengthGrid grows. An index past the end gives neither, so it has to be adjusted when a
// widget is put in before it.
QWidget* column(std::initializer_list<QWidget*> widgets, int stretchIndex = -1) {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  int i = 0;
  for (QWidget* widget : widgets) layout->addWidget(widget, i++ == stretchIndex ? 1 : 0);
  if (stretchIndex < 0) layout->addStretch();
  return panel;
}

// A line that says why a page, or part of it, shows nothing; hidden while it has no text.
QLabel* noteLabel(const char* name) {
  auto* label = named(new QLabel, name);
  label->setWordWrap(true);
  label->setStyleSheet("QLabel { color: rgb(60, 60, 110); background-color: rgb(235, 240, 250); padding: 6px; }");
  // Hidden outright, so that it does not appear along with the page around it; showNote brings it
  // up.
  label->setVisible(false);
  return label;
}

void showNote(QLabel* label, const std::string& note) {
  label->setText(QString::fromStdString(note));
  label->setVisible(!note.empty());
}

// "Size" and "mm" give "Size (mm)".
QString withUnit(const char* title, const QString& unit) { return QString(title) + " (" + unit + ")"; }

// A size column's title names the unit on lines of its own ("Size Inter", "(length",
// "unit)"), so that the unit does not widen the column.
constexpr int SizeTitleLines = 3;

}  // namespace

ResultsPage::ResultsPage(app::Workbench& workbench, Dispatch dispatch, QWidget* parent)
    : QWidget(parent), workbench_(workbench), w(workbench.view()), run(std::move(dispatch)) {
  // Column "N" is shown as a column of its own so that its caption shows.
  intervalGrid = named(new GridView(w.results.intervalTable, {app::GridId::IntervalTable, true, true, false, false, 5},
                                    w.sample.measurement, nullptr, SizeTitleLines),
                       "intervalGrid");
  addResultsCopy(intervalGrid, workbench_, run);
  // Row and tick are copied into the job, so it does not depend on the signal's arguments still
  // being there when the dispatcher runs it.
  connect(intervalGrid->gridModel(), &GridModel::checkToggled, this, [this](int row, bool checked) {
    run([this, row, checked] { workbench_.derivedResults().setIntervalSelected(row, checked); }, Refresh::All);
  });
  selectionScopeLabel = named(new QLabel, "selectionScopeLabel");
  selectionScopeLabel->setStyleSheet("color: red;");
  auto* intervals = new QGroupBox(" Number of outlines in area measured ");
  auto* intervalsLayout = new QVBoxLayout(intervals);
  intervalsLayout->addWidget(selectionScopeLabel);
  // What the results should not show without a word stays in sight, not in a box to click away.
  warningsLabel = named(new QLabel, "warningsLabel");
  warningsLabel->setWordWrap(true);
  warningsLabel->setTextFormat(Qt::RichText);
  warningsLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  warningsLabel->setStyleSheet("QLabel { color: rgb(150, 50, 0); background-color: rgb(255, 248, 225); padding: 4px; }");
  warningsArea = named(new QScrollArea, "warningsArea");
  warningsArea->setWidget(warningsLabel);
  // The label takes the width of the viewport and wraps to it; fitWarnings relies on this when it
  // asks the label for its height at that width.
  warningsArea->setWidgetResizable(true);
  warningsArea->setFrameShape(QFrame::NoFrame);
  warningsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The warnings wrap to the width of the interval table; their length sets no width.
  warningsArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  warningsArea->setVisible(false);
  // The table and the warnings share the column: each as tall as it needs where both fit,
  // the warnings scrolling in the larger share where they do not; the divider moves.
  intervalSplitter = named(new QSplitter(Qt::Vertical), "intervalSplitter");
  intervalSplitter->addWidget(intervalGrid);
  intervalSplitter->addWidget(warningsArea);
  // Neither part can be dragged to nothing, so the divider cannot hide the warnings.
  intervalSplitter->setChildrenCollapsible(false);
  // The splitter's resizes reach eventFilter, which divides the height anew. While there are
  // warnings, a position the user gave the divider lasts until then or until the next refresh.
  intervalSplitter->installEventFilter(this);
  intervalsLayout->addWidget(intervalSplitter, 1);

  resultTabs = named(new QTabWidget, "resultTabs");
  // Every page's title in full: the tabs take the width they need.
  resultTabs->tabBar()->setUsesScrollButtons(false);
  resultTabs->tabBar()->setElideMode(Qt::ElideNone);
  // The order of the addTab calls fixes the indexes that indexOf and resultPageAt translate to and
  // from app::ResultPage; a page put in between shifts those after it.
  resultTabs->addTab(buildClassicPage(), "Classic CSD");
  lognormalGrid = named(table(w.results.lognormalTable, app::GridId::LognormalTable, true), "lognormalGrid");
  lognormalChart = named(new LognormalChart("Cumulative distribution function (sigma)", "ln (size)"), "lognormalChart");
  resultTabs->addTab(tableAndChart(column({lognormalGrid, fixedText("Data should be symmetrical about the mean (CDF=0; 50%).\n"
                                                                    "Unfortunately this is rare in most datasets.")},
                                          0),
                                   lognormalChart),
                     "LogNormal");
  fractalGrid = named(table(w.results.fractalTable, app::GridId::FractalTable, true), "fractalGrid");
  fractalChart = named(new Chart("ln (number grains > size)", "ln (size)"), "fractalChart");
  resultTabs->addTab(tableAndChart(fractalGrid, fractalChart), "Fractal");
  densityGrid = named(table(w.results.densityTable, app::GridId::DensityTable, true), "densityGrid");
  histogramChart = named(new Chart("Population density", "Size"), "histogramChart");
  resultTabs->addTab(tableAndChart(densityGrid, histogramChart), "Histogram");
  resultTabs->addTab(buildShapePage(), "Shape");
  resultTabs->addTab(buildOrientationPage(), "Orientation");
  resultTabs->addTab(buildDistributionPage(), "Distribution");
  // The index stays valid while the tab is hidden, so showProximityPage and refresh can go on
  // using it.
  proximityPage_ = resultTabs->addTab(buildProximityPage(), "Proximity");
  resultTabs->setTabVisible(proximityPage_, false);
  // Connected after the pages are in: adding the first tab already makes it current, and the
  // signal would overwrite the page held in the state. An index without a result page leaves the
  // state alone.
  connect(resultTabs, &QTabWidget::currentChanged, this, [this](int page) {
    if (auto resultPage = resultPageAt(page)) w.resultPage = *resultPage;
  });

  // These curves are made once and kept; showCharts replaces their points. The classic chart, the
  // Shape charts and the rose get theirs where their pages are built.
  lognormalPoints_ = lognormalChart->addLine(Qt::blue, Chart::Points::RedCircles);
  fractalPoints_ = fractalChart->addLine(Qt::blue, Chart::Points::RedCircles);
  fractalErrorsBlack_ = fractalChart->addLine(Qt::black, Chart::Points::None);
  fractalErrorsRed_ = fractalChart->addLine(Qt::red, Chart::Points::None);
  histogramSteps_ = histogramChart->addLine(Qt::blue, Chart::Points::None);

  using app::FigureKind;
  struct ChartFigure {
    QCustomPlot* chart;
    FigureKind kind;
    const char* fileName;  // the chart's part of the suggested file name
  };
  // The menus get functions, not values, because the figure, the sample's file name and the leave
  // to use the results can all change after the menu is made. kind and fileName are copied into
  // the lambdas, since the loop variables end with each turn.
  for (auto [chart, kind, fileName] : {ChartFigure{classicChart, FigureKind::Classic, "classic-csd"},
                                       {lognormalChart, FigureKind::Lognormal, "lognormal"},
                                       {fractalChart, FigureKind::Fractal, "fractal"},
                                       {histogramChart, FigureKind::Histogram, "histogram"},
                                       {widthLengthChart, FigureKind::Shape, "width-length"},
                                       {lengthRatioChart, FigureKind::LengthAgainstRatio, "length-against-ratio"},
                                       {roseChart, FigureKind::Rose, "rose"}})
    addChartMenu(
        chart, run, [this, kind] { return app::windowFigure(kind, w, workbench_.calculation()); },
        [this, fileName] { return app::suggestedGraphPath(w.fileName, fileName, ".pdf"); },
        [this](const std::string& action) { return mayUseResults(action); });

  notCalculatedNote = noteLabel("notCalculatedNote");
  auto* results = new QWidget;
  auto* resultsLayout = new QVBoxLayout(results);
  resultsLayout->setContentsMargins(0, 0, 0, 0);
  resultsLayout->addWidget(notCalculatedNote);
  resultsLayout->addWidget(resultTabs, 1);
  // Above both halves: results older than the form say so wherever they are looked at.
  outOfDateNote = named(new QLabel, "outOfDateNote");
  outOfDateNote->setWordWrap(true);
  outOfDateNote->setStyleSheet(
      "QLabel { color: rgb(120, 30, 0); background-color: rgb(255, 225, 190); padding: 6px; font-weight: bold; }");
  outOfDateNote->setVisible(false);
  auto* halves = new QWidget;
  layOutSideBySide(halves, intervals, results);
  auto* pageLayout = new QVBoxLayout(this);
  pageLayout->setContentsMargins(4, 4, 4, 0);
  pageLayout->setSpacing(0);
  pageLayout->addWidget(outOfDateNote);
  pageLayout->addWidget(halves, 1);
  // Has to come last: it touches widgets and curves from all the steps above.
  refresh();
}

GridView* ResultsPage::table(core::TextGrid& grid, app::GridId id, bool captionRow, int captionLines) {
  auto* view =
      new GridView(grid, {id, captionRow, captionRow, false, false}, w.sample.measurement, nullptr, captionLines);
  addResultsCopy(view, workbench_, run);
  // Without a caption row the grid takes just the height of its rows, which leaves the column's
  // free height to the table chosen to stretch.
  if (!captionRow) view->fitHeightToRows();
  return view;
}

// The tables keep the width of their columns and the chart takes the rest; the divider
// gives the tables more room, never less than their numbers need.
QWidget* ResultsPage::tableAndChart(QWidget* tables, QWidget* chart) {
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(tables);
  splitter->addWidget(chart);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);
  return splitter;
}

QWidget* ResultsPage::buildClassicPage() {
  resultsGrid = named(table(w.results.resultsTable, app::GridId::ResultsTable, true, SizeTitleLines), "resultsGrid");
  bindCurrentRow(resultsGrid, w.results.resultsTableRow);
  summaryGrid = named(table(w.results.summaryTable, app::GridId::SummaryTable, false), "summaryGrid");
  regressionCheck = named(new QCheckBox("Show linear regression?"), "regressionCheck");
  setHint(regressionCheck, "Plot regression line. Also print it.");
  // clicked comes from the user; setChecked in refresh does not emit it. With toggled in its
  // place, a refresh that changes the box would dispatch this job again.
  connect(regressionCheck, &QCheckBox::clicked, this, [this](bool on) {
    run([this, on] { w.results.regressionShown = on; }, Refresh::All);
  });
  // Table and line go together: while regressionShown is false, refresh hides this grid and
  // showCharts hides the regression line.
  regressionGrid = named(table(w.results.regressionTable, app::GridId::RegressionTable, false), "regressionGrid");
  classicChart = named(new Chart("ln (population density)", "Size"), "classicChart");
  classicPoints_ = classicChart->addLine(Qt::blue, Chart::Points::RedCircles);
  classicErrorsBlack_ = classicChart->addLine(Qt::black, Chart::Points::None);
  classicErrorsRed_ = classicChart->addLine(Qt::red, Chart::Points::None);
  classicRegression_ = classicChart->addLine(Qt::red, Chart::Points::None);
  return tableAndChart(column({resultsGrid, summaryGrid, regressionCheck, regressionGrid}, 0), classicChart);
}

QWidget* ResultsPage::buildShapePage() {
  widthLengthGrid = named(table(w.results.widthLengthTable, app::GridId::WidthLengthTable, true), "widthLengthGrid");
  // Alt+M puts the model sections on the clipboard: a key of the table, not an item of its
  // menu, which keeps its one "Copy".
  auto* copyModelSections = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_M), widthLengthGrid, nullptr, nullptr,
                                          Qt::WidgetShortcut);
  connect(copyModelSections, &QShortcut::activated, this,
          [this] { run([this] { workbench_.derivedResults().copyModelSectionsToClipboard(); }, Refresh::Input); });
  smoothingSpin = named(new QDoubleSpinBox, "smoothingSpin");
  // Range, step and decimals are set before the signal is connected, so that setting them up
  // cannot write into the state.
  smoothingSpin->setRange(0, 0.1);
  smoothingSpin->setSingleStep(0.01);
  smoothingSpin->setDecimals(2);
  const std::string smoothingHint = "Standard deviation of kernel used for smoothing. Zero shows histogram.";
  setHint(smoothingSpin, smoothingHint);
  // The value goes straight into the state without a job, and just the out-of-date note is looked
  // at again. The charts keep the curves of the last calculation.
  connect(smoothingSpin, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    w.results.smoothing = value;
    showOutOfDate();
  });
  auto* smoothingRow = new QWidget;
  auto* rowLayout = new QGridLayout(smoothingRow);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->addWidget(new QLabel("Smoothing factor"), 0, 0);
  rowLayout->addWidget(smoothingSpin, 0, 1);
  rowLayout->addWidget(new QLabel("Zero shows histogram"), 1, 0, 1, 2);
  rowLayout->addWidget(new QLabel("Recalculate after changes"), 2, 0, 1, 2);
  setHint(smoothingRow, smoothingHint);
  widthLengthChart =
      named(new Chart("Probability Density", "Intersection Width / Intersection Length"), "widthLengthChart");
  modelWidthLength_ = widthLengthChart->addLine(Qt::blue, Chart::Points::Circles, "Model");
  sampleWidthLength_ = widthLengthChart->addLine(Qt::red, Chart::Points::Circles, "Sample");
  widthLengthChart->legend->setVisible(true);
  lengthRatioChart = named(new Chart("Intersection Length", "Inter Width / Inter Length"), "lengthRatioChart");
  // Room beyond W/L = 1, where the outlines as wide as long lie, for their whole crosses.
  lengthRatioChart->xAxis->setRange(0, 1.05);
  lengthAgainstRatio1_ = lengthRatioChart->addLine(Qt::red, Chart::Points::Crosses, "Data set 1");
  lengthAgainstRatio2_ = lengthRatioChart->addLine(Qt::darkGreen, Chart::Points::Crosses, "Data set 2");
  lengthRatioChart->legend->setVisible(true);
  auto* charts = new QWidget;
  auto* chartLayout = new QVBoxLayout(charts);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  shapeNote = noteLabel("shapeNote");
  chartLayout->addWidget(shapeNote);
  chartLayout->addWidget(widthLengthChart, 1);
  chartLayout->addWidget(lengthRatioChart, 1);
  auto* caption = fixedText("Frequency distribution of\ninter. width / inter. length");
  caption->setAlignment(Qt::AlignCenter);
  shapeFitLabel = named(new QLabel, "shapeFitLabel");
  shapeFitLabel->setWordWrap(true);
  estimateShapeButton = named(new QPushButton("Estimate shape"), "estimateShapeButton");
  setHint(estimateShapeButton,
          "Find the crystal shape whose model sections best match the width/length ratios of the outlines used here");
  // The answer is not put into a label here: refresh shows what w.results.shapeEstimate then
  // holds, hence the scope Refresh::All.
  connect(estimateShapeButton, &QPushButton::clicked, this,
          [this] { run([this] { workbench_.shapeChoice().estimateAndOffer(); }, Refresh::All); });
  shapeEstimateLabel = named(new QLabel, "shapeEstimateLabel");
  shapeEstimateLabel->setWordWrap(true);
  // Selectable, so that the estimate can be copied out of the window.
  shapeEstimateLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return tableAndChart(
      column({caption, widthLengthGrid, smoothingRow, shapeFitLabel, estimateShapeButton, shapeEstimateLabel}, 1), charts);
}

QWidget* ResultsPage::buildOrientationPage() {
  orientationGrid = named(table(w.results.orientationTable, app::GridId::OrientationTable, true, 1), "orientationGrid");
  orientationSummaryGrid =
      named(table(w.results.orientationSummary, app::GridId::OrientationSummary, false), "orientationSummaryGrid");
  roseChart = named(new Chart({}, {}), "roseChart");
  // The petals' lengths read on the scale circles, not on an axis of counts below zero.
  roseChart->xAxis->setVisible(false);
  roseChart->yAxis->setVisible(false);
  rose_ = roseChart->addLine(Qt::blue, Chart::Points::None);
  // The panel has no layout, because a layout would stretch the chart to the panel's shape. Its
  // size and place come from eventFilter whenever the panel is resized.
  rosePanel_ = new QWidget;
  roseChart->setParent(rosePanel_);
  rosePanel_->installEventFilter(this);
  orientationNote = noteLabel("orientationNote");
  auto* tables = column({orientationNote, orientationGrid, orientationSummaryGrid,
                         fixedText("Orientation is assumed to be measured clockwise\n"
                                   "from the outline long axis to the positive X-axis"),
                         fixedText("Note: Alignment factor is an\nestimate of 'Quality of Fabric'")},
                        1);
  return tableAndChart(tables, rosePanel_);
}

QWidget* ResultsPage::buildDistributionPage() {
  spatialGrid = named(table(w.results.spatialTable, app::GridId::SpatialTable, true, 1), "spatialGrid");
  // The table helper fits the height of grids without a caption row only; this one has captions,
  // so it is fitted here and leaves the rest of the column to the pictures.
  spatialGrid->fitHeightToRows();
  // One action serves the table and both outline pictures, so it belongs to the page and not to
  // one of them.
  auto* showCircles = new QAction("Random distribution of equivalent circles", this);
  connect(showCircles, &QAction::triggered, this, &ResultsPage::showProximityPage);
  spatialGrid->addAction(showCircles);

  auto* outlineTabs = named(new QTabWidget, "outlineTabs");
  const app::CalculationState& calc = workbench_.calculation();
  const std::string sizeHint = "Estimate of the overall size of the sample from the size of the outlines and their positions";
  // A function, not a number: outlineView1 is made in the loop below and changes its size with
  // every fit. Both pictures get the same function and so share the scale of data set 1.
  auto baseWidth = [this] { return outlineView1->width(); };
  for (int d = 0; d < 2; ++d) {
    auto* tab = new QWidget;
    auto* tabLayout = new QVBoxLayout(tab);
    auto* label = new QLabel(" ");
    setHint(label, sizeHint);
    auto* area = new QWidget;
    // The view keeps references into the calculation state, so the distribution and the size
    // window must stay in place for as long as it can paint. Its area has no layout, which leaves
    // the size to fitOutlineViews.
    auto* view = new OutlineView(OutlineView::Kind::Outlines, calc.distribution[static_cast<size_t>(d)],
                                 calc.sizeWindow, baseWidth, area);
    addPictureMenu(view);
    view->addAction(showCircles);
    QLabel* note = noteLabel(d == 0 ? "distributionNote" : "dataSet2Note");
    (d == 0 ? distributionNote : dataSet2Note) = note;
    tabLayout->addWidget(label);
    tabLayout->addWidget(note);
    tabLayout->addWidget(area, 1);
    outlineTabs->addTab(tab, d == 0 ? "Data set 1" : "Data set 2");
    (d == 0 ? sizeLabel1 : sizeLabel2) = named(label, d == 0 ? "sizeLabel1" : "sizeLabel2");
    (d == 0 ? outlineView1 : outlineView2) = named(view, d == 0 ? "outlineView1" : "outlineView2");
    if (d == 0) outlineArea1_ = area;
  }
  // Only the first tab's area is watched; its size stands for both tabs. The picture inside has a
  // fixed size and no layout around it, so fitting the picture does not resize the area and start
  // the fitting again.
  outlineArea1_->installEventFilter(this);
  return column({spatialGrid, outlineTabs}, 1);
}

QWidget* ResultsPage::buildProximityPage() {
  proximityCheck = named(new QCheckBox(displayText("Calculate proximity \r\nparameter ")), "proximityCheck");
  setHint(proximityCheck, "This method is under development");
  // The choice is stored before the job runs, so that sampleEdited finds the new value. As
  // setChecked does not emit clicked, a refresh does not count as an edit of the sample.
  connect(proximityCheck, &QCheckBox::clicked, this, [this](bool on) {
    w.results.calculateProximity = on;
    run([this] { workbench_.inputEvents().sampleEdited(); }, Refresh::Input);
  });
  auto baseWidth = [this] { return circleView1->width(); };
  const app::CalculationState& calc = workbench_.calculation();
  circleView1 = named(new OutlineView(OutlineView::Kind::Circles, calc.distribution[0], calc.sizeWindow, baseWidth),
                      "circleView1");
  circleView2 = named(new OutlineView(OutlineView::Kind::Circles, calc.distribution[1], calc.sizeWindow, baseWidth),
                      "circleView2");
  for (OutlineView* view : {circleView1, circleView2}) {
    // Fixed at 330 pixels square, so baseWidth yields 330 for both pictures. fitOutlineViews
    // leaves these two alone.
    view->setFixedSize(330, 330);
    addPictureMenu(view);
  }
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(circleView1);
  pictures->addWidget(circleView2);
  pictures->addStretch();
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(proximityCheck);
  layout->addWidget(new QLabel("Random distribution of equivalent circles\nRed box is adjusted to actual area measured"));
  proximityNote = noteLabel("proximityNote");
  layout->addWidget(proximityNote);
  layout->addLayout(pictures);
  layout->addStretch();
  return page;
}

// The actions added to the view are its context menu, in the order of adding: Print, Copy and, on
// the Distribution page, the action for the circles, which is added after this call.
void ResultsPage::addPictureMenu(OutlineView* view) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* print = new QAction("Print", view);
  connect(print, &QAction::triggered, this, [this] {
    run(
        [this] {
          // Asked before the dialog, so that a refusal spares the user the choice of a printer. A
          // cancelled dialog gives no printer and nothing is printed; a chosen one lives until the
          // painting is done.
          if (!mayUseResults("Print")) return;
          if (auto printer = choosePicturePrinter(window())) printPictures(*printer, w, workbench_.calculation());
        },
        Refresh::Input);
  });
  // The copy asks to be shown 200 mm wide.
  auto* copy = new QAction("Copy", view);
  connect(copy, &QAction::triggered, this, [this, view] {
    run(
        [this, view] {
          // The picture is drawn anew for the clipboard, not taken from the screen, at the size
          // the view has at this moment.
          if (mayUseResults("Copy"))
            copyPicture(
                view->size(), [view](QCPPainter& p) { view->draw(p); }, 200);
        },
        Refresh::Input);
  });
  view->addAction(print);
  view->addAction(copy);
}

// The four pages listed have a chart for the report; the others give null, which printReport takes
// as a report without a chart.
QCustomPlot* ResultsPage::chartOfPage(app::ResultPage page) const {
  switch (page) {
    case app::ResultPage::ClassicCsd:
      return classicChart;
    case app::ResultPage::LogNormal:
      return lognormalChart;
    case app::ResultPage::Fractal:
      return fractalChart;
    case app::ResultPage::Histogram:
      return histogramChart;
    default:
      return nullptr;
  }
}

// The constructor hides this tab; once it is opened here, refresh leaves it visible.
void ResultsPage::showProximityPage() {
  resultTabs->setTabVisible(proximityPage_, true);
  resultTabs->setCurrentIndex(proximityPage_);
}

// Watches without swallowing: the base class's answer lets the watched widget handle the event as
// well. A resize event arrives when the widget already has its new size, so width() and height()
// can be read directly.
bool ResultsPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == intervalSplitter) fitWarnings();
    if (watched == outlineArea1_) fitOutlineViews();
    if (watched == rosePanel_) {
      // The rose diagram stays square.
      const int side = std::min(rosePanel_->width(), rosePanel_->height());
      // A panel of 500 by 300 gives a chart of 300 by 300 in its top left corner.
      roseChart->setGeometry(0, 0, side, side);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ResultsPage::fitOutlineViews() {
  const auto& distribution = workbench_.calculation().distribution;
  const core::PositionBox& box1 = distribution[0].box;
  // A box that does not reach above 0 gives no scale, so both pictures keep the size they have.
  // Written as a negation, the test also stops at a NaN.
  if (!(box1.maxX > 0)) return;
  const int tabWidth = outlineArea1_->width(), tabHeight = outlineArea1_->height();
  int side1 = app::outlineViewSide(box1, tabWidth, tabHeight);
  // With sides of 400 for data set 1 and 300 for data set 2, both pictures become 300; with 400
  // and 500 each keeps its own. A hidden data set 2 has no say in the size of the first.
  if (w.results.outlineView2Visible) {
    const int side2 = app::outlineViewSide(distribution[1].box, tabWidth, tabHeight);
    outlineView2->setFixedSize(side2, side2);
    // Data set 2 is drawn at the scale of the data set 1 picture: that picture is no larger
    // than data set 2's own, or a data set 2 of other proportions would run out of its tab.
    side1 = std::min(side1, side2);
  }
  outlineView1->setFixedSize(side1, side1);
}

void ResultsPage::showCharts() {
  const app::Charts& charts = w.results.charts;
  // The cast gives the braced list a single element type, which the loop needs: lognormalChart is
  // declared as a class derived from Chart.
  for (Chart* chart : {classicChart, static_cast<Chart*>(lognormalChart), fractalChart, histogramChart})
    chart->setVisible(charts.visible);

  Chart::show(classicPoints_, charts.classicPoints);
  // A curve has one pen, so the error bars are split over a black and a red curve by the flag of
  // errorBarLines.
  Chart::show(classicErrorsBlack_, app::errorBarLines(charts.classicErrorBars, false));
  Chart::show(classicErrorsRed_, app::errorBarLines(charts.classicErrorBars, true));
  Chart::show(classicRegression_, charts.regressionLine);
  classicRegression_->setVisible(w.results.regressionShown);
  classicChart->fitAxes(0.0);

  Chart::show(lognormalPoints_, charts.lognormalPoints);
  lognormalChart->fitAxes();

  Chart::show(fractalPoints_, charts.fractalPoints);
  Chart::show(fractalErrorsBlack_, app::errorBarLines(charts.fractalErrorBars, false));
  Chart::show(fractalErrorsRed_, app::errorBarLines(charts.fractalErrorBars, true));
  fractalChart->fitAxes();

  Chart::show(histogramSteps_, app::stepLine(charts.histogramSteps));
  histogramChart->fitAxes(0.0, 0.0);

  Chart::show(modelWidthLength_, charts.modelWidthLength);
  Chart::show(sampleWidthLength_, charts.sampleWidthLength);
  // The shape is changed in a copy of the curve's style, which keeps its other marker settings,
  // and the copy is then set back. ssNone leaves the bare line.
  for (QCPCurve* curve : {modelWidthLength_, sampleWidthLength_}) {
    QCPScatterStyle points = curve->scatterStyle();
    points.setShape(charts.widthLengthMarkers ? QCPScatterStyle::ssCircle : QCPScatterStyle::ssNone);
    curve->setScatterStyle(points);
  }
  widthLengthChart->fitAxes(0.0, 0.0);
  // Set after fitAxes, so that this range has the last word: the ratio axis runs from 0 to 1
  // whatever the points are.
  widthLengthChart->xAxis->setRange(0, 1);

  Chart::show(lengthAgainstRatio1_, charts.lengthAgainstRatio1);
  Chart::show(lengthAgainstRatio2_, charts.lengthAgainstRatio2);
  // The legend names data set 2 only when there is one.
  const bool secondDataSet = !charts.lengthAgainstRatio2.points.empty();
  // Acts on a change only: the entry is added when data set 2 gains points and taken out when it
  // loses them.
  if (secondDataSet != lengthRatioChart->legend->hasItemWithPlottable(lengthAgainstRatio2_)) {
    if (secondDataSet)
      lengthAgainstRatio2_->addToLegend();
    else
      lengthAgainstRatio2_->removeFromLegend();
  }
  lengthRatioChart->fitAxes(0.0, 0.0);
  lengthRatioChart->xAxis->setRange(0, 1.05);

  Chart::show(rose_, charts.rose);
  roseChart->setVisible(charts.roseVisible);
  // A margin around the longest petal, so that it does not touch the frame.
  const double R = 1.05 * (charts.roseRange > 0 ? charts.roseRange : 1);
  // Equal ranges on both axes of a square chart keep the angles of the petals true. A roseRange of
  // 20 gives -21 to 21; without one it is -1.05 to 1.05, so that the axes do not collapse to zero
  // length.
  roseChart->xAxis->setRange(-R, R);
  roseChart->yAxis->setRange(-R, R);
  // removeItem deletes the item, so the pointers in roseScale_ are dead until the next statement
  // replaces them; nothing may use them in between.
  for (QCPAbstractItem* item : roseScale_) roseChart->removeItem(item);
  roseScale_ = figures::addRoseScale(*roseChart, app::roseScaleCounts(charts.roseVisible ? charts.roseRange : 0),
                                     QPen(Qt::gray, 1, Qt::DotLine), roseChart->font());

  // Replotting comes last, when points, ranges and the rose scale are all in place.
  for (Chart* chart : {classicChart, static_cast<Chart*>(lognormalChart), fractalChart, histogramChart, widthLengthChart,
                       lengthRatioChart, roseChart})
    chart->replotWhenShown();
}

void ResultsPage::showWarnings() {
  QString text;
  // The label reads rich text, so each warning is escaped: a "<" in it would otherwise be taken
  // for the start of a tag.
  for (const std::string& warning : w.results.warnings)
    text += "<p style='margin: 0 0 4px 0'>\u26a0 " + QString::fromStdString(warning).toHtmlEscaped() + "</p>";
  warningsLabel->setText(text);
  // Has to come before fitWarnings, which does nothing for a hidden area.
  warningsArea->setVisible(!w.results.warnings.empty());
  fitWarnings();
}

void ResultsPage::fitWarnings() {
  // isVisibleTo, unlike isVisible, also holds while the page itself is not on the screen, so the
  // heights are divided before it is opened.
  if (!warningsArea->isVisibleTo(this)) return;
  const int total = intervalSplitter->height() - intervalSplitter->handleWidth();
  // The height at which the table shows all its rows without scrolling: captions, rows and the
  // frame above and below.
  const int table = intervalGrid->horizontalHeader()->height() + intervalGrid->verticalHeader()->length() +
                    2 * intervalGrid->frameWidth();
  // The width is kept at 1 or more, as the viewport may have none before it is laid out.
  const int warnings = warningsLabel->heightForWidth(std::max(1, warningsArea->viewport()->width())) + 2;
  // With a total of 500, a table of 200 and warnings of 100 both fit: the table gets 200 and the
  // warnings the remaining 300. A table of 400 with warnings of 300 does not fit: the warnings get
  // max(250, 100) = 250 and scroll. A table of 450 with warnings of 120 gives the warnings their
  // 120 and the table 380.
  const int shown = table + warnings <= total ? total - table : std::min(warnings, std::max(total / 2, total - table));
  intervalSplitter->setSizes({total - shown, shown});
}

// The length unit of the results beside the sizes of the tables and the charts: the one
// they were calculated in, whatever the notes say since.
void ResultsPage::showLengthUnit() {
  // Without calculated inputs the unit comes from the sample's notes, so the titles name one from
  // the start.
  const auto& inputs = workbench_.calculation().inputs;
  const QString unit = QString::fromStdString(inputs ? inputs->lengthUnitText() : app::lengthUnitText(w.sample.notes));
  intervalGrid->gridModel()->setTitleUnit({app::LimitColumn}, unit);
  resultsGrid->gridModel()->setTitleUnit({0}, unit);
  densityGrid->gridModel()->setTitleUnit({0}, unit);
  classicChart->xAxis->setLabel(withUnit("Size", unit));
  histogramChart->xAxis->setLabel(withUnit("Size", unit));
  // The logarithm is of the size in that unit.
  lognormalChart->xAxis->setLabel("ln (size / " + unit + ")");
  fractalChart->xAxis->setLabel("ln (size / " + unit + ")");
  lengthRatioChart->yAxis->setLabel(withUnit("Intersection Length", unit));
}

void ResultsPage::showEmptyPageNotes() {
  const app::EmptyPageNotes notes = app::emptyPageNotes(workbench_.calculation(), w.results.circleView1Visible);
  showNote(notCalculatedNote, notes.results);
  // Before the first Calculate the note above the pages says it for all of them.
  const bool calculated = notes.results.empty();
  showNote(shapeNote, calculated ? notes.shape : std::string());
  showNote(orientationNote, calculated ? notes.orientation : std::string());
  showNote(distributionNote, calculated ? notes.distribution : std::string());
  showNote(dataSet2Note, calculated ? notes.dataSet2 : std::string());
  showNote(proximityNote, calculated ? notes.proximity : std::string());
  // The estimate needs the outlines' ratios the page is drawn from.
  estimateShapeButton->setEnabled(notes.shape.empty());
}

// The smoothing spin box calls this on its own too, since its handler changes the state without a
// refresh.
void ResultsPage::showOutOfDate() {
  const std::string text = app::outOfDateText(workbench_.calculation(), w);
  outOfDateNote->setText(QString::fromStdString(text));
  outOfDateNote->setVisible(!text.empty());
}

// Some steps depend on their order: the length unit enters the column titles before the columns
// are fitted to their contents, and the interval table has its rows before showWarnings measures
// its height.
void ResultsPage::refresh() {
  showOutOfDate();
  showLengthUnit();
  for (GridView* view : {intervalGrid, resultsGrid, summaryGrid, regressionGrid, densityGrid, lognormalGrid,
                         fractalGrid, widthLengthGrid, orientationGrid, orientationSummaryGrid, spatialGrid}) {
    view->gridModel()->refresh();
    view->fitColumnsToContents();
  }
  showEmptyPageNotes();
  selectionScopeLabel->setText(QString::fromStdString(w.results.selectionScope.caption));
  showWarnings();
  shapeFitLabel->setText(QString::fromStdString(w.results.shapeFit));
  QStringList estimate;
  for (const std::string& line : w.results.shapeEstimate) estimate << QString::fromStdString(line);
  shapeEstimateLabel->setText(estimate.join('\n'));
  // The Proximity page stays open: without the second test a refresh would throw the user back to
  // the page named in the state.
  if (resultTabs->currentIndex() != indexOf(w.resultPage) && resultTabs->currentIndex() != proximityPage_)
    resultTabs->setCurrentIndex(indexOf(w.resultPage));
  if (regressionCheck->isChecked() != w.results.regressionShown) regressionCheck->setChecked(w.results.regressionShown);
  regressionGrid->setVisible(w.results.regressionShown);
  // setValue emits valueChanged, and the box rounds to two decimals. With 0.034 in the state it
  // shows 0.03, and without the blocker that 0.03 would be written back over the 0.034.
  if (smoothingSpin->value() != w.results.smoothing) {
    QSignalBlocker block(smoothingSpin);
    smoothingSpin->setValue(w.results.smoothing);
  }
  if (proximityCheck->isChecked() != w.results.calculateProximity)
    proximityCheck->setChecked(w.results.calculateProximity);

  const char sep = w.sample.decimalSeparator;
  const auto& distribution = workbench_.calculation().distribution;
  // The caption goes into the state first and the label reads it from there. While a picture is
  // hidden no new caption is made, and the label shows the one the state already holds.
  if (w.results.outlineView1Visible) w.results.sizeLabel1.caption = app::sizeLabelText(1, distribution[0].box, sep);
  if (w.results.outlineView2Visible) w.results.sizeLabel2.caption = app::sizeLabelText(2, distribution[1].box, sep);
  sizeLabel1->setText(QString::fromStdString(w.results.sizeLabel1.caption));
  sizeLabel2->setText(QString::fromStdString(w.results.sizeLabel2.caption));
  outlineView1->setVisible(w.results.outlineView1Visible);
  outlineView2->setVisible(w.results.outlineView2Visible);
  circleView1->setVisible(w.results.circleView1Visible);
  circleView2->setVisible(w.results.circleView2Visible);
  // New positions can change the boxes without any resize of the window, so the event filter alone
  // would not be enough.
  fitOutlineViews();
  // The views read the calculation by reference and are not told of new data; at an unchanged size
  // nothing else would repaint them.
  for (QWidget* view : {outlineView1, outlineView2, circleView1, circleView2}) view->update();
  showCharts();
}

// The chart menus and the Print and Copy of the pictures ask here first and stop on false. The
// action's name, such as "Print", is passed on along with the host.
bool ResultsPage::mayUseResults(const std::string& action) {
  return app::mayUseResults(workbench_.calculation(), w, workbench_.host(), action);
}

// Disabling the grid puts its tick boxes out of reach, and with them the setIntervalSelected job
// they start.
void ResultsPage::setOperationsEnabled(bool enabled) { intervalGrid->setEnabled(enabled); }

}  // namespace ui

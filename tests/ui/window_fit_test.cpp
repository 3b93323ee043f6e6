// The window at its smallest size (1000 x 700) and at a full screen, on every example and a
// sample of two data sets: the toolbar shows every control, every page shows its numbers
// and titles whole, its tabs whole and its charts at a readable width, the input page needs
// no scrolling, and the divider beside a table cannot cut its cells.
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include "app/demo_sample.hpp"
#include "message_boxes.hpp"
#include "started_window.hpp"

namespace {

// The first text of the view, a cell's or a title, that its column cannot show whole, or
// a column that runs past the view's edge; empty when all show.
QString cutText(const ui::GridView* view, int rows, int columns = -1) {
  const QFontMetrics cells = view->fontMetrics();
  const int cellMargins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
  const QHeaderView* titles = view->horizontalHeader();
  const int titleMargin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
  const QAbstractItemModel* model = view->model();
  if (columns < 0) columns = model->columnCount();
  for (int c = 0; c < columns; ++c) {
    const int width = view->columnWidth(c);
    for (int r = 0; r < std::min(rows, model->rowCount()); ++r) {
      const QString text = model->data(model->index(r, c)).toString();
      if (cells.horizontalAdvance(text) + cellMargins > width) return "cell " + text;
    }
    if (titles->isHidden()) continue;
    const QString title = model->headerData(c, Qt::Horizontal).toString();
    const QRect room(0, 0, width - 2 * titleMargin, titles->height() - 2 * titleMargin + 2);
    const QRect needed = titles->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 1000)),
                                                            Qt::TextWordWrap | Qt::AlignHCenter, title);
    if (needed.width() > room.width() || needed.height() > room.height()) return "title " + title;
  }
  const int last = columns - 1;
  if (view->columnViewportPosition(last) + view->columnWidth(last) > view->viewport()->width())
    return "column past the edge: " + model->headerData(last, Qt::Horizontal).toString();
  return {};
}

// The first tab whose caption the bar cannot show whole, or empty.
QString cutTab(const QTabWidget* tabs) {
  const QTabBar* bar = tabs->tabBar();
  for (int i = 0; i < bar->count(); ++i)
    if (bar->isTabVisible(i) && !bar->rect().contains(bar->tabRect(i))) return bar->tabText(i);
  return {};
}

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedWindow> window;

  template <class Widget>
  Widget* widget(const char* name) {
    return window->widget<Widget>(name);
  }

  void openAndCalculate(const QString& sample) {
    MessageBoxes boxes;
    app::Workbench& bench = window->bench();
    if (sample == "two data sets")
      app::fillDemoSample(window->w(), {400, true, true, 5});
    else
      bench.dispatch(
          [&] { bench.sampleFiles().openFromCommandLine(QDir(GRANOSTEREO_EXAMPLES).filePath(sample).toStdString()); });
    bench.fixSeed(3);
    window->form->refresh();
    window->click("calculateButton");
    QVERIFY2(bench.calculation().calculationCompleted, qPrintable(boxes.texts.join(" | ")));
  }

  // Every page of the results at the window's present size.
  void checkResultPages() {
    auto* resultTabs = widget<QTabWidget>("resultTabs");
    widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    QCOMPARE(cutTab(resultTabs), QString());
    for (int page = 0; page < resultTabs->count(); ++page) {
      resultTabs->setCurrentIndex(page);
      QTest::qWait(10);
      for (ui::GridView* view : window->form->findChildren<ui::GridView*>())
        if (view->isVisible() && widget<QWidget>("resultsPage")->isAncestorOf(view))
          QVERIFY2(cutText(view, 60).isEmpty(),
                   qPrintable(resultTabs->tabText(page) + ", " + view->objectName() + ": " + cutText(view, 60)));
      for (ui::Chart* chart : window->form->findChildren<ui::Chart*>())
        if (chart->isVisible()) QVERIFY2(chart->width() >= ui::Chart::MinimumWidth, qPrintable(chart->objectName()));
    }
  }

  // Every control of the toolbar shows whole, none behind the toolbar's extension arrow,
  // at rest and with the progress bar of a Calculate.
  void checkToolBar() {
    auto* bar = window->form->findChild<QToolBar*>();
    QVERIFY(bar);
    QAction* progress = nullptr;
    for (QAction* action : bar->actions())
      if (bar->widgetForAction(action) == widget<QWidget>("progressBar")) progress = action;
    QVERIFY(progress);
    for (bool calculating : {false, true}) {
      progress->setVisible(calculating);
      QTest::qWait(10);
      for (QAction* action : bar->actions()) {
        QWidget* control = bar->widgetForAction(action);
        if (!control || !action->isVisible()) continue;
        QVERIFY2(control->isVisible() && bar->rect().contains(control->geometry()),
                 qPrintable(control->objectName() + (calculating ? " while calculating" : "")));
      }
    }
    progress->setVisible(false);
  }

  void checkInputPage() {
    widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::DataInput));
    auto* dataTabs = widget<QTabWidget>("dataTabs");
    QCOMPARE(cutTab(dataTabs), QString());
    QCOMPARE(cutTab(widget<QTabWidget>("scaleTabs")), QString());
    auto* parameters = widget<QScrollArea>("parametersArea");
    QTest::qWait(10);
    QVERIFY2(parameters->verticalScrollBar()->maximum() == 0, "the parameters show without scrolling");
    for (const char* name : {"outlines1Grid", "outlines2Grid"}) {
      dataTabs->setCurrentIndex(name == std::string("outlines1Grid") ? 0 : 1);
      QTest::qWait(10);
      // Every measurement up to Y-centre shows whole; the Notes beyond may need scrolling.
      auto* grid = widget<ui::GridView>(name);
      const int measurements = grid->gridModel()->modelColumn(files::YColumn) + 1;
      QVERIFY2(cutText(grid, 40, measurements).isEmpty(), qPrintable(cutText(grid, 40, measurements)));
    }
  }

 private slots:
  void init() { window = std::make_unique<StartedWindow>(); }
  void cleanup() { window.reset(); }

  void everyPageFitsTheSmallestAndAFullScreenWindow_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QSize>("size");
    for (const char* sample : {"basalt-plagioclase.csd", "granite-feldspar.csd", "peridotite-olivine.csd",
                               "schist-mica-foliated.csd", "frequency-data.csd", "two data sets"})
      for (QSize size : {QSize(1000, 700), QSize(1920, 1080)})
        QTest::addRow("%s at %dx%d", sample, size.width(), size.height()) << QString(sample) << size;
  }

  void everyPageFitsTheSmallestAndAFullScreenWindow() {
    QFETCH(QString, sample);
    QFETCH(QSize, size);
    window->form->resize(size);
    QTest::qWait(20);
    QCOMPARE(window->form->size(), size);
    openAndCalculate(sample);
    checkResultPages();
    checkInputPage();
    checkToolBar();
  }

  // Dragged towards the table, the divider stops where the table's columns end; a window
  // made larger again gives the chart the room.
  void theDividerCannotCutTheTable() {
    window->form->resize(1000, 700);
    openAndCalculate("basalt-plagioclase.csd");
    widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    QTest::qWait(20);
    auto* table = widget<ui::GridView>("resultsGrid");
    auto* chart = widget<ui::Chart>("classicChart");
    QSplitter* divider = nullptr;
    for (QWidget* parent = chart->parentWidget(); parent && !divider; parent = parent->parentWidget())
      divider = qobject_cast<QSplitter*>(parent);
    QVERIFY(divider);
    const int total = divider->sizes().value(0) + divider->sizes().value(1);
    divider->setSizes({20, total - 20});
    QTest::qWait(20);
    QCOMPARE(cutText(table, 60), QString());
    const int chartAtSmallest = chart->width();
    window->form->resize(1600, 1000);
    QTest::qWait(20);
    QCOMPARE(cutText(table, 60), QString());
    QVERIFY(chart->width() > chartAtSmallest);
  }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"

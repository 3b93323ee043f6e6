// What the window does to guide the user: a sample opens on the page that holds its data
// and from "Open recent", the title marks unsaved changes, a message about a value selects
// its field, a tick that selects nothing is taken back, empty pages say why, the Shape
// legend names only the data sets there are, and a graph is saved beside its sample.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/demo_sample.hpp"
#include "message_boxes.hpp"
#include "started_window.hpp"

namespace {

QString example(const char* name) { return QDir(GRANOSTEREO_EXAMPLES).filePath(name); }

// Cancels the next "Save Graph" dialog and keeps the file it suggested.
struct SaveGraphDialogWatcher : QObject {
  QString suggested;
  QTimer timer;
  SaveGraphDialogWatcher() {
    connect(&timer, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != "saveGraphDialog") return;
      suggested = dialog->selectedFiles().value(0);
      dialog->reject();
    });
    timer.start(20);
  }
};

}  // namespace

class WindowGuidanceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedWindow> window;

  template <class Widget>
  Widget* widget(const char* name) {
    return window->widget<Widget>(name);
  }
  void open(const QString& path) {
    app::Workbench& bench = window->bench();
    bench.dispatch([&] { bench.sampleFiles().openFromCommandLine(path.toStdString()); });
    window->form->refresh();
  }
  QAction* chartAction(const char* chart, const QString& caption) {
    for (QAction* action : widget<QWidget>(chart)->actions())
      if (action->text() == caption) return action;
    return nullptr;
  }

 private slots:
  void cleanup() { window.reset(); }

  // The sample of "Open recent" opens on the page of its data, so Calculate reads them;
  // the title names it and marks typing not yet saved.
  void aRecentFrequencySampleOpensOnItsPage() {
    MessageBoxes boxes;
    window = std::make_unique<StartedWindow>(
        std::map<std::string, std::string>{{"Recent_1", example("frequency-data.csd").toStdString()},
                                           {"Recent_2", example("basalt-plagioclase.csd").toStdString()}});
    auto* menu = widget<QMenu>("recentSamplesMenu");
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) items << action->text();
    QCOMPARE(items, QStringList({"&1  frequency-data.csd", "&2  basalt-plagioclase.csd"}));
    menu->actions().at(1)->trigger();
    QCOMPARE(widget<QTabWidget>("dataTabs")->currentIndex(), ui::indexOf(files::DataPage::FrequencyData));
    QVERIFY(window->form->windowTitle().contains("frequency-data.csd"));
    QVERIFY(!window->form->isWindowModified());
    window->click("calculateButton");
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    QVERIFY(window->bench().calculation().calculationCompleted);
    QTest::keyClicks(widget<QPlainTextEdit>("notesEdit"), "x");
    QVERIFY(window->form->isWindowModified());
  }

  // The message keeps its words; the field it is about is selected, on its page.
  void theFieldAMessageIsAboutIsSelected() {
    MessageBoxes boxes;
    window = std::make_unique<StartedWindow>();
    app::fillDemoSample(window->w(), {100, true, true, 3});
    window->w().sample.vesiclePercent = "abc";
    window->form->refresh();
    window->click("calculateButton");
    QCOMPARE(boxes.texts, QStringList{"'abc' is not a valid floating point value"});
    auto* vesicles = widget<QLineEdit>("vesiclePercentEdit");
    QCOMPARE(window->form->focusWidget(), vesicles);
    QCOMPARE(vesicles->selectedText(), QString("abc"));

    QTest::keyClicks(vesicles, "0");
    window->w().sample.measuredArea2 = "12,5";
    window->form->refresh();
    window->click("calculateButton");
    QCOMPARE(boxes.texts.last(), QString("'12,5' is not a valid floating point value"));
    QCOMPARE(widget<QTabWidget>("dataTabs")->currentIndex(), ui::indexOf(files::DataPage::SecondDataSet));
    QCOMPARE(window->form->focusWidget(), widget<QLineEdit>("measuredArea2Edit"));
  }

  // The resolution floor is a field of the input page: shown, typed, and taken by Calculate.
  void theResolutionFloorIsTypedOnTheInputPage() {
    MessageBoxes boxes;
    window = std::make_unique<StartedWindow>();
    app::fillDemoSample(window->w(), {300, false, true, 3});
    window->w().sample.resolutionFloor = "0.5";
    window->form->refresh();
    auto* floor = widget<QLineEdit>("resolutionFloorEdit");
    QCOMPARE(floor->text(), QString("0.5"));
    floor->clear();
    QTest::keyClicks(floor, "0.05");
    QCOMPARE(window->w().sample.resolutionFloor, std::string("0.05"));
    window->click("calculateButton");
    QVERIFY(window->bench().calculation().calculationCompleted);
    QCOMPARE(window->bench().calculation().sample.resolutionFloor, std::optional<double>(0.05));
  }

  // The interval table shows the intervals there are and the lower limit of the smallest,
  // which holds no interval and so no box to tick; the tables beside it end with it.
  void theIntervalTableShowsItsIntervalsAndNoBoxWithoutOne() {
    MessageBoxes boxes;
    window = std::make_unique<StartedWindow>();
    ui::GridModel* intervals = widget<ui::GridView>("intervalGrid")->gridModel();
    QCOMPARE(intervals->rowCount(), 0);
    app::fillDemoSample(window->w(), {300, false, true, 3});
    window->form->refresh();
    window->click("calculateButton");
    QVERIFY(window->bench().calculation().calculationCompleted);
    const app::TextGrid& table = window->w().results.intervalTable;
    int limits = 0;
    while (!table.empty(limits + 1, app::LimitColumn)) ++limits;
    QVERIFY(limits > 3);
    QCOMPARE(intervals->rowCount(), limits);
    const QModelIndex last = intervals->index(intervals->modelRow(limits), intervals->modelColumn(app::SelectColumn));
    QVERIFY(!(intervals->flags(last) & Qt::ItemIsUserCheckable));
    QVERIFY(!intervals->data(last, Qt::CheckStateRole).isValid());
    QVERIFY(!intervals->setData(last, Qt::Checked, Qt::CheckStateRole));
    const QModelIndex first = intervals->index(intervals->modelRow(1), intervals->modelColumn(app::SelectColumn));
    QVERIFY(intervals->flags(first) & Qt::ItemIsUserCheckable);
    QCOMPARE(widget<ui::GridView>("resultsGrid")->gridModel()->rowCount(), limits - 1);
    QCOMPARE(widget<ui::GridView>("densityGrid")->gridModel()->rowCount(), limits);
    // The width/length table starts at its first class, not at the edge 0.0 below it.
    ui::GridModel* ratios = widget<ui::GridView>("widthLengthGrid")->gridModel();
    QCOMPARE(ratios->data(ratios->index(0, 0), Qt::DisplayRole).toString(), QString("0.05"));
    QCOMPARE(ratios->rowCount(), 20);
    QVERIFY(boxes.texts.isEmpty());
  }

  void emptyPagesSayWhy() {
    MessageBoxes boxes;
    window = std::make_unique<StartedWindow>();
    widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    auto* notCalculated = widget<QLabel>("notCalculatedNote");
    QVERIFY(notCalculated->isVisible() && notCalculated->text().contains("press Calculate"));
    open(example("schist-mica-foliated.csd"));
    window->click("calculateButton");
    QVERIFY(!notCalculated->isVisible());
    widget<QTabWidget>("resultTabs")->setCurrentIndex(ui::indexOf(app::ResultPage::Orientation));
    QVERIFY(widget<QLabel>("orientationNote")->text().contains("as wide as it is long"));
    QVERIFY(widget<QLabel>("orientationNote")->isVisible());
    widget<QTabWidget>("resultTabs")->setCurrentIndex(ui::indexOf(app::ResultPage::Distribution));
    widget<QTabWidget>("outlineTabs")->setCurrentIndex(1);
    QVERIFY(widget<QLabel>("dataSet2Note")->isVisible());
    QVERIFY(widget<QLabel>("dataSet2Note")->text().contains("no second data set"));
    QVERIFY(!widget<QLabel>("distributionNote")->isVisible());
    // Without the proximity simulation the circles have no places: the page says so.
    widget<ui::ResultsPage>("resultsPage")->showProximityPage();
    QVERIFY(widget<QLabel>("proximityNote")->isVisible());
    QVERIFY(!widget<ui::OutlineView>("circleView1")->isVisible());
  }

  // Without a second data set its legend item goes; the crosses at W/L = 1 lie inside.
  void theShapeLegendNamesTheDataSetsThereAre() {
    MessageBoxes boxes;
    window = std::make_unique<StartedWindow>();
    auto* chart = widget<ui::Chart>("lengthRatioChart");
    for (bool second : {true, false}) {
      app::fillDemoSample(window->w(), {200, second, true, 3});
      if (!second) window->w().sample.outlines2.clear(1, 1);
      window->form->refresh();
      window->click("calculateButton");
      QCOMPARE(chart->legend->itemCount(), second ? 2 : 1);
      QVERIFY(chart->xAxis->range().upper > 1);
    }
  }

  void saveGraphSuggestsTheSamplesNameInItsFolder() {
    MessageBoxes boxes;
    window = std::make_unique<StartedWindow>();
    open(example("granite-feldspar.csd"));
    window->click("calculateButton");
    for (auto [chart, name] : {std::pair{"classicChart", "granite-feldspar-classic-csd.pdf"},
                               std::pair{"roseChart", "granite-feldspar-rose.pdf"}}) {
      SaveGraphDialogWatcher dialog;
      QAction* save = chartAction(chart, "Save Graph...");
      QVERIFY(save);
      save->trigger();
      QCOMPARE(dialog.suggested, example(name));
    }
  }
};

QTEST_MAIN(WindowGuidanceTest)
#include "window_guidance_test.moc"

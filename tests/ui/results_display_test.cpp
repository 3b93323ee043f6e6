// The result pages show whatever the window state and the calculation state hold:
// chart series with gaps and error bars, the regression strip, the outline pictures.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "message_boxes.hpp"
#include "placed_outlines.hpp"
#include "ui/main_window.hpp"
#include "ui/widget_choices.hpp"

namespace {

int blueOutlinePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 150 && c.red() < 120 && c.green() < 120) ++count;
    }
  return count;
}

}  // namespace

class ResultsDisplayTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ui::MainWindow> form;
  app::WindowState& w() { return form->state(); }
  ui::ResultsPage& results() { return *form->resultsPage; }

 private slots:
  void init() {
    form = std::make_unique<ui::MainWindow>(std::vector<std::string>{}, std::make_unique<app::MemorySettingsStore>());
    form->resize(1200, 800);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(20);
    form->pages->setCurrentIndex(1);
  }
  void cleanup() { form.reset(); }

  void chartsShowTheSeriesWithGapsAndErrorBars() {
    app::Charts& charts = w().results.charts;
    charts.visible = true;
    charts.classicPoints.add(2.0, 3.0);
    charts.classicPoints.addGap();
    charts.classicPoints.add(1.0, 5.0);
    charts.classicErrorBars.bars = {{2.0, 2.5, 3.5, 3, 3, false}, {1.0, 4.0, 5.5, 5, 5, true}};
    charts.regressionLine.add(1.0, 5.2);
    charts.regressionLine.add(2.0, 2.9);
    charts.histogramSteps.add(4, 0);
    charts.histogramSteps.add(4, 10);
    charts.histogramSteps.add(2, 0);
    form->refresh();
    ui::Chart* classicChart = results().classicChart;
    QVERIFY(classicChart->isVisible());
    auto* data = qobject_cast<QCPCurve*>(classicChart->plottable(0));
    QCOMPARE(data->dataCount(), 3);
    QVERIFY(std::isnan(data->data()->at(1)->key));
    QCOMPARE(qobject_cast<QCPCurve*>(classicChart->plottable(1))->dataCount(), 3);  // one black bar and its break
    QCOMPARE(qobject_cast<QCPCurve*>(classicChart->plottable(2))->dataCount(), 3);  // one red bar
    QCPAbstractPlottable* line = classicChart->plottable(3);
    QVERIFY(!line->visible());
    QVERIFY(!results().regressionGrid->isVisible());
    QCOMPARE(classicChart->xAxis->range().lower, 0.0);

    results().resultTabs->setCurrentIndex(ui::indexOf(app::ResultPage::Histogram));
    QCOMPARE(qobject_cast<QCPCurve*>(results().histogramChart->plottable(0))->dataCount(), 5);  // a corner before each step

    results().resultTabs->setCurrentIndex(ui::indexOf(app::ResultPage::ClassicCsd));
    QTest::mouseClick(results().regressionCheck, Qt::LeftButton, {}, QPoint(8, results().regressionCheck->height() / 2));
    QVERIFY(w().results.regressionShown);
    QVERIFY(line->visible());
    QVERIFY(results().regressionGrid->isVisible());
    QCOMPARE(results().regressionGrid->height(), 90);
  }

  void lognormalAxisIsFixed() {
    w().results.charts.visible = true;
    w().results.charts.lognormalPoints.add(-1, -2.5);
    w().results.charts.lognormalPoints.add(1, 2.5);
    form->refresh();
    QCOMPARE(results().lognormalChart->yAxis->range().lower, -3.0);
    QCOMPARE(results().lognormalChart->yAxis->range().upper, 3.0);
  }

  void outlinePicturesDrawTheOutlinesInASquare() {
    MessageBoxes boxes;
    placeOutlinesInBox(w(), 1, 100, 50);
    form->refresh();
    QTest::mouseClick(form->calculateButton, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    results().resultTabs->setCurrentIndex(ui::indexOf(app::ResultPage::Distribution));
    QTest::qWait(20);
    ui::OutlineView* view = results().outlineView1;
    QVERIFY(view->isVisible());
    QCOMPARE(view->width(), view->height());
    QVERIFY(view->width() > 100);
    QCOMPARE(results().sizeLabel1->text(), QString("Dimensions estimated from outline data. Width = 100.0000 Height = 50.0000"));
    QVERIFY(blueOutlinePixels(view->grab().toImage()) > 20);
    QVERIFY(!results().outlineView2->isVisible());
  }

  void theProximityPageIsReachedFromTheDistributionPage() {
    QTabWidget* pages = results().resultTabs;
    const int hidden = pages->count() - 1;
    QVERIFY(!pages->isTabVisible(hidden));
    QList<QAction*> actions = results().spatialGrid->actions();
    auto item = std::find_if(actions.begin(), actions.end(),
                             [](QAction* a) { return a->text() == "Random distribution of equivalent circles"; });
    QVERIFY(item != actions.end());
    (*item)->trigger();
    QVERIFY(pages->isTabVisible(hidden));
    QCOMPARE(pages->currentIndex(), hidden);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(20);
    QTest::mouseClick(results().proximityCheck, Qt::LeftButton, {}, QPoint(8, results().proximityCheck->height() / 2));
    QVERIFY(w().results.calculateProximity);
    QVERIFY(w().modified);
  }
};

QTEST_MAIN(ResultsDisplayTest)
#include "results_display_test.moc"

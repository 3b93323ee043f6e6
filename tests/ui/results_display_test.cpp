// The result pages show whatever the window state and the calculation state hold:
// chart series with gaps and error bars, the regression strip, the outline pictures.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QTemporaryDir>
#include <cmath>

#include "../files/sample_fixtures.hpp"
#include "app/file_calculation.hpp"
#include "message_boxes.hpp"
#include "placed_outlines.hpp"
#include "ui/main_window.hpp"
#include "ui/object_names.hpp"
#include "ui/widget_choices.hpp"

namespace {

// Measures how much of a grabbed picture is drawn in the outlines' blue, so that a test can tell a
// drawn picture from an empty one without comparing images.
int blueOutlinePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Strong blue with little red and green: (40, 60, 200) counts, while a pale (200, 200, 255)
      // or white does not.
      if (c.blue() > 150 && c.red() < 120 && c.green() < 120) ++count;
    }
  return count;
}

}  // namespace

// Checks what the result pages display. Some tests write charts straight into the window state and
// call refresh(), so they need no calculation and know each number; others place outlines or open
// a file and click Calculate. The window is shown for real, because visibility, sizes and pixels
// are read from it.
class ResultsDisplayTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ui::MainWindow> form;
  app::WindowState& w() { return form->state(); }
  template <class Widget>
  Widget* widget(const char* name) {
    return ui::namedChild<Widget>(form.get(), name);
  }
  QTabWidget* resultTabs() { return widget<QTabWidget>("resultTabs"); }

 private slots:
  // Sets up a window of fixed size, without files to open and with settings held in memory, so
  // that a test does not depend on the user's own. The waits let it be exposed and laid out before
  // anything is measured.
  void init() {
    form = std::make_unique<ui::MainWindow>(std::vector<std::string>{}, std::make_unique<app::MemorySettingsStore>());
    form->resize(1200, 800);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(20);
    // isVisible() is true only when all parents are visible too, so the page holding the results
    // has to be in front.
    widget<QTabWidget>("pages")->setCurrentIndex(1);
  }
  void cleanup() { form.reset(); }

  void chartsShowTheSeriesWithGapsAndErrorBars() {
    app::Charts& charts = w().results.charts;
    charts.visible = true;
    charts.classicPoints.add(2.0, 3.0);
    charts.classicPoints.addGap();
    charts.classicPoints.add(1.0, 5.0);
    // The last field picks the curve: false puts a bar among the black ones, true among the red.
    charts.classicErrorBars.bars = {{2.0, 2.5, 3.5, 3, 3, false}, {1.0, 4.0, 5.5, 5, 5, true}};
    charts.regressionLine.add(1.0, 5.2);
    charts.regressionLine.add(2.0, 2.9);
    // Three points, from (4, 0) up to (4, 10) and on to (2, 0). The chart puts a corner before the
    // second and the third, which makes 5.
    charts.histogramSteps.add(4, 0);
    charts.histogramSteps.add(4, 10);
    charts.histogramSteps.add(2, 0);
    form->refresh();
    auto* classicChart = widget<ui::Chart>("classicChart");
    QVERIFY(classicChart->isVisible());
    // The tests rely on the order of the plottables: 0 the points, 1 the black error bars, 2 the
    // red ones, 3 the regression line.
    auto* data = qobject_cast<QCPCurve*>(classicChart->plottable(0));
    QCOMPARE(data->dataCount(), 3);
    // A gap is a point with NaN as its key, at which QCustomPlot breaks the line. It counts as
    // data, hence 3 for two real points.
    QVERIFY(std::isnan(data->data()->at(1)->key));
    QCOMPARE(qobject_cast<QCPCurve*>(classicChart->plottable(1))->dataCount(), 3);  // one black bar and its break
    QCOMPARE(qobject_cast<QCPCurve*>(classicChart->plottable(2))->dataCount(), 3);  // one red bar
    QCPAbstractPlottable* line = classicChart->plottable(3);
    // The line has its data already but stays hidden, along with the grid, until the check box is
    // ticked.
    QVERIFY(!line->visible());
    auto* regressionGrid = widget<ui::GridView>("regressionGrid");
    QVERIFY(!regressionGrid->isVisible());
    // The size axis starts at 0 although the smallest size here is 1.
    QCOMPARE(classicChart->xAxis->range().lower, 0.0);

    resultTabs()->setCurrentIndex(ui::indexOf(app::ResultPage::Histogram));
    auto* steps = qobject_cast<QCPCurve*>(widget<ui::Chart>("histogramChart")->plottable(0));
    QCOMPARE(steps->dataCount(), 5);  // a corner before each step

    resultTabs()->setCurrentIndex(ui::indexOf(app::ResultPage::ClassicCsd));
    auto* regressionCheck = widget<QCheckBox>("regressionCheck");
    // Clicks 8 pixels from the left, on the box itself: the widget can be wider than its text, and
    // a click in its middle could then miss.
    QTest::mouseClick(regressionCheck, Qt::LeftButton, {}, QPoint(8, regressionCheck->height() / 2));
    QVERIFY(w().results.regressionShown);
    QVERIFY(line->visible());
    QVERIFY(regressionGrid->isVisible());
    const int lastRow = regressionGrid->model()->rowCount() - 1;
    // The bottom edge of the last row must lie within the viewport, so that no scrolling is needed
    // to read it.
    QVERIFY2(regressionGrid->rowViewportPosition(lastRow) + regressionGrid->rowHeight(lastRow) <=
                 regressionGrid->viewport()->height(),
             "every line of the regression shows");
  }

  // At least -3 to 3 sigma, where the probabilities stand on the right-hand axis at their
  // ticks, and further where a point lies beyond.
  void lognormalAxisHoldsEveryPoint() {
    w().results.charts.visible = true;
    w().results.charts.lognormalPoints.add(-1, -2.5);
    w().results.charts.lognormalPoints.add(1, 2.5);
    form->refresh();
    auto* lognormal = widget<ui::LognormalChart>("lognormalChart");
    // Points at -2.5 and 2.5 fit in the least range, so the axis keeps exactly -3 to 3.
    QCOMPARE(lognormal->yAxis->range().lower, -3.0);
    QCOMPARE(lognormal->yAxis->range().upper, 3.0);
    auto* probabilities = dynamic_cast<QCPAxisTickerText*>(lognormal->yAxis2->ticker().data());
    QVERIFY(probabilities && lognormal->yAxis2->visible());
    // Of a normal distribution 97.7% lies below 2 sigma and 2.3% below -2, rounded here to 98% and
    // 2%.
    QCOMPARE(probabilities->ticks().value(2.0), QString("98%"));
    QCOMPARE(probabilities->ticks().value(-2.0), QString("2%"));

    w().results.charts.lognormalPoints.add(2, 4.2);
    w().results.charts.lognormalPoints.add(2.5, -3.6);
    form->refresh();
    // The limits must lie beyond the outermost points, not on them, so that no point sits on the
    // frame.
    QVERIFY(lognormal->yAxis->range().upper > 4.2);
    QVERIFY(lognormal->yAxis->range().lower < -3.6);
    // Both axes need the same range, or the probabilities would no longer stand at their sigma
    // values.
    QCOMPARE(lognormal->yAxis2->range(), lognormal->yAxis->range());
  }

  void outlinePicturesDrawTheOutlinesInASquare() {
    MessageBoxes boxes;
    // The two largest outlines, of length 2, are centred at (1, 1) and (99, 49). Widened by half
    // that length they reach from 0 to 100 and from 0 to 50, which is the size the label gives
    // below. The area is passed as 5000, the box's own.
    placeOutlinesInBox(w(), 1, 100, 50);
    form->refresh();
    QTest::mouseClick(widget<QToolButton>("calculateButton"), Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    resultTabs()->setCurrentIndex(ui::indexOf(app::ResultPage::Distribution));
    QTest::qWait(20);
    auto* view = widget<ui::OutlineView>("outlineView1");
    QVERIFY(view->isVisible());
    // The view stays square even though the box is twice as wide as it is high.
    QCOMPARE(view->width(), view->height());
    QVERIFY(view->width() > 100);
    QCOMPARE(widget<QLabel>("sizeLabel1")->text(),
             QString("Dimensions estimated from outline data. Width = 100.0000 Height = 50.0000"));
    QVERIFY(blueOutlinePixels(view->grab().toImage()) > 20);
    // Only data set 1 was filled, so the second picture has nothing to show.
    QVERIFY(!widget<ui::OutlineView>("outlineView2")->isVisible());
  }

  void altMOnTheWidthLengthTableCopiesTheModelSections() {
    MessageBoxes boxes;
    placeOutlinesInBox(w(), 1, 100, 50);
    form->refresh();
    QTest::mouseClick(widget<QToolButton>("calculateButton"), Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    resultTabs()->setCurrentIndex(ui::indexOf(app::ResultPage::Shape));
    auto* table = widget<ui::GridView>("widthLengthGrid");
    // Emptied first, so that text left by an earlier copy cannot pass for the result.
    QGuiApplication::clipboard()->clear();
    // The shortcut is meant for this table, so the table takes the focus before the key is sent.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_M, Qt::AltModifier);
    // Skipping empty parts drops the piece after the last line end, which would otherwise count as
    // a line.
    const QStringList lines = QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.front(), QString("Intersection Length / Intermediate, Inter Width / Short, Width/Length for model"));
    QVERIFY2(lines.size() > 1000, "a line for each model section");
    QCOMPARE(lines[1].split('\t').size(), 3);
    QStringList menu;
    for (QAction* action : table->actions()) menu << action->text();
    // The Alt+M copy is not listed in the table's menu, which offers the plain copy alone.
    QCOMPARE(menu, QStringList{"Copy"});
  }

  void theProximityPageIsReachedFromTheDistributionPage() {
    QTabWidget* pages = resultTabs();
    // The proximity page is the last tab. It starts hidden, and the menu action on the spatial
    // grid both shows it and makes it current.
    const int hidden = pages->count() - 1;
    QVERIFY(!pages->isTabVisible(hidden));
    QList<QAction*> actions = widget<ui::GridView>("spatialGrid")->actions();
    auto item = std::find_if(actions.begin(), actions.end(),
                             [](QAction* a) { return a->text() == "Random distribution of equivalent circles"; });
    QVERIFY(item != actions.end());
    (*item)->trigger();
    QVERIFY(pages->isTabVisible(hidden));
    QCOMPARE(pages->currentIndex(), hidden);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(20);
    auto* proximityCheck = widget<QCheckBox>("proximityCheck");
    QTest::mouseClick(proximityCheck, Qt::LeftButton, {}, QPoint(8, proximityCheck->height() / 2));
    QVERIFY(w().results.calculateProximity);
    // Ticking the box changes the sample's settings, so the window must count as modified.
    QVERIFY(w().modified);
  }

  // Results from part of a file's data say so in the warning box, first, beside the
  // results; a whole file's results after them do not.
  void theWarningBoxShowsAPartialResultAsSuch() {
    MessageBoxes boxes;
    QTemporaryDir folder;
    std::string older = "Granostereolab 1.3\n1 2 3\nM\n0\nP\n10\n0 10 3 0\nL\n";
    // Lengths growing by 8% a step, from 0.108 to about 10.1, give outlines over a wide span of
    // sizes.
    for (int r = 1; r <= 60; ++r) older += std::to_string(0.1 * std::pow(1.08, r)) + "\n";
    const std::string whole = folder.filePath("whole.txt").toStdString(),
                      cut = folder.filePath("cut.txt").toStdString();
    fixtures::writeBytes(whole, older);
    fixtures::writeBytes(cut, older + "0.53");  // its last line cut in the middle of a number
    auto calculate = [&](const std::string& path) {
      form->openDroppedFiles({path});
      QTest::mouseClick(widget<QAbstractButton>("calculateButton"), Qt::LeftButton);
      QVERIFY(form->workbench().calculation().calculationCompleted);
    };
    // The cut file goes first, so that a warning left over from it would be caught when the whole
    // file is calculated.
    calculate(cut);
    QCOMPARE(app::outcomeOf(form->workbench().calculation()), app::CalculationOutcome::Partial);
    QVERIFY(widget<QWidget>("warningsArea")->isVisible());
    const QString shown = widget<QLabel>("warningsLabel")->text();
    const QString partial = "These results may be from part of the data.";
    // Ending before the first closing paragraph tag places the sentence in the first paragraph,
    // ahead of the other warnings.
    QVERIFY2(shown.indexOf(partial) > 0 && shown.indexOf(partial) < shown.indexOf("</p>"), qPrintable(shown));
    QVERIFY(shown.contains("The file's last line, line 69, has no line end"));

    // Opening the second file brings up the question about saving, so the answer must be ready
    // before calculate() is called.
    boxes.answers = {"Do not save"};
    calculate(whole);
    QCOMPARE(app::outcomeOf(form->workbench().calculation()), app::CalculationOutcome::Completed);
    QVERIFY(!widget<QLabel>("warningsLabel")->text().contains("part of the data"));
  }
};

QTEST_MAIN(ResultsDisplayTest)
#include "results_display_test.moc"

// Results that always belong to their inputs, through the real window: a change of the
// form after Calculate is named above the results and asked about before a print, the
// report prints the inputs the results were made from, a Calculate that stops keeps the
// results before it whole, and frequency data after outlines leave nothing of the outlines.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/demo_sample.hpp"
#include "message_boxes.hpp"
#include "pdf_text.hpp"
#include "started_window.hpp"
#include "ui/grid_view.hpp"
#include "ui/report_printer.hpp"

// Checks that shown, copied and printed results stay tied to the inputs they were calculated from.
// A test calculates, changes the sample directly or through the window, refreshes, and then reads
// the note above the results, the recorded questions or the text of a printed PDF. The sample
// holds the present inputs, while the results and the workbench's calculation hold those of the
// last Calculate, and the tests play one against the other. The helpers share one window, which
// init() makes anew for each test.
class OutOfDateTest : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedWindow> window;
  // The folder lasts for all tests of the class and is removed with it; each printed report
  // replaces the one before.
  QTemporaryDir folder;
  app::WindowState& w() { return window->w(); }
  app::Workbench& bench() { return window->bench(); }

  void calculate() {
    window->click("calculateButton");
    QVERIFY(bench().calculation().calculationCompleted);
  }
  // The seed is fixed before the run so that its random part repeats from one test run to the
  // next. The refresh brings the directly filled sample into the widgets before the click.
  void calculateDemo() {
    app::fillDemoSample(w(), {300, false, true, 7});
    bench().fixSeed(11);
    window->form->refresh();
    calculate();
  }
  // Gives an empty string when no note is on show. isVisibleTo() also counts hidden parents below
  // the form, so a note on a tab page that is not the current one reads as absent; tests switch to
  // Results first.
  QString outOfDate() {
    auto* note = window->widget<QLabel>("outOfDateNote");
    return note->isVisibleTo(window->form.get()) ? note->text() : QString();
  }
  // Prints to a real PDF and reads its text back, so the checks see what would stand on paper. The
  // present window state and the last calculation are both passed, and the report has to pick its
  // inputs from the right one.
  QStringList printedLines() {
    const QString file = folder.filePath("report.pdf");
    ui::printReport(*pdfPrinter(file), w(), bench().calculation(), window->chartOfPage());
    return pdfText(file).split('\n');
  }
  void open(const char* example) {
    bench().dispatch([&] { bench().sampleFiles().openSampleFile(std::string(GRANOSTEREO_EXAMPLES) + "/" + example); });
    window->form->refresh();
  }

 private slots:
  // Qt Test calls init() before and cleanup() after each test, even a failed one, so no sample or
  // result passes from one test to the next.
  void init() { window = std::make_unique<StartedWindow>(); }
  void cleanup() { window.reset(); }

  void aChangedInputIsNamedAndThePrintAsksAndPrintsTheInputsOfTheResults() {
    MessageBoxes boxes;
    calculateDemo();
    window->widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    QCOMPARE(outOfDate(), QString());

    w().sample.dimensions.set(2, 1, "6");
    w().sample.dimensions.set(3, 1, "6");
    // Two inputs are changed so that the note must name both, each with its old and new value.
    w().sample.fabric = core::FabricType::Foliated;
    window->form->refresh();
    QCOMPARE(outOfDate(), QString("Changed since the last Calculate: the crystal shape (1 : 2 : 4 \u2192 1 : 6 : 6), "
                                  "the fabric (Massive \u2192 Foliated). The results shown are those of the last "
                                  "Calculate: press Calculate for the results of the inputs on screen."));

    // Cancel at the question prints nothing; "Print" goes on to the print dialog.
    PrintDialogCanceller dialogs;
    boxes.answers = {"Cancel"};
    window->click("printButton");
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].startsWith("Changed since the last Calculate: the crystal shape"));
    QVERIFY(boxes.texts[0].endsWith("Print the results of the last Calculate, with the inputs they were made from?"));
    // The canceller keeps the title of any print dialog it meets, so an empty title shows that
    // none was opened after Cancel.
    QVERIFY(dialogs.title.isEmpty());
    boxes.answers = {"Print"};
    window->click("printButton");
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(dialogs.title, QString("Granostereolab"));

    // A result table's copy asks too: Cancel leaves the clipboard as it was.
    QGuiApplication::clipboard()->setText("before");
    QAction* copy = nullptr;
    for (QAction* action : window->widget<ui::GridView>("resultsGrid")->actions())
      if (action->text() == "Copy") copy = action;
    QVERIFY(copy);
    boxes.answers = {"Cancel"};
    copy->trigger();
    QCOMPARE(boxes.texts.size(), 3);
    QVERIFY(boxes.texts[2].endsWith("Copy the results of the last Calculate, with the inputs they were made from?"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));

    const QStringList lines = printedLines();
    // lineWith() gives -1 when no line matches. The form now says 1 : 6 : 6 and Foliated, so
    // finding 1 : 2 : 4 proves that the report took the calculated inputs.
    QVERIFY2(lineWith(lines, 0, {"Model shape - 1 : 2 : 4"}) > 0, qPrintable(lines.join('\n')));
    QCOMPARE(lineWith(lines, 0, {"1 : 6 : 6"}), -1);
    QCOMPARE(lineWith(lines, 0, {"Foliated"}), -1);

    // Putting the form back as it was calculated makes the results current again.
    w().sample.dimensions.set(2, 1, "2");
    w().sample.dimensions.set(3, 1, "4");
    w().sample.fabric = core::FabricType::Massive;
    window->form->refresh();
    // The note goes without a new Calculate, so it must come from comparing values and not from a
    // flag set by the edits.
    QCOMPARE(outOfDate(), QString());
  }

  void aCalculateThatStopsKeepsTheResultsBeforeItWithTheirWarnings() {
    MessageBoxes boxes;
    calculateDemo();
    // This must be a copy: a reference would follow the window's results and the comparisons below
    // would always hold.
    const app::ResultsView before = w().results;
    const std::string area = w().sample.measuredArea1;
    QVERIFY(!before.warnings.empty());

    w().sample.measuredArea1.clear();
    window->form->refresh();
    window->click("calculateButton");
    QCOMPARE(boxes.texts, QStringList{"Please enter area measured"});
    // The stopped run counts as not completed, yet the tables and warnings of the run before it
    // must stay as they were.
    QVERIFY(!bench().calculation().calculationCompleted);
    QCOMPARE(w().results.resultsTable, before.resultsTable);
    QCOMPARE(w().results.intervalTable, before.intervalTable);
    QVERIFY(w().results.warnings == before.warnings);
    window->widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    QVERIFY2(outOfDate().startsWith(QString::fromStdString("Changed since the last Calculate: the measured area of "
                                                           "data set 1 (" +
                                                           area + " \u2192 empty).")),
             qPrintable(outOfDate()));
    // The report prints the area the results were made from, not the empty field.
    QVERIFY(lineWith(printedLines(), 0, {QString::fromStdString("Area = " + area)}) > 0);
  }

  void frequencyDataAfterOutlinesLeaveNothingOfTheOutlines() {
    MessageBoxes boxes;
    open("basalt-plagioclase.csd");
    bench().fixSeed(3);
    calculate();
    // These two checks make sure that the outlines did leave points and a rose, so that their
    // absence after the second file means something.
    QVERIFY(!w().results.charts.sampleWidthLength.points.empty());
    QVERIFY(w().results.charts.roseVisible);

    open("frequency-data.csd");
    calculate();
    const app::ResultsView& r = w().results;
    // Row 0 and column 0 are skipped; the cells from 1 on must be empty.
    for (int row = 1; row < r.widthLengthTable.rows(); ++row)
      for (int column = 1; column < r.widthLengthTable.columns(); ++column)
        QVERIFY2(r.widthLengthTable.empty(row, column), qPrintable(QString("shape row %1").arg(row)));
    QVERIFY(r.charts.sampleWidthLength.points.empty() && r.charts.modelWidthLength.points.empty());
    QVERIFY(r.charts.lengthAgainstRatio1.points.empty());
    QVERIFY(r.shapeFit.empty());
    QVERIFY(!r.charts.roseVisible && r.charts.rose.points.empty());
    QCOMPARE(r.orientationSummary.cell(0, 1), std::string());
    QCOMPARE(r.spatialTable.cell(2, 1), std::string());
    QVERIFY(!r.outlineView1Visible);

    window->widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    window->widget<QTabWidget>("resultTabs")->setCurrentIndex(ui::indexOf(app::ResultPage::Shape));
    QVERIFY(window->widget<QLabel>("shapeNote")->isVisibleTo(window->form.get()));
    QVERIFY(!window->widget<QPushButton>("estimateShapeButton")->isEnabled());
    const auto estimate = bench().shapeChoice().estimate();
    QVERIFY(!estimate.ok());
    QVERIFY(QString::fromStdString(estimate.status().message()).contains("frequency data, which hold no outlines"));
    QVERIFY(boxes.texts.isEmpty());
  }

  void theShapeTakenFromTheEstimateMarksTheResultsOutOfDate() {
    MessageBoxes boxes;
    open("basalt-plagioclase.csd");
    bench().fixSeed(3);
    calculate();
    window->widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    boxes.answers = {"Use it"};
    window->click("estimateShapeButton");
    QCOMPARE(boxes.texts.size(), 1);
    // The text is compared only up to the first number of the new shape, so the test does not
    // depend on the exact estimate.
    QVERIFY(outOfDate().startsWith("Changed since the last Calculate: the crystal shape (1 : 3 : 5 \u2192 1 : "));
    // The estimate reads the outlines of the last Calculate, which the shape does not change.
    QVERIFY(bench().shapeChoice().estimate(0, 1).ok());
    // Outlines changed since are not estimated from.
    w().sample.outlines1.set(1, 1, "9");
    // There is no refresh after the changed outline, so the refusal must come from the sample
    // itself and not from what the widgets show.
    const auto refused = bench().shapeChoice().estimate(0, 1);
    QVERIFY(!refused.ok());
    QVERIFY(QString::fromStdString(refused.status().message())
                .startsWith("Changed since the last Calculate: the outlines of data set 1."));
  }
};

QTEST_MAIN(OutOfDateTest)
#include "out_of_date_test.moc"

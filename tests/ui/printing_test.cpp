// Printing and export through the real window: the report and the outline pictures
// printed to PDF files and read back as text, the print dialogs, and the charts and
// pictures put on the clipboard or saved.
#include <QClipboard>
#include <QFontInfo>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "app/demo_sample.hpp"
#include "message_boxes.hpp"
#include "pdf_text.hpp"
#include "started_window.hpp"
#include "ui/chart_export.hpp"
#include "ui/report_printer.hpp"

// Drives the real window by its buttons, then prints reports and outline pictures to PDF files or
// copies them to the clipboard, and examines what came out. The PDF files are read back by the
// pdftotext program, which has to be installed: without it the helpers return empty text and the
// page counts are 0. Most tests go through calculate(), which fills the window state and clicks
// the button, since a report needs a completed calculation. Tests then change that state directly
// to choose what is printed. Every test gets a new window, while the temporary folder is shared by
// all of them.
class PrintingTest : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedWindow> window;
  // Lives as long as the test object, and its files are deleted with it. Tests therefore use
  // different file names, except where a file is meant to be overwritten.
  QTemporaryDir folder;
  app::WindowState& w() { return window->w(); }
  app::Workbench& bench() { return window->bench(); }
  ui::MainWindow& form() { return *window->form; }

  // Brings the window to a completed calculation on the demo sample, with one or two data sets. A
  // QVERIFY that fails in here returns from this helper only, so the calling test still runs on.
  void calculate(bool twoDataSets) {
    app::fillDemoSample(w(), {300, twoDataSets, true, 7});
    w().sample.notes = {"Plagioclase laths in basalt", "Second note line"};
    // Has to come before the click, because the click is what runs the calculation.
    bench().fixSeed(11);
    window->click("calculateButton");
    QVERIFY(bench().calculation().calculationCompleted);
    // The printed report and pictures are searched for this caption. It goes straight into the
    // state, so the refresh after it is needed for the window to follow.
    w().caption = "Granostereo Lab -- demo.csd";
    form().refresh();
  }
  QString path(const QString& name) const { return folder.filePath(name); }

 private slots:
  // A new window for each test keeps changes such as regressionShown or resultPage from reaching
  // the next one.
  void init() { window = std::make_unique<StartedWindow>(); }
  // Assigning in init() alone would build the new window while the old one still exists; the reset
  // here keeps them apart.
  void cleanup() { window.reset(); }

  // There are no results to print in two cases: before the first calculation, and after Clear has
  // dropped one. Both must end in the message, before a print dialog opens.
  void theReportIsRefusedBeforeAnyCalculationAndAfterClear() {
    MessageBoxes boxes;
    PrintDialogCanceller dialogs;
    window->click("printButton");
    QCOMPARE(boxes.texts, QStringList{"Calculate Population density before printing"});
    QCOMPARE(boxes.titles, QStringList{"Error"});
    QVERIFY2(dialogs.title.isEmpty(), "no print dialog");

    calculate(false);
    window->click("clearButton");
    window->click("printButton");
    // The list collects over the whole test. Going from 1 to exactly 2 means that the second
    // refusal was reported and that neither calculating nor clearing raised a box of its own.
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(dialogs.title.isEmpty());
  }

  // The canceller is created before the click because it must be there when the dialog opens. A
  // cancelled print is no error, so no message may follow.
  void thePrintDialogIsTitledGranostereolabAndCancelPrintsNothing() {
    MessageBoxes boxes;
    calculate(false);
    PrintDialogCanceller dialogs;
    window->click("printButton");
    QCOMPARE(dialogs.title, QString("Granostereolab"));
    QVERIFY(boxes.texts.isEmpty());
  }

  // The variable at is a cursor over the lines of the file. Each search begins at the line found
  // last, so a part printed too early is not found and gives -1, which the check after it catches.
  // Where a line must follow directly, the result is compared with at + 1.
  void theReportPrintsItsLinesInOrder() {
    MessageBoxes boxes;
    calculate(true);
    w().results.regressionShown = true;
    ui::GridModel* intervals = window->widget<ui::GridView>("intervalGrid")->gridModel();
    // Unchecks interval 2 through the model, as its check box would, so that the Select column has
    // a "No" to print. modelRow and modelColumn turn the table's own numbers into the model's.
    QVERIFY(intervals->setData(intervals->index(intervals->modelRow(2), intervals->modelColumn(app::SelectColumn)),
                               Qt::Unchecked, Qt::CheckStateRole));
    // Makes sure the change reached the window state, since that is what printReport is given.
    QCOMPARE(w().results.intervalTable.cell(2, 5), std::string("0"));
    const QString file = path("report.pdf");
    ui::printReport(*pdfPrinter(file), w(), bench().calculation(), window->chartOfPage());
    QCOMPARE(pdfPages(file), 1);
    const QStringList lines = pdfText(file).split('\n');
    // The cells hold UTF-8. The length is passed along because a string_view need not end in a
    // zero.
    auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };

    qsizetype at = lineWith(lines, 0, {"Granostereo Lab -- demo.csd"});
    QVERIFY(at >= 0);
    // Kept out of at, so that the next search starts from the caption again. The table titles also
    // contain "Size", but they lie below the model line: without a chart this would find them and
    // the order check would fail.
    const qsizetype chartLabels = lineWith(lines, at, {"Size"});
    at = lineWith(lines, at, {"Model shape - 1 : 2 : 4", "Roundness = 0 (0 block to 10 ellipsoid)"});
    QVERIFY2(at > 0, "model line");
    QVERIFY2(chartLabels > 0 && chartLabels < at, "the chart's size axis lies above the model line");
    // The chart names the unit as the report does, L; the screen keeps its own words.
    QVERIFY2(lines[chartLabels].contains("Size (L)"), qPrintable(lines[chartLabels]));
    QVERIFY(!pdfText(file).contains("(length unit)"));
    // Read after printing, so a label changed for the paper and left that way would show here.
    QCOMPARE(window->widget<QCustomPlot>("classicChart")->xAxis->label(), QString("Size (length unit)"));
    at = lineWith(lines, at, {"Box Length", "Massive"});
    QVERIFY2(at > 0, "fabric line");
    at = lineWith(lines, at,
                  {"Area Set 1 = " + text(w().sample.measuredArea1) + " L\u00B2",
                   "Area Set 2 = " + text(w().sample.measuredArea2) + " L\u00B2"});
    QVERIFY2(at > 0, "area line");
    at = lineWith(lines, at, {"Correction = Standard", "L: the length unit of the outlines"});
    QVERIFY2(at > 0, "correction line");
    at = lineWith(lines, at, {"Size Inter", "DS 1", "DS 2", "Corr Fact", "Select", "Mid Inter", "Cry Num", "Vol%"});
    QVERIFY2(at > 0, "table titles");
    // The row of units must be the very next line under the titles.
    QCOMPARE(lineWith(lines, at + 1, {"L", "n in L\u207B\u2074", "L\u207B\u00B3", "%"}), at + 1);
    // Ends at the first interval without a size, or after 50. Each search starts at at + 1, so two
    // intervals with the same numbers cannot both match one line.
    for (int i = 1; i <= 50 && !w().results.intervalTable.empty(i, 1); ++i) {
      // The table holds "1" or "0" where the report prints a word: interval 2, unchecked above,
      // has to appear with "No".
      const QString selected = w().results.intervalTable.cell(i, 5) == "1" ? "Yes" : "No";
      at = lineWith(lines, at + 1, {text(w().results.intervalTable.cell(i, 1)), text(w().results.intervalTable.cell(i, 2)), selected,
                                    text(w().results.resultsTable.cell(i, 0))});
      QVERIFY2(at > 0, qPrintable(QString("interval row %1").arg(i)));
    }
    const auto& ds = bench().calculation().sample.dataSets;
    at = lineWith(lines, at, {"Total", QString::number(ds[0].count)});
    QVERIFY2(at > 0, "total");
    // The search above only asks that the line contain the first count somewhere. This asks for
    // both counts, in order, right after the word: counts of 300 and 280 need "Total 300 280".
    QVERIFY(lines[at].simplified().contains(QString("Total %1 %2").arg(ds[0].count).arg(ds[1].count)));
    const app::TextGrid& r = w().results.regressionTable;
    const app::TextGrid& sum = w().results.summaryTable;
    // In the summary table column 1 holds the value and column 2 the figure after the plus-minus
    // sign. Rows 0, 2 and 1 make up this line, row 3 the next.
    at = lineWith(lines, at,
                  {"Vol from inter data = " + text(sum.cell(0, 1)) + " %",
                   "Total vol from CSD = " + text(sum.cell(2, 1)) + " \u00B1 " + text(sum.cell(2, 2)) + " %",
                   "Total number from CSD = " + text(sum.cell(1, 1)) + " L\u207B\u00B3"});
    QVERIFY2(at > 0, "totals");
    QCOMPARE(lineWith(lines, at + 1,
                      {"Mean size from CSD = " + text(sum.cell(3, 1)) + " \u00B1 " + text(sum.cell(3, 2)) + " L"}),
             at + 1);
    // The two blanks before "Slope" do no harm, as lineWith reduces runs of blanks on both sides.
    at = lineWith(lines, at,
                  {"Weighted Regression: Intercept = " + text(r.cell(0, 1)) + " \u00B1 " + text(r.cell(0, 2)) +
                   "  Slope = " + text(r.cell(1, 1)) + " \u00B1 " + text(r.cell(1, 2)) + " L\u207B\u00B9"});
    QVERIFY2(at > 0, "regression line");
    QCOMPARE(lineWith(lines, at + 1,
                      {"Volume = " + text(r.cell(2, 1)) + " \u00B1 " + text(r.cell(2, 2)) +
                       " % Goodness of fit = " + text(r.cell(3, 1))}),
             at + 1);
    // Only the first 40 bytes are looked for, so a long warning that continues on another line is
    // still found by its start.
    for (const std::string& warning : w().results.warnings) {
      at = lineWith(lines, at, {text(warning.substr(0, 40))});
      QVERIFY2(at > 0, warning.c_str());
    }
    at = lineWith(lines, at, {"Plagioclase laths in basalt"});
    QVERIFY2(at > 0, "notes");
    at = lineWith(lines, at, {"Second note line"});
    QVERIFY(at > 0);
    // Compared up to the colon only, because the date after it differs from run to run.
    at = lineWith(lines, at, {"Granostereolab 1.61: "});
    QVERIFY2(at > 0, "date line");
    QVERIFY(boxes.texts.isEmpty());
  }

  // Printed with the font the system has for the report, no word of the report runs into
  // another: the column titles and the numbers keep apart for every table it prints.
  void theReportsWordsDoNotOverlap() {
    MessageBoxes boxes;
    calculate(true);
    // Word widths depend on the font the system supplies, so its name is logged to help explain a
    // failure on another machine.
    qInfo() << "report font:" << QFontInfo(ui::reportFont(8)).family();
    // The table's columns depend on the active result page, so the report is printed once for each
    // of these pages, over the same file.
    for (app::ResultPage page : {app::ResultPage::ClassicCsd, app::ResultPage::LogNormal, app::ResultPage::Fractal,
                                 app::ResultPage::Histogram}) {
      w().resultPage = page;
      const QString file = path("layout.pdf");
      ui::printReport(*pdfPrinter(file), w(), bench().calculation(), window->chartOfPage());
      const auto words = pdfWords(file);
      // pdfWords returns an empty list when pdftotext fails, and the loops below would then pass
      // without comparing anything.
      QVERIFY(words.size() > 100);
      int titles = 0;
      for (const auto& [text, box] : words) {
        // pdftotext splits titles at blanks, so these are pieces of column titles. Finding at
        // least one shows that the table itself was among the words compared.
        titles += text == "ln(pop" || text == "Inter" || text == "size";
        // Addresses tell a word from itself, so the same text printed at two places is still
        // compared. An overlap counts only when it exceeds 0.2 both ways: boxes sharing a strip
        // 0.1 high pass, 0.3 by 0.3 fails.
        for (const auto& [other, otherBox] : words)
          if (&other != &text && box.intersected(otherBox).width() > 0.2 && box.intersected(otherBox).height() > 0.2)
            QFAIL(qPrintable(QString("\"%1\" overlaps \"%2\" on page %3").arg(text, other).arg(ui::indexOf(page))));
      }
      QVERIFY2(titles > 0, "the table's titles are among the words");
    }
  }

  void withTheShapePageActiveTheReportHasNoChart() {
    MessageBoxes boxes;
    calculate(false);
    window->widget<QTabWidget>("resultTabs")->setCurrentIndex(ui::indexOf(app::ResultPage::Shape));
    const QString file = path("shape.pdf");
    ui::printReport(*pdfPrinter(file), w(), bench().calculation(), window->chartOfPage());
    const QStringList lines = pdfText(file).split('\n');
    const qsizetype model = lineWith(lines, 0, {"Model shape - "});
    QVERIFY(model > 0);
    // The first line with "Size" is the title line itself, so nothing above it carries an axis
    // label.
    QCOMPARE(lineWith(lines, 0, {"Size"}), lineWith(lines, 0, {"Size Inter"}));  // no size axis above
    const qsizetype titles = lineWith(lines, model, {"Size Inter"});
    QVERIFY(!lines[titles].contains("Mid Inter") && !lines[titles].contains("W/L"));
  }

  void theOutlinePicturesPrintAPagePerDataSet() {
    MessageBoxes boxes;
    calculate(true);
    const QString two = path("two.pdf");
    ui::printPictures(*pdfPrinter(two), w(), bench().calculation());
    QCOMPARE(pdfPages(two), 2);
    const QString text = pdfText(two).simplified();
    // Each picture's size caption marks its page in the text. The second one standing after the
    // first shows that data set 1 is printed first.
    const qsizetype first = text.indexOf(QString::fromStdString(w().results.sizeLabel1.caption));
    const qsizetype second = text.indexOf(QString::fromStdString(w().results.sizeLabel2.caption));
    QVERIFY(text.startsWith("Granostereo Lab -- demo.csd"));
    QVERIFY2(first > 0 && second > first, qPrintable(text));

    // With its outlines and its area emptied, the second data set drops out of the next
    // calculation, and its page must go with it.
    w().sample.outlines2.clear(1, 1);
    w().sample.measuredArea2.clear();
    window->click("calculateButton");
    QVERIFY(bench().calculation().calculationCompleted);
    const QString one = path("one.pdf");
    ui::printPictures(*pdfPrinter(one), w(), bench().calculation());
    QCOMPARE(pdfPages(one), 1);
  }

  void everyChartOffersPrintCopyAndSave() {
    for (const char* name : {"classicChart", "lognormalChart", "fractalChart", "histogramChart", "widthLengthChart",
                             "lengthRatioChart", "roseChart"}) {
      auto* chart = window->widget<QCustomPlot>(name);
      QStringList captions;
      for (QAction* action : chart->actions()) captions << action->text();
      QCOMPARE(captions, QStringList({"Print Graph", "Copy Graph", "Save Graph..."}));
      // The same commands on a button in sight, in the chart's top-right corner.
      auto* button = ui::namedChild<QToolButton>(chart, "chartMenuButton");
      // Compares the action objects, not their texts, so a command added to the chart but not to
      // the button's menu fails here.
      QCOMPARE(button->menu()->actions(), chart->actions());
      QVERIFY(chart->rect().contains(button->geometry()));
      // On a chart 400 pixels wide the button's right edge must lie beyond 300, and its top within
      // 10 pixels of the chart's.
      QVERIFY(button->geometry().right() > chart->width() * 3 / 4 && button->y() < 10);
    }
    for (const char* name : {"outlineView1", "outlineView2", "circleView1", "circleView2"}) {
      auto* view = window->widget<ui::OutlineView>(name);
      QStringList captions;
      for (QAction* action : view->actions()) captions << action->text();
      // Unlike the charts, the pictures may offer further commands, so only these two are asked
      // for.
      QVERIFY(captions.contains("Print") && captions.contains("Copy"));
    }
  }

  void aCopiedChartIsAnSvgPictureWithAPngBesideIt() {
    MessageBoxes boxes;
    calculate(false);
    window->widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    window->widget<QTabWidget>("resultTabs")->setCurrentIndex(ui::indexOf(app::ResultPage::LogNormal));
    // Runs the event loop for a moment, so that the page just brought to the front is laid out
    // before it is copied.
    QTest::qWait(50);
    ui::copyChart(*window->widget<ui::LognormalChart>("lognormalChart"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat("image/svg+xml"));
    const QString svg = QString::fromUtf8(data->data("image/svg+xml"));
    QVERIFY(svg.contains("<svg"));
    // This finds the title only if the SVG keeps text as text; letters turned into outlines would
    // not match.
    QVERIFY2(svg.contains("ln (size / length unit)"), "axis titles are text of the picture");
    QVERIFY2(svg.contains("98%"), "the probability labels are part of the chart");
    // The bitmap serves programs that cannot paste SVG.
    QVERIFY(data->hasImage());
    QVERIFY(!qvariant_cast<QImage>(data->imageData()).isNull());
  }

  void aCopiedOutlinePictureAsksFor200Millimetres() {
    MessageBoxes boxes;
    calculate(false);
    window->widget<QTabWidget>("pages")->setCurrentIndex(ui::indexOf(app::MainPage::Results));
    window->widget<QTabWidget>("resultTabs")->setCurrentIndex(ui::indexOf(app::ResultPage::Distribution));
    QTest::qWait(50);
    auto* view = window->widget<ui::OutlineView>("outlineView1");
    QAction* copy = nullptr;
    for (QAction* action : view->actions())
      if (action->text() == "Copy") copy = action;
    // Ends the test here if the menu has no such action, before the pointer is used.
    QVERIFY(copy);
    copy->trigger();
    const QString svg = QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml"));
    // Takes the first width given in millimetres. Anything from just over 195 to just under 205
    // passes.
    const QRegularExpressionMatch width = QRegularExpression("width=\"([0-9.]+)mm\"").match(svg);
    QVERIFY2(width.hasMatch(), qPrintable(svg.left(400)));
    QVERIFY(qAbs(width.captured(1).toDouble() - 200) < 5);
    QVERIFY2(svg.contains("<path"), "the outlines are vector paths");
  }
};

// Provides main() with a QApplication and runs the private slots in turn. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PrintingTest)
#include "printing_test.moc"

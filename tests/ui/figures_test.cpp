// Figures for print from the window: "Save Graph..." of a results chart, and "Compare
// samples…" with several sample files, through the real widgets and file dialogs.
#include <qcustomplot.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "app/demo_sample.hpp"
#include "message_boxes.hpp"
#include "started_window.hpp"
#include "ui/compare_dialog.hpp"

namespace {

// Answers the next file dialogs with the given file texts in turn ("a.csd", or
// "\"a.csd\" \"b.csd\"" for several) in the folder, typed into the file name box. A dialog
// still reading its folder may refuse an answer: it is given again until the dialog takes it.
struct FileDialogAnswers : QObject {
  // The answers still to be given, the first being the one typed now. One leaves the list only
  // when its dialog is accepted, so a text left over shows that no dialog took it.
  QStringList answers;
  QString folder;
  QTimer timer;
  FileDialogAnswers(QString inFolder, QStringList texts) : answers(std::move(texts)), folder(std::move(inFolder)) {
    // A modal dialog blocks the call that opens it, but its event loop still runs timers. This
    // object must therefore exist before the action that opens the dialog is triggered.
    connect(&timer, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || answers.isEmpty()) return;
      // The mark on the dialog makes the connection once, however many ticks it takes. Connected
      // at each retry, one acceptance would remove several answers.
      if (!dialog->property("answered").toBool()) {
        dialog->setProperty("answered", true);
        connect(dialog, &QDialog::accepted, this, [this] { answers.removeFirst(); });
        dialog->setDirectory(folder);
      }
      // Typed into the file name box, as a user would.
      if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(answers.first());
      // QFileDialog's own accept() is protected; through QDialog it is public, and being virtual
      // it still runs the file dialog's checks.
      static_cast<QDialog*>(dialog)->accept();
    });
    timer.start(50);
  }
};

// The text of a PDF, "-" sending it to standard output. Empty if the tool cannot start or takes
// over 20 seconds, so a check for words in it fails.
QString pdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {path, "-"});
  return pdftotext.waitForFinished(20000) ? QString::fromUtf8(pdftotext.readAllStandardOutput()) : QString();
}

// The names in legend order; items that do not stand for a plottable are passed over.
QStringList legendOf(QCustomPlot& chart) {
  QStringList names;
  for (int i = 0; i < chart.legend->itemCount(); ++i)
    if (auto* item = qobject_cast<QCPPlottableLegendItem*>(chart.legend->item(i))) names << item->plottable()->name();
  return names;
}

}  // namespace

class FiguresTest : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedWindow> window;
  // Shared by the tests of this class, unlike the window, so their files need different names.
  QTemporaryDir folder;

 private slots:
  // QTest calls init before and cleanup after each test function, so no sample or result carries
  // over.
  void init() { window = std::make_unique<StartedWindow>(); }
  void cleanup() { window.reset(); }

  void saveGraphWritesTheChartAsAFigureForPrint() {
    MessageBoxes boxes;
    const QList<QAction*> menu = window->widget<QCustomPlot>("classicChart")->actions();
    const auto save = std::find_if(menu.begin(), menu.end(), [](QAction* a) { return a->text() == "Save Graph..."; });
    QVERIFY(save != menu.end());
    {
      // Before any Calculate the chart is empty, and so would its figure be.
      FileDialogAnswers files(folder.path(), {"empty"});
      (*save)->trigger();
      // Only the message may appear: the answer still waiting below shows that no file dialog was
      // accepted.
      QCOMPARE(boxes.texts, QStringList{"The graph has nothing drawn in it, so there is nothing to save."});
      QCOMPARE(files.answers, QStringList{"empty"});
      boxes.texts.clear();
    }
    app::fillDemoSample(window->w(), {300, false, true, 7});
    // The figure's text is searched for "dacite", the base name of this path.
    window->w().fileName = "/samples/dacite.csd";
    window->w().results.regressionShown = true;
    window->bench().fixSeed(11);
    window->click("calculateButton");
    QVERIFY(window->bench().calculation().calculationCompleted);
    FileDialogAnswers files(folder.path(), {"classic"});
    (*save)->trigger();
    // The answer was "classic" without a suffix, so the save has to add ".pdf".
    const QString text = pdfText(folder.filePath("classic.pdf"));
    for (const char* words : {"Size (length unit)", "dacite", "slope \u2212", "C = \u22121/slope"})
      QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(text));
    QVERIFY(boxes.texts.isEmpty());
  }

  void compareSamplesOverlaysTheFilesAndSavesTheirFigure() {
    MessageBoxes boxes;
    for (const char* name : {"basalt-plagioclase.csd", "granite-feldspar.csd"})
      QVERIFY(QFile::copy(QString(GRANOSTEREO_EXAMPLES) + "/" + name, folder.filePath(name)));
    // Its elements are never closed, so it cannot be read; the two good files must be compared all
    // the same.
    QFile broken(folder.filePath("broken.csd"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("<CSD_data><sample_data>") > 0);
    // Closing writes the buffered bytes to disk before the window reads the file.
    broken.close();
    FileDialogAnswers files(folder.path(), {"\"basalt-plagioclase.csd\" \"granite-feldspar.csd\" \"broken.csd\""});
    window->click("compareButton");
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("broken.csd: "), qPrintable(boxes.texts[0]));
    auto* dialog = window->widget<ui::CompareDialog>("compareDialog");
    QVERIFY(dialog->isVisible());
    auto chart = [dialog] { return ui::namedChild<QCustomPlot>(dialog, "compareChart"); };
    QCOMPARE(legendOf(*chart()),
             QStringList({"basalt-plagioclase (standard correction)", "granite-feldspar (standard correction)"}));

    ui::namedChild<QCheckBox>(dialog, "compareRegressionCheck")->setChecked(true);
    // Two samples and a regression line for each make four entries, the first line at index 1,
    // right after its sample.
    const QStringList withLines = legendOf(*chart());
    QCOMPARE(withLines.size(), 4);
    QVERIFY(withLines[1].startsWith(QString::fromUtf8("slope \u2212")));

    // The list was emptied when the first dialog was accepted, but the timer still runs and gives
    // this text to the next one.
    files.answers = {"compared.svg"};
    QTest::mouseClick(ui::namedChild<QPushButton>(dialog, "saveGraphButton"), Qt::LeftButton);
    QFile svg(folder.filePath("compared.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(svg.readAll());
    QVERIFY(content.contains("basalt-plagioclase") && content.contains("granite-feldspar"));
    QVERIFY(content.contains(QString::fromUtf8("C = \u22121/slope")));
    // Still only the message about broken.csd: saving added none.
    QCOMPARE(boxes.texts.size(), 1);
  }
};

QTEST_MAIN(FiguresTest)
#include "figures_test.moc"

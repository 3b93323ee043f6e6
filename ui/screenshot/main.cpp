// Opens the main window on a sample (or a generated one), presses Calculate and saves a
// picture of the input page, of every result page, of the about box, of the help and of
// the import dialog over a small ImageJ results table and of the image import dialog over
// the example label image, and the printed report as PDF files
// on A4 and on Letter paper:
// once with the window at its smallest size (1000 x 700, into the folder "1000x700") and
// once filling the screen (into "full-screen").
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <iostream>

#include "app/demo_sample.hpp"
#include "files/result_table.hpp"
#include "ui/image_import/image_import_dialog.hpp"
#include "ui/import_dialog.hpp"
#include "ui/main_window.hpp"
#include "ui/object_names.hpp"
#include "ui/report_printer.hpp"

using ui::namedChild;

namespace {

// The printed report of the classic page, as a PDF file on paper of the given size.
void printReportTo(ui::MainWindow& window, const QString& path, QPageSize::PageSizeId paper) {
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(paper));
  printer.setOutputFileName(path);
  auto* results = namedChild<ui::ResultsPage>(&window, "resultsPage");
  ui::printReport(printer, window.state(), window.workbench().calculation(),
                  [results](app::ResultPage page) { return results->chartOfPage(page); });
  std::cout << path.toStdString() << '\n';
}

void savePages(const QString& sample, QSize size, const QDir& folder) {
  QDir().mkpath(folder.path());
  std::vector<std::string> commandLine;
  if (!sample.isEmpty() && QFileInfo::exists(sample)) commandLine.push_back(sample.toStdString());
  ui::MainWindow window(commandLine, std::make_unique<app::MemorySettingsStore>());
  window.resize(size);
  window.move(0, 0);
  window.show();
  QTest::qWait(300);
  if (commandLine.empty()) {
    std::cout << "No sample file: using a generated sample\n";
    app::fillDemoSample(window.state(), {400, true, true, 7});
    window.refresh();
  }
  QTest::qWait(100);
  auto save = [&](const QString& name) {
    QTest::qWait(150);
    const QString path = folder.filePath(name + ".png");
    window.grab().save(path);
    std::cout << path.toStdString() << '\n';
  };
  save("input");
  QTest::mouseClick(namedChild<QToolButton>(&window, "calculateButton"), Qt::LeftButton);
  QTest::qWait(300);
  auto* pages = namedChild<QTabWidget>(&window, "pages");
  pages->setCurrentIndex(1);
  printReportTo(window, folder.filePath("report-a4.pdf"), QPageSize::A4);
  printReportTo(window, folder.filePath("report-letter.pdf"), QPageSize::Letter);
  const char* const resultPages[] = {"classic", "lognormal", "fractal", "histogram", "shape", "orientation", "distribution"};
  for (int page = 0; page < 7; ++page) {
    namedChild<QTabWidget>(&window, "resultTabs")->setCurrentIndex(page);
    save(QString("results-%1-%2").arg(page + 1).arg(resultPages[page]));
  }
  auto* outlineTabs = namedChild<QTabWidget>(&window, "outlineTabs");
  outlineTabs->setCurrentIndex(1);
  save("results-7-distribution-ds2");
  outlineTabs->setCurrentIndex(0);
  namedChild<ui::ResultsPage>(&window, "resultsPage")->showProximityPage();
  save("results-8-proximity");
  // The results once an input has changed after the Calculate.
  const std::string longest(window.state().sample.dimensions.cell(3, 1));
  window.state().sample.dimensions.set(3, 1, longest + "0");
  window.refresh();
  namedChild<QTabWidget>(&window, "resultTabs")->setCurrentIndex(0);
  save("results-9-out-of-date");
  window.state().sample.dimensions.set(3, 1, longest);
  window.refresh();
  pages->setCurrentIndex(0);
  for (auto [tab, name] : {std::pair{1, "input-ds2"}, std::pair{2, "input-frequency"}}) {
    namedChild<QTabWidget>(&window, "dataTabs")->setCurrentIndex(tab);
    save(name);
  }

  auto saveWindow = [&](QWidget* shown, const QString& name) {
    shown->show();
    QTest::qWait(150);
    const QString path = folder.filePath(name + ".png");
    shown->grab().save(path);
    std::cout << path.toStdString() << '\n';
    shown->hide();
  };
  saveWindow(namedChild<ui::AboutDialog>(&window, "aboutDialog"), "about");
  QTest::mouseClick(namedChild<QToolButton>(&window, "helpButton"), Qt::LeftButton);
  saveWindow(namedChild<ui::HelpWindow>(&window, "helpWindow"), "help");

  const QString table = folder.filePath("Results.csv");
  QFile results(table);
  if (results.open(QIODevice::WriteOnly))
    results.write(
        " ,Area,Mean,X,Y,Perim.,Major,Minor,Angle,Circ.,Feret,FeretAngle,MinFeret,AR\n"
        "1,628.319,255,100.500,50.250,96.884,40.000,20.000,30.000,0.841,40.500,31.000,19.600,2.000\n"
        "2,706.858,255,300.000,120.000,94.248,30.000,30.000,0.000,1.000,30.400,45.000,29.800,1.000\n"
        "3,1005.310,255,220.000,400.000,168.080,80.000,16.000,135.000,0.447,80.600,134.000,15.700,5.000\n");
  results.close();
  files::ResultTable preview;
  if (files::readResultTableFile(table.toStdString(), preview).ok()) {
    app::TableImportOptions remembered;
    remembered.unit = app::TableUnit::Pixel;
    remembered.pixelSize = 1.2406;
    ui::ImportDialog dialog({table.toStdString()}, preview, remembered, core::MeasurementType::BoxLength, &window);
    saveWindow(&dialog, "import");
  }
  QFile::remove(table);

  // The image import over the example label image beside the sample, as large as the window,
  // and over the example mask as the window first opens it, before its grain value is named.
  app::ImageImport& images = window.workbench().imageImport();
  app::ImageImportOptions options;
  options.reading.classesAsLabels = true;
  for (auto [file, name] : {std::pair{"andesite-plagioclase-labels.tif", "image-import"},
                            std::pair{"andesite-plagioclase-mask.tif", "image-import-mask"}}) {
    const QString image = QFileInfo(sample).dir().filePath(file);
    if (!QFileInfo::exists(image) || !images.load({image.toStdString()}, options)) continue;
    ui::ImageImportDialog dialog(
        images, options, [&](const std::function<void()>& step) { window.workbench().dispatch(step); }, &window);
    dialog.resize(size.boundedTo(QSize(std::max(size.width() - 20, 980), size.height() - 60)));
    saveWindow(&dialog, name);
    images.clear();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Granostereolab");
  const QStringList arguments = QApplication::arguments();
  const QDir folder(arguments.value(2, "screenshots"));
  savePages(arguments.value(1), QSize(1000, 700), QDir(folder.filePath("1000x700")));
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  savePages(arguments.value(1), screen, QDir(folder.filePath("full-screen")));
  return 0;
}

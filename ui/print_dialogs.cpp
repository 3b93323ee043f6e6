#include "ui/print_dialogs.hpp"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

namespace {

// Printer units are those of the screen: the charts lay themselves out in screen pixels
// and their fonts in points, so a page of screen units prints them as they look, and
// everything still goes to the printer as vectors.
std::unique_ptr<QPrinter> choosePrinter(QWidget* parent, bool report, const QString& fileName = {}) {
  auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  if (!fileName.isEmpty()) {
    printer->setOutputFileName(fileName);
    printer->setDocName(QFileInfo(fileName).completeBaseName());
  }
  QPrintDialog dialog(printer.get(), parent);
  dialog.setWindowTitle("Granostereolab");
  if (report) {
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    dialog.setMinMax(1, 1);
  }
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

}  // namespace

std::unique_ptr<QPrinter> chooseReportPrinter(QWidget* parent, const QString& fileName) {
  return choosePrinter(parent, true, fileName);
}

std::unique_ptr<QPrinter> choosePicturePrinter(QWidget* parent) { return choosePrinter(parent, false); }

}  // namespace ui

#pragma once
// The print dialogs of the program, both titled "Granostereolab": one for the report (pages
// from 1, printing to a file offered) and one for charts and pictures.
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

// The printer chosen, or none when the dialog was cancelled.
// fileName: what printing to a file writes unless the user names another.
std::unique_ptr<QPrinter> chooseReportPrinter(QWidget* parent, const QString& fileName);
std::unique_ptr<QPrinter> choosePicturePrinter(QWidget* parent);

}  // namespace ui

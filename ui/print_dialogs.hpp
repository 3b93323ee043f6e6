#pragma once
// The print dialogs of the program, both titled "Granostereolab": one for the report (pages
// from 1, printing to a file offered) and one for charts and pictures.
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

// The printer chosen, or none when the dialog was cancelled.
std::unique_ptr<QPrinter> chooseReportPrinter(QWidget* parent);
std::unique_ptr<QPrinter> choosePicturePrinter(QWidget* parent);

}  // namespace ui

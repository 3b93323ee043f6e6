#pragma once
// The print dialogs of the program, both titled "Granostereolab": PrintDialog1 for the
// report (pages from 1, printing to a file offered) and printgraphs for charts and pictures.
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

// The printer chosen, or none when the dialog was cancelled.
std::unique_ptr<QPrinter> PrintDialog1(QWidget* parent);
std::unique_ptr<QPrinter> printgraphs(QWidget* parent);

}  // namespace ui

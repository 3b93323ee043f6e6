#pragma once
// Hints of the window's controls: the short part of a hint is the control's tooltip, the
// long part shows in the status bar while the pointer rests on the control.
#include <QString>
#include <string>

class QWidget;

namespace ui {

void setHint(QWidget* widget, const std::string& hint);

// A text of the system's own with its "\r\n" line breaks, as Qt shows line breaks.
QString displayText(const std::string& text);

}  // namespace ui

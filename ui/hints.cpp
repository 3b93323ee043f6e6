/*
 * Splits a hint between a widget's tooltip and its status tip, and converts "\r\n" breaks to the
 * "\n" that Qt expects.
 */
#include "ui/hints.hpp"

#include <QWidget>

#include "app/cell_rules.hpp"

namespace ui {

void setHint(QWidget* widget, const std::string& hint) {
  const app::HintParts parts = app::splitHint(hint);
  widget->setToolTip(QString::fromStdString(parts.tooltip));
  widget->setStatusTip(QString::fromStdString(parts.statusLine));
}

QString displayText(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

}  // namespace ui

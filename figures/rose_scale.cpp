/*
 * Adds a circle around the origin and a text label for each count; the chart owns these items, and
 * the returned pointers only refer to them.
 */
#include "figures/rose_scale.hpp"

namespace figures {

std::vector<QCPAbstractItem*> addRoseScale(QCustomPlot& plot, const std::vector<double>& counts, const QPen& pen,
                                           const QFont& font) {
  std::vector<QCPAbstractItem*> items;
  for (size_t k = 0; k < counts.size(); ++k) {
    const double r = counts[k];
    auto* circle = new QCPItemEllipse(&plot);
    circle->setPen(pen);
    // The corners are in axis coordinates, so the circle looks round only while both axes have
    // equal scales.
    circle->topLeft->setCoords(-r, r);
    circle->bottomRight->setCoords(r, -r);
    circle->setClipToAxisRect(false);
    auto* label = new QCPItemText(&plot);
    label->setFont(font);
    label->setColor(pen.color().darker(150));
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->position->setCoords(0, r);
    label->setPadding(QMargins(2, 0, 0, 0));
    label->setClipToAxisRect(false);
    const QString count = QString::number(r, 'g', 6);
    // Only the last count carries the unit: 5 and 10 read "5" and "10 outlines".
    label->setText(k + 1 == counts.size() ? count + " outlines" : count);
    items.insert(items.end(), {circle, label});
  }
  return items;
}

}  // namespace figures

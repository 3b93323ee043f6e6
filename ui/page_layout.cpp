/*
 * The splitter takes over both halves and the layout hands the splitter to the page, so the page
 * ends up owning all three.
 */
#include "ui/page_layout.hpp"

#include <QHBoxLayout>
#include <QSplitter>

namespace ui {

void layOutSideBySide(QWidget* page, QWidget* left, QWidget* right) {
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(left);
  splitter->addWidget(right);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);
}

}  // namespace ui

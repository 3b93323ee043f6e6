#pragma once
#include <QWidget>

namespace ui {

// Fills a page with its two halves side by side: the left one keeps its size, the right
// one takes what the window gives, and neither can be dragged shut.
void layOutSideBySide(QWidget* page, QWidget* left, QWidget* right);

}  // namespace ui

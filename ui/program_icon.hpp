#pragma once
// The program's icon, drawn from the SVG picture that the desktop installs as well, so that
// the window, the about box and the menu entry show the same crystal.
#include <QIcon>
#include <QImage>

namespace ui {

// The icon as a square picture of the given side.
QImage programIconImage(int side);
QIcon programIcon();

}  // namespace ui

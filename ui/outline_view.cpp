/*
 * Works the picture out afresh from the data set at each draw, so a repaint shows the current
 * data; the data and the size window are held by reference and must outlive the view.
 */
#include "ui/outline_view.hpp"

#include <QPainter>

#include "app/outline_views.hpp"
#include "ui/outline_painting.hpp"

namespace ui {

OutlineView::OutlineView(Kind kind, const core::DataSetDistribution& data, const core::SizeWindow& window,
                         std::function<int()> baseWidth, QWidget* parent)
    : QWidget(parent), kind_(kind), data_(data), window_(window), baseWidth_(std::move(baseWidth)) {
  // Qt fills the widget with the palette's Window colour before paintEvent, so the white needs
  // both this flag and the palette.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void OutlineView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  draw(p);
}

void OutlineView::draw(QPainter& p) const {
  // A base width of 440 gives factor 1, and 660 gives 1.5.
  const float baseFactor = static_cast<float>(baseWidth_()) / 440.0f;
  const app::Rect rect = app::pictureRect(data_);
  if (kind_ == Kind::Outlines)
    paintOutlines(p, app::outlinePicture(data_, window_, rect, baseFactor, data_.drawScale));
  else
    paintCircles(p, app::circlePicture(data_, rect, baseFactor, data_.drawScale));
}

}  // namespace ui

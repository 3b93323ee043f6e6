#include "ui/outline_view.hpp"

#include <QPainter>
#include <QPainterPath>

#include "app/outline_views.hpp"

namespace ui {

namespace {

QRect toQRect(app::Rect r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

}  // namespace

OutlineView::OutlineView(Kind kind, const core::DataSetDistribution& data, const core::SizeWindow& window,
                         std::function<int()> baseWidth, QWidget* parent)
    : QWidget(parent), kind_(kind), data_(data), window_(window), baseWidth_(std::move(baseWidth)) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void OutlineView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const float baseFactor = static_cast<float>(baseWidth_()) / 440.0f;
  const app::Rect rect = app::pictureRect(data_);
  if (kind_ == Kind::Outlines) {
    const app::OutlinePicture picture = app::DrawOutlines(data_, window_, rect, baseFactor, data_.drawScale);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(toQRect(picture.box));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::blue);
    p.setBrush(Qt::NoBrush);
    for (const app::BezierOutline& o : picture.outlines) {
      QPainterPath path(QPointF(o[0].x, o[0].y));
      for (size_t i = 1; i + 2 < o.size(); i += 3)
        path.cubicTo(o[i].x, o[i].y, o[i + 1].x, o[i + 1].y, o[i + 2].x, o[i + 2].y);
      p.drawPath(path);
    }
    return;
  }
  const app::CirclePicture picture = app::DrawCircles(data_, rect, baseFactor, data_.drawScale);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::red, 1, Qt::DashLine));
  p.drawRect(toQRect(picture.redBox));
  p.setPen(Qt::black);
  p.drawRect(toQRect(picture.frame));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::blue);
  p.setBrush(Qt::white);
  for (const app::Rect& c : picture.circles) p.drawEllipse(toQRect(c));
}

}  // namespace ui

/*
 * Both functions draw a picture that is already laid out, between save and restore, so the
 * caller's painter keeps its own pen, brush and hints.
 */
#include "ui/outline_painting.hpp"

#include <QPainter>
#include <QPainterPath>

namespace ui {

// QPainter strokes the far edges at left + width and top + height, hence the extra - 1: left 10
// and right 20 give width 9, with edges on 10 and 19.
QRect canvasRect(app::Rect r) { return QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1); }

void paintOutlines(QPainter& p, const app::OutlinePicture& picture) {
  p.save();
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(canvasRect(picture.box));
  // Switched on only after the box, whose straight edges stay crisp without it.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::blue);
  p.setBrush(Qt::NoBrush);
  for (const app::BezierOutline& o : picture.outlines) {
    QPainterPath path(QPointF(o[0].x, o[0].y));
    // After the start point, each cubic takes three points: 7 points give curves at i = 1 and 4,
    // and an incomplete last triple is left out.
    for (size_t i = 1; i + 2 < o.size(); i += 3)
      path.cubicTo(o[i].x, o[i].y, o[i + 1].x, o[i + 1].y, o[i + 2].x, o[i + 2].y);
    p.drawPath(path);
  }
  p.restore();
}

void paintCircles(QPainter& p, const app::CirclePicture& picture) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::red, 1, Qt::DashLine));
  p.drawRect(canvasRect(picture.redBox));
  p.setPen(Qt::black);
  p.drawRect(canvasRect(picture.frame));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::blue);
  p.setBrush(Qt::white);
  // The white fill lets a later circle cover what it overlaps of earlier ones.
  for (const app::Rect& c : picture.circles) p.drawEllipse(canvasRect(c));
  p.restore();
}

}  // namespace ui

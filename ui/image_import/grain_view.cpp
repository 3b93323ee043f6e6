/*
 * Paints a labelled image of grains, coloured by whether each grain counts, and turns mouse input
 * into zooming, panning, clicks on grains and drawn regions. origin_ is the image point at the
 * view's top left corner and zoom_ the number of view pixels per image pixel; painting and hit
 * testing both convert through this pair. The image is held by pointer, and null gives an empty
 * view. A press, its moves and its release share pressedAt_, dragNow_, panning_ and dragged_,
 * which tell a click, a pan and a region apart.
 */
#include "ui/image_import/grain_view.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/image_import/grain_outlines.hpp"

namespace ui {

namespace {

constexpr QRgb Outside = qRgb(160, 160, 160);
constexpr QRgb Background = qRgb(255, 255, 255);
constexpr QRgb CountedFill = qRgb(196, 232, 196), CountedOutline = qRgb(0, 128, 0);
constexpr QRgb DroppedFill = qRgb(244, 204, 204), DroppedOutline = qRgb(200, 0, 0);
constexpr double MostZoom = 32;
// A press that moves less than this is a click.
constexpr double ClickSlack = 4;

}  // namespace

// Mouse tracking delivers moves with no button down, which the grain tooltips need. The opaque
// attribute keeps Qt from clearing the background, so paintEvent has to fill the whole view
// itself.
GrainView::GrainView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

// The pointer must stay valid until the next call, since painting and mouse handling read through
// it. The label index is built here, so a changed set of grains needs another call. hovered_ is
// reset because its number belongs to the previous image.
void GrainView::showImage(const app::LoadedImage* image) {
  image_ = image;
  index_ = image ? app::LabelIndex(image->grains.grains) : app::LabelIndex();
  hovered_.reset();
  fitToView();
}

// A repaint is enough, as the drop reasons are read from the image each time it is drawn.
void GrainView::showSelection() { update(); }

void GrainView::fitToView() {
  // Set even when there is nothing to fit yet, so that resizeEvent fits the image once the view
  // has a size.
  fitted_ = true;
  if (!image_ || width() <= 0 || height() <= 0) return update();
  const core::LabelGrid& g = image_->grains.labels;
  // The smaller ratio shows the whole image: 1000 x 500 in a view of 800 x 600 gives min(0.8, 1.2)
  // = 0.8. The origin then becomes (0, -125), negative where a margin is left.
  zoom_ = std::min(double(width()) / g.width, double(height()) / g.height);
  // Centred in the view.
  origin_ = {(g.width - width() / zoom_) / 2, (g.height - height() / zoom_) / 2};
  update();
}

std::optional<QPoint> GrainView::imagePixelAt(QPointF point) const {
  if (!image_) return std::nullopt;
  const double x = origin_.x() + point.x() / zoom_, y = origin_.y() + point.y() / zoom_;
  const core::LabelGrid& g = image_->grains.labels;
  // Tested before the cast, which would turn -0.5 into 0 and place a point outside the image on
  // its edge pixel.
  if (x < 0 || y < 0 || x >= g.width || y >= g.height) return std::nullopt;
  return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// Gives the pixel's centre, hence the 0.5: with origin 0 and zoom 4, pixel 2 lies at 10.
QPointF GrainView::viewPointOf(QPoint pixel) const {
  return {(pixel.x() + 0.5 - origin_.x()) * zoom_, (pixel.y() + 0.5 - origin_.y()) * zoom_};
}

// The result is a position in the grain list, which also indexes the selection's reasons; it is
// not the label.
std::optional<size_t> GrainView::grainAt(QPointF point) const {
  const auto pixel = imagePixelAt(point);
  if (!pixel) return std::nullopt;
  return index_.grainOf(image_->grains.labels.at(pixel->x(), pixel->y()));
}

QString GrainView::grainText(size_t grain) const {
  const core::GrainMeasures& g = image_->grains.grains.grains[grain];
  const core::DropReason reason = image_->selection.reasons[grain];
  return QString("Grain %1: %2, %3 px")
      .arg(g.label)
      .arg(QString::fromStdString(app::dropReasonText(reason, image_->choices.minimumPixels)))
      .arg(g.area);
}

// Each view pixel takes the label under its centre. Three rows of labels slide down the picture,
// so a view row is sampled once and its neighbours are still at hand. The neighbours are view
// pixels, not image pixels, which keeps outlines thin at high zoom.
void GrainView::drawPixels(QImage& picture) const {
  const core::LabelGrid& g = image_->grains.labels;
  const int w = picture.width(), h = picture.height();
  // The image column under each column of the view, -1 outside it.
  std::vector<int> columns(static_cast<size_t>(w));
  for (int sx = 0; sx < w; ++sx) {
    // With origin 10 and zoom 4, view columns 0 to 3 give 10.125 to 10.875, all image column 10.
    // floor takes -0.5 to -1, so it counts as outside.
    const double x = std::floor(origin_.x() + (sx + 0.5) / zoom_);
    columns[static_cast<size_t>(sx)] = x >= 0 && x < g.width ? static_cast<int>(x) : -1;
  }
  // The labels under a row of the view; outside the image a label no grain has.
  constexpr uint32_t Beyond = UINT32_MAX;
  auto sample = [&](int sy, std::vector<uint32_t>& labels) {
    const double y = std::floor(origin_.y() + (sy + 0.5) / zoom_);
    if (sy < 0 || sy >= h || y < 0 || y >= g.height) return std::fill(labels.begin(), labels.end(), Beyond);
    const uint32_t* row = g.row(static_cast<int>(y));
    for (int sx = 0; sx < w; ++sx) {
      const int x = columns[static_cast<size_t>(sx)];
      labels[static_cast<size_t>(sx)] = x < 0 ? Beyond : row[x];
    }
  };
  const auto& reasons = image_->selection.reasons;
  std::vector<uint32_t> above(static_cast<size_t>(w)), here(static_cast<size_t>(w)), below(static_cast<size_t>(w));
  sample(-1, above);
  sample(0, here);
  for (int sy = 0; sy < h; ++sy) {
    sample(sy + 1, below);
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(sy));
    // 0 can mean "none looked up yet" because background pixels never reach the lookup.
    uint32_t lastLabel = 0;
    bool lastCounted = false;
    for (int sx = 0; sx < w; ++sx) {
      const size_t i = static_cast<size_t>(sx);
      const uint32_t label = here[i];
      if (label == Beyond || label == 0) {
        out[sx] = label == 0 ? Background : Outside;
        continue;
      }
      // Along a row the same label comes again and again: look it up once.
      if (label != lastLabel) {
        const auto grain = index_.grainOf(label);
        // A label without a grain in the index is coloured as dropped.
        lastCounted = grain && reasons[*grain] == core::DropReason::None;
        lastLabel = label;
      }
      // A grain's outline: its pixels beside another grain's or the background.
      const bool edge = above[i] != label || below[i] != label || (sx > 0 && here[i - 1] != label) ||
                        (sx + 1 < w && here[i + 1] != label);
      out[sx] = lastCounted ? (edge ? CountedOutline : CountedFill) : (edge ? DroppedOutline : DroppedFill);
    }
    // The current row becomes the one above and the row below becomes the current one; the oldest
    // buffer ends up in below, where the next sample overwrites it.
    std::swap(above, here);
    std::swap(here, below);
  }
}

void GrainView::drawRegion(QPainter& painter) const {
  const core::PixelRect& r = image_->selection.measuredRegion;
  const core::LabelGrid& g = image_->grains.labels;
  // No half pixel is added here, unlike in viewPointOf, so the lines run along pixel borders.
  auto at = [&](double x, double y) { return QPointF((x - origin_.x()) * zoom_, (y - origin_.y()) * zoom_); };
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (image_->choices.edge != core::EdgeRule::CountingFrame) {
    painter.setPen(QPen(QColor(0, 0, 200), 2, Qt::DashLine));
    painter.drawRect(QRectF(at(r.left, r.top), at(r.right, r.bottom)));
    return;
  }
  // The frame's top and right sides count the grains they cross; its left and bottom
  // sides, drawn on to the image's edges, exclude them.
  painter.setPen(QPen(QColor(0, 150, 0), 2, Qt::DashLine));
  painter.drawLine(at(r.left, r.top), at(r.right, r.top));
  painter.drawLine(at(r.right, r.top), at(r.right, r.bottom));
  painter.setPen(QPen(QColor(220, 0, 0), 2));
  painter.drawLine(at(r.left, 0), at(r.left, r.bottom));
  painter.drawLine(at(r.left, r.bottom), at(g.width, r.bottom));
}

void GrainView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!image_) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  QImage picture(size(), QImage::Format_RGB32);
  drawPixels(picture);
  painter.drawImage(0, 0, picture);
  drawRegion(painter);
  if (pressedAt_ && !panning_ && dragged_) {
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
    painter.drawRect(QRectF(*pressedAt_, dragNow_).normalized());
  }
}

void GrainView::resizeEvent(QResizeEvent*) {
  // Zooming and panning clear fitted_, so a view the user has moved keeps its place when resized.
  if (fitted_) fitToView();
}

void GrainView::zoomAbout(QPointF point, double factor) {
  if (!image_) return;
  const core::LabelGrid& g = image_->grains.labels;
  const double fit = std::min(double(width()) / g.width, double(height()) / g.height);
  // The lower limit is half the fitting zoom or 0.5, whichever is smaller: a fit of 0.8 allows 0.4
  // to 32, a fit of 5 allows 0.5 to 32.
  const double zoom = std::clamp(zoom_ * factor, std::min(fit, 1.0) / 2, MostZoom);
  // The image point under the pointer stays under it.
  const QPointF under = origin_ + point / zoom_;
  zoom_ = zoom;
  // With origin 0, zoom 1, the pointer at 100 and factor 2, the origin becomes 100 - 100 / 2 = 50.
  origin_ = under - point / zoom_;
  fitted_ = false;
  update();
}

void GrainView::wheelEvent(QWheelEvent* event) {
  // A power makes equal turns back and forth cancel out while no limit is hit. An angle of 120
  // gives a factor of about 1.2.
  zoomAbout(event->position(), std::pow(1.0015, event->angleDelta().y()));
  event->accept();
}

void GrainView::mousePressEvent(QMouseEvent* event) {
  if (!image_) return;
  pressedAt_ = event->position();
  dragNow_ = event->position();
  panning_ = event->button() != Qt::LeftButton;
  dragged_ = false;
}

void GrainView::mouseMoveEvent(QMouseEvent* event) {
  if (!image_) return;
  if (pressedAt_) {
    // Panning uses the step since the last move, whereas dragged_ measures from the press and
    // stays set, so returning to the start does not turn a drag back into a click.
    const QPointF moved = event->position() - dragNow_;
    dragged_ = dragged_ || (event->position() - *pressedAt_).manhattanLength() > ClickSlack;
    dragNow_ = event->position();
    if (panning_) {
      origin_ -= moved / zoom_;
      fitted_ = false;
    }
    update();
    return;
  }
  const auto grain = grainAt(event->position());
  if (grain == hovered_) return;
  hovered_ = grain;
  if (grain)
    QToolTip::showText(event->globalPosition().toPoint(), grainText(*grain), this);
  else
    QToolTip::hideText();
}

void GrainView::mouseReleaseEvent(QMouseEvent* event) {
  if (!image_ || !pressedAt_) return;
  const QPointF from = *pressedAt_;
  // Cleared ahead of the returns below, so that later moves are treated as hovering again.
  pressedAt_.reset();
  if (panning_) return;
  if (!dragged_) {
    if (const auto grain = grainAt(event->position())) emit grainClicked(*grain);
    return;
  }
  // The pixels under the rectangle, those under its corners included.
  const QRectF drawn = QRectF(from, event->position()).normalized();
  const core::LabelGrid& g = image_->grains.labels;
  auto toImage = [&](QPointF p) { return origin_ + p / zoom_; };
  const QPointF a = toImage(drawn.topLeft()), b = toImage(drawn.bottomRight());
  auto column = [&](double x) { return std::clamp(static_cast<int>(std::floor(x)), 0, g.width - 1); };
  auto row = [&](double y) { return std::clamp(static_cast<int>(std::floor(y)), 0, g.height - 1); };
  // right and bottom are one past the last pixel: a drag from x 10.2 to 13.7 covers columns 10 to
  // 13 and gives left 10, right 14.
  const core::PixelRect region{column(a.x()), row(a.y()), column(b.x()) + 1, row(b.y()) + 1};
  update();
  if (region.right > region.left && region.bottom > region.top) emit regionDrawn(region);
}

// Qt sends this in place of the second press, so pressedAt_ stays empty and the release that
// follows emits nothing. The first click has already been handled as usual.
void GrainView::mouseDoubleClickEvent(QMouseEvent*) { fitToView(); }

}  // namespace ui

#pragma once
// An imported image's grains as the user checks them: every grain filled and outlined,
// those counted in green and those left out in red, the reason under the pointer, the
// counting frame (its exclusion lines red, the other sides green) or the measured region
// drawn over them. Only the pixels on the screen are drawn, each from the image pixel under
// it, so that panning and zooming stay smooth on an image of 10 000 x 10 000 pixels.
//
// A click on a grain asks to drop or restore it; a rectangle dragged with the left button
// sets the measured region; dragging with the right or middle button pans; the wheel zooms
// about the pointer; a double click fits the image to the view.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "app/image_import/image_import.hpp"
#include "app/image_import/label_index.hpp"

namespace ui {

class GrainView : public QWidget {
  Q_OBJECT

 public:
  explicit GrainView(QWidget* parent = nullptr);

  // The image to show, or none; kept by its owner while shown.
  void showImage(const app::LoadedImage* image);
  // The image's selection changed: draw it again.
  void showSelection();
  void fitToView();

  // Screen pixels per image pixel.
  double zoom() const { return zoom_; }
  // The image pixel under the point of the view, when there is one.
  std::optional<QPoint> imagePixelAt(QPointF point) const;
  // The point of the view at the centre of the image pixel.
  QPointF viewPointOf(QPoint pixel) const;
  // What the pointer over the grain says: "Grain 17: counted, 523 px" or "Grain 17: outside
  // the counting frame, 40 px".
  QString grainText(size_t grain) const;

 signals:
  void grainClicked(size_t grain);
  void regionDrawn(core::PixelRect region);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QSize sizeHint() const override { return {640, 480}; }

 private:
  void drawPixels(QImage& picture) const;
  void drawRegion(QPainter& painter) const;
  std::optional<size_t> grainAt(QPointF point) const;
  void zoomAbout(QPointF point, double factor);

  const app::LoadedImage* image_ = nullptr;
  app::LabelIndex index_;
  double zoom_ = 1;
  QPointF origin_;  // the image point at the view's top left corner
  bool fitted_ = false;
  // A drag under way: with the left button a rectangle from pressedAt_, else a pan.
  std::optional<QPointF> pressedAt_;
  bool panning_ = false, dragged_ = false;
  QPointF dragNow_;
  std::optional<size_t> hovered_;
};

}  // namespace ui

/*
 * Paints two small fixed-size pictures: a slanted crystal outline with one measured dimension
 * marked in red, and a rounded box with its roundness and factor written on it. In both, the
 * setter stores the value and asks for a repaint only when it differs from the stored one. The
 * paint handler then redraws the whole picture from that stored state and the widget's size, so
 * setters never draw.
 */
#include "ui/sample_pictures.hpp"

#include <QPainter>
#include <QPolygon>

#include "app/sample_pictures.hpp"
#include "core/number_text.hpp"
#include "ui/hints.hpp"

namespace ui {

MeasurementPicture::MeasurementPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(137, 54);
  setMeasurement(core::MeasurementType::BoxLength);
}

void MeasurementPicture::setMeasurement(std::optional<core::MeasurementType> measurement) {
  // Set before the equality check, because the constructor passes the value that the member
  // already holds and would otherwise return without a hint.
  if (auto hint = app::measurementPictureHint(measurement)) setHint(this, *hint);
  if (measurement == measurement_) return;
  measurement_ = measurement;
  update();
}

void MeasurementPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int W = width(), H = height();
  p.fillRect(rect(), palette().window());
  const QColor lightBlue(170, 170, 255);
  p.setPen(QPen(lightBlue, 1));
  p.setBrush(lightBlue);
  p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(W - 14, 13), QPoint(W - 2, H - 13), QPoint(12, H - 13)}));
  const QPen red(Qt::red, 2);
  const QPen black(Qt::black, 1);
  // Without this, the frames, ellipses and circle drawn below would be filled and cover the blue
  // outline.
  p.setBrush(Qt::NoBrush);
  auto frame = [&] {
    p.setPen(black);
    p.drawRect(QRect(QPoint(0, 13), QPoint(W - 1, H - 13)));
  };
  auto ellipse = [&] {
    p.setPen(black);
    p.drawEllipse(QRect(QPoint(0, 9), QPoint(W - 1, H - 9)));
  };
  // The switch dereferences the optional, so an unset one must leave here, with just the blue
  // outline painted.
  if (!measurement_) return;
  switch (*measurement_) {
    case core::MeasurementType::BoxLength:
      frame();
      p.setPen(red);
      p.drawLine(2, H / 2, W - 2, H / 2);
      break;
    case core::MeasurementType::BoxWidth:
      frame();
      p.setPen(red);
      p.drawLine(W / 2, 13, W / 2, H - 13);
      break;
    case core::MeasurementType::EllipseMajor:
      ellipse();
      p.setPen(red);
      p.drawLine(2, H / 2, W - 2, H / 2);
      break;
    case core::MeasurementType::EllipseMinor:
      ellipse();
      p.setPen(red);
      p.drawLine(W / 2, 9, W / 2, H - 8);
      break;
    case core::MeasurementType::MaxLength:
      p.setPen(red);
      // Joins the two far corners of the slanted outline, its longer diagonal.
      p.drawLine(1, 13, W - 2, H - 13);
      break;
    case core::MeasurementType::EquivalentDiameter:
      // The outline, and the circle of its area with its diameter.
      ellipse();
      p.setPen(red);
      // At height 54 the radius is 18 + 4 = 22, so the circle spans y 5 to 49 and stays inside the
      // widget.
      p.drawEllipse(QPoint(W / 2, H / 2), (H - 18) / 2 + 4, (H - 18) / 2 + 4);
      p.drawLine(W / 2 - (H - 18) / 2 - 4, H / 2, W / 2 + (H - 18) / 2 + 4, H / 2);
      break;
  }
}

ShapePicture::ShapePicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(88, 56);
  setHint(this, "Set shape of model: Block or ellipsoid");
}

void ShapePicture::setRoundness(int roundness) {
  if (roundness == roundness_) return;
  roundness_ = roundness;
  update();
}

void ShapePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int W = width(), H = height();
  const app::CornerSize corner = app::roundnessCorner(W, H, roundness_);
  p.fillRect(rect(), palette().button());
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  // The corners are quarter ellipses of the full corner width and height.
  p.drawRoundedRect(QRectF(1.5, 1.5, W - 3, H - 3), corner.width / 2.0, corner.height / 2.0);
  // The bar's roundness and the factor the model takes from it, each named.
  const QString text = QString("roundness %1\nfactor %2")
                           .arg(roundness_)
                           .arg(QString::fromStdString(core::formatFixed(roundness_ / 10.0, 1, separator_)));
  p.drawText(rect(), Qt::AlignCenter, text);
}

}  // namespace ui

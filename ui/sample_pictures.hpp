#pragma once
// The two explanatory pictures of the input page: the measured dimension of a crystal
// outline (measurementPicture) and the model crystal between block and ellipsoid (shapePicture).
#include <QWidget>
#include <optional>

#include "core/sample.hpp"

namespace ui {

class MeasurementPicture : public QWidget {
  Q_OBJECT

 public:
  explicit MeasurementPicture(QWidget* parent = nullptr);
  // Nothing: no measurement type chosen, an empty picture.
  void setMeasurement(std::optional<core::MeasurementType> measurement);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<core::MeasurementType> measurement_ = core::MeasurementType::BoxLength;
};

class ShapePicture : public QWidget {
  Q_OBJECT

 public:
  explicit ShapePicture(QWidget* parent = nullptr);
  void setRoundness(int roundness);
  void setDecimalSeparator(char separator) { separator_ = separator; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int roundness_ = 0;
  char separator_ = '.';
};

}  // namespace ui

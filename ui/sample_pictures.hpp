#pragma once
// The two explanatory pictures of the input page: the measured dimension of a crystal
// outline (inter_pic) and the model crystal between block and ellipsoid (cryimage).
#include <QWidget>

namespace ui {

class MeasurementPicture : public QWidget {
  Q_OBJECT

 public:
  explicit MeasurementPicture(QWidget* parent = nullptr);
  void setMeasurement(int measurement);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int measurement_ = 0;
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

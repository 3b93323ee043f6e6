#pragma once
// The pictures of the "Distribution" page: the outlines of a data set at their positions
// (outlineView1, outlineView2) or the random equivalent circles (circleView1, circleView2).
#include <QWidget>
#include <functional>

#include "core/size_window.hpp"
#include "core/spatial_types.hpp"

class QPainter;

namespace ui {

class OutlineView : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Outlines, Circles };
  // baseWidth: the width of the data set 1 picture of the same kind, which scales both.
  OutlineView(Kind kind, const core::DataSetDistribution& data, const core::SizeWindow& window,
              std::function<int()> baseWidth, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  // Draws the picture as the window shows it.
  void draw(QPainter& p) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  const core::DataSetDistribution& data_;
  const core::SizeWindow& window_;
  std::function<int()> baseWidth_;
};

}  // namespace ui

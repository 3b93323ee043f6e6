#pragma once
// The pictures of the "Distribution" page: the outlines of a data set at their positions
// (simple_view, simple_view2) or the random equivalent circles (pos_box, pos_box2).
#include <QWidget>
#include <functional>

#include "core/size_window.hpp"
#include "core/spatial_types.hpp"

namespace ui {

class OutlineView : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Outlines, Circles };
  // baseWidth: the width of the data set 1 picture of the same kind, which scales both.
  OutlineView(Kind kind, const core::DataSetDistribution& data, const core::SizeWindow& window,
              std::function<int()> baseWidth, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  const core::DataSetDistribution& data_;
  const core::SizeWindow& window_;
  std::function<int()> baseWidth_;
};

}  // namespace ui

#include "core/uniform_grid.hpp"

#include <algorithm>
#include <cmath>

namespace core {

UniformGrid::UniformGrid(float left, float top, float width, float height, int expectedPoints)
    : left_(left), top_(top) {
  const double points = std::max(expectedPoints, 1);
  // Square cells of about one point each; a long thin rectangle gets wider cells rather
  // than a row of cells far longer than the points need.
  const double longestSide = std::max<double>(width, height);
  const double cell = std::max(std::sqrt(static_cast<double>(width) * height / points), longestSide / (4 * points + 1));
  if (std::isfinite(cell) && cell > 0) {
    cell_ = cell;
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height / cell)));
  }
  head_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), -1);
  // Room for the expected ids at once: an insert then only links its id.
  next_.assign(static_cast<size_t>(points) + 2, -1);
}

void UniformGrid::clear() { std::fill(head_.begin(), head_.end(), -1); }

void UniformGrid::insert(int id, float x, float y) {
  if (next_.size() <= static_cast<size_t>(id)) next_.resize(static_cast<size_t>(id) + 1, -1);
  int& head = head_[static_cast<size_t>(cellOf(x, y))];
  next_[static_cast<size_t>(id)] = head;
  head = id;
}

}  // namespace core

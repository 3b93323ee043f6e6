#include "core/radius_classes.hpp"

#include <algorithm>
#include <cmath>

namespace core {

RadiusClasses::RadiusClasses(const std::vector<float>& radii, float left, float top, float width, float height)
    : classOf_(radii.size(), 0), localId_(radii.size(), 0) {
  // The first class holds the radii up to the spacing of the circles, each next one radii
  // up to twice as large as the class before: a search reaches about as far in cells of a
  // class as its radii are large, and a class of large radii holds few circles.
  const double spacing = std::sqrt(static_cast<double>(width) * height / std::max<size_t>(radii.size(), 1));
  const double base = std::isfinite(spacing) && spacing > 0 ? spacing : 1;
  std::vector<int> counts;
  std::vector<float> largest;
  for (size_t i = 0; i < radii.size(); ++i) {
    const double ratio = radii[i] / base;
    const int k = ratio > 1 ? static_cast<int>(std::min(std::ceil(std::log2(ratio)), 60.0)) : 0;
    classOf_[i] = k;
    if (static_cast<size_t>(k) >= counts.size()) {
      counts.resize(static_cast<size_t>(k) + 1, 0);
      largest.resize(static_cast<size_t>(k) + 1, 0);
    }
    localId_[i] = counts[static_cast<size_t>(k)]++;
    largest[static_cast<size_t>(k)] = std::max(largest[static_cast<size_t>(k)], radii[i]);
  }
  // Empty classes go; the ids learn the place of their class among those kept.
  std::vector<int> place(counts.size(), -1);
  for (size_t k = 0; k < counts.size(); ++k) {
    if (counts[k] == 0) continue;
    place[k] = static_cast<int>(classes_.size());
    classes_.push_back({largest[k], UniformGrid(left, top, width, height, counts[k]),
                        std::vector<int>(static_cast<size_t>(counts[k]))});
  }
  for (size_t i = 0; i < radii.size(); ++i) {
    int& k = classOf_[i];
    k = place[static_cast<size_t>(k)];
    classes_[static_cast<size_t>(k)].ids[static_cast<size_t>(localId_[i])] = static_cast<int>(i);
  }
}

void RadiusClasses::clear() {
  for (RadiusClass& c : classes_) c.grid.clear();
}

void RadiusClasses::insert(int id, float x, float y) {
  classes_[static_cast<size_t>(classOf_[static_cast<size_t>(id)])].grid.insert(localId_[static_cast<size_t>(id)], x, y);
}

}  // namespace core

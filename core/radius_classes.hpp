#pragma once
// Circles held by the size of their radius, each class of sizes in a uniform grid of its
// own. A search for the smallest gap between circles must reach as far as the largest
// radius it may meet; with one grid for all, a few large circles make every search reach
// far and the work grows faster than the circles. Here the search in a class reaches only
// as far as that class's largest radius, and the classes of large circles are few and
// coarse, so that the work stays in proportion to the circles.
#include <vector>

#include "core/nearest_neighbour.hpp"
#include "core/uniform_grid.hpp"

namespace core {

class RadiusClasses {
 public:
  // The circles of the given radii (ids 0..radii.size()-1), all lying about the rectangle.
  RadiusClasses(const std::vector<float>& radii, float left, float top, float width, float height);

  void clear();
  void insert(int id, float x, float y);

  // The smallest gap(k) over the circles k other than self held so far, from start and
  // taking a value only when it is strictly smaller: exactly the minimum of a search over
  // all of them. gap(k) must never be less than the centre distance of k from (x, y) minus
  // radius minus k's radius.
  template <class Gap>
  float smallestGap(float x, float y, float radius, int self, float start, Gap&& gap) const {
    float best = start;
    for (const RadiusClass& c : classes_) {
      const int selfHere = self >= 0 && classOf(self) == &c ? localId_[static_cast<size_t>(self)] : -1;
      best = smallestMeasure(c.grid, x, y, selfHere, best, static_cast<double>(radius) + c.largestRadius,
                             [&](int k) { return gap(c.ids[static_cast<size_t>(k)]); });
    }
    return best;
  }

  // Visits every circle held whose gap to a circle of this radius at (x, y) may be below
  // zero: those in the cells that meet the square of half-side radius + the class's
  // largest radius, with room for rounding.
  template <class Visit>
  void forEachMaybeOverlapping(float x, float y, float radius, Visit&& visit) const {
    for (const RadiusClass& c : classes_)
      c.grid.forEachNear(x, y, (radius + c.largestRadius) * (1 + 1e-6) + c.grid.cellSize() * 1e-3,
                         [&](int k) { visit(c.ids[static_cast<size_t>(k)]); });
  }

 private:
  struct RadiusClass {
    float largestRadius;
    UniformGrid grid;      // holds the circles by their place in the class
    std::vector<int> ids;  // the id of each place
  };
  const RadiusClass* classOf(int id) const { return &classes_[static_cast<size_t>(classOf_[static_cast<size_t>(id)])]; }
  std::vector<RadiusClass> classes_;
  std::vector<int> classOf_;  // the class of each id
  std::vector<int> localId_;  // the place of each id in its class
};

}  // namespace core

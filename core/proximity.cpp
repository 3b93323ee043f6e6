#include "core/proximity.hpp"

#include <algorithm>
#include <limits>

#include "core/nearest_neighbour.hpp"
#include "core/radius_classes.hpp"
#include "core/number_text.hpp"
#include "core/spatial_statistics.hpp"

namespace core {

namespace {

constexpr int Tries = 100;

std::vector<float> radiiOf(const std::vector<EquivalentCircle>& circles) {
  std::vector<float> radii;
  radii.reserve(circles.size());
  for (const EquivalentCircle& c : circles) radii.push_back(c.radius);
  return radii;
}

// One random arrangement of the m circles in the red box: the smallest first, then the
// largest down to the second smallest, each at the first of its tries that overlaps no circle
// placed before it, or else at the try that overlapped least (the largest smallest gap).
class Arrangement {
 public:
  Arrangement(DataSetDistribution& d, RandomSource& random)
      : circles_(d.circles),
        m_(d.keptCount()),
        left_(d.box.minX),
        top_(d.box.minY),
        width_((d.box.maxX - d.box.minX) * d.areaScale),
        height_((d.box.maxY - d.box.minY) * d.areaScale),
        random_(random),
        placed_(radiiOf(circles_), left_, top_, width_, height_) {}

  void place() {
    placed_.clear();
    putAt(0, randomPosition());
    for (int j = m_ - 1; j >= 1; --j) putAt(j, bestTry(j));
  }

  // The sum of the positive gaps between every circle and its nearest neighbour.
  void addNearestGaps(float& sum) const {
    for (int i = 0; i < m_; ++i) {
      const EquivalentCircle& c = circles_[static_cast<size_t>(i)];
      auto gap = [&](int k) { return gapBetween(c, circles_[static_cast<size_t>(k)]); };
      const float nearest = placed_.smallestGap(c.x, c.y, c.radius, i, NoNeighbour, gap);
      if (nearest > 0) sum += nearest;
    }
  }

 private:
  EquivalentCircle randomPosition() {
    const double u1 = random_.next();
    const double u2 = random_.next();
    return {static_cast<float>(left_ + width_ * u1), static_cast<float>(top_ + height_ * u2), 0};
  }

  // The smallest gap to the placed circles that overlap a circle of radius r at c, or
  // +infinity when none does.
  float smallestOverlap(EquivalentCircle c) const {
    float smallest = std::numeric_limits<float>::infinity();
    placed_.forEachMaybeOverlapping(c.x, c.y, c.radius, [&](int k) {
      smallest = std::min(smallest, gapBetween(c, circles_[static_cast<size_t>(k)]));
    });
    return smallest;
  }

  EquivalentCircle bestTry(int j) {
    const float radius = circles_[static_cast<size_t>(j)].radius;
    EquivalentCircle best{};
    float bestGap = -std::numeric_limits<float>::infinity();
    for (int attempt = 1; attempt <= Tries; ++attempt) {
      EquivalentCircle c = randomPosition();
      c.radius = radius;
      const float gap = smallestOverlap(c);
      if (!(gap < 0)) return c;
      if (gap > bestGap) {
        bestGap = gap;
        best = c;
      }
    }
    return best;
  }

  void putAt(int j, EquivalentCircle position) {
    EquivalentCircle& c = circles_[static_cast<size_t>(j)];
    c.x = position.x;
    c.y = position.y;
    placed_.insert(j, c.x, c.y);
  }

  std::vector<EquivalentCircle>& circles_;
  const int m_;
  const double left_, top_, width_, height_;
  RandomSource& random_;
  RadiusClasses placed_;
};

}  // namespace

// More than 100000 circles would round to no pass at all, and no proximity; one pass of
// that many circles is as good an estimate as many passes of fewer.
int proximityPasses(int m) { return std::max(1, static_cast<int>(roundHalfEven(50000.0 / m))); }

float simulateProximity(DataSetDistribution& d, float observedGapSum, RandomSource& random,
                        const PassObserver& beforePass) {
  const int m = d.keptCount();
  // Only the radii move; the positions are set by the passes.
  std::sort(d.circles.begin(), d.circles.end(),
            [](const EquivalentCircle& a, const EquivalentCircle& b) { return a.radius < b.radius; });
  Arrangement arrangement(d, random);
  const int passes = proximityPasses(m);
  float simulatedGapSum = 0;
  for (int pass = 1; pass <= passes; ++pass) {
    beforePass(pass, passes);
    arrangement.place();
    arrangement.addNearestGaps(simulatedGapSum);
  }
  if (!(simulatedGapSum > 0)) return 0;
  return static_cast<float>((static_cast<double>(observedGapSum) / m) / (static_cast<double>(simulatedGapSum) / (passes * m)));
}

}  // namespace core

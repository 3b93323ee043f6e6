#pragma once
// What the spatial statistics keep per data set for the outline views and printing.
#include <vector>

namespace core {

struct OutlinePosition {
  float length = 0;
  float width = 0;
  float x = 0;
  float y = 0;
  float radius = 0;  // of the outline's equivalent circle
  float angle = 0;
};

struct EquivalentCircle {
  float x = 0;
  float y = 0;
  float radius = 0;
};

struct PositionBox {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

struct DataSetDistribution {
  // The outlines kept for the statistics, in row order.
  std::vector<OutlinePosition> keptOutlines;
  // Their equivalent circles: the radii in the same order until the proximity simulation
  // sorts them and places them at random.
  std::vector<EquivalentCircle> circles;
  PositionBox box;
  float drawScale = 0;
  float areaScale = 1;
  float bigR = 0;
  float proximity = 0;

  int keptCount() const { return static_cast<int>(keptOutlines.size()); }
};

}  // namespace core

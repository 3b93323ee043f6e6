#pragma once
// What the spatial statistics keep per data set for the outline views and printing.
#include <vector>

namespace core {

inline constexpr int POSITION_SLOTS = 20002;  // every outline of a data set (20001) + the end marker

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
  // Slots 1..m hold the kept outlines, slot m+1 the end marker (all fields 0).
  std::vector<OutlinePosition> positions = std::vector<OutlinePosition>(POSITION_SLOTS + 1);
  // Slots 1..m: the equivalent circles; their x, y are set by the proximity simulation.
  std::vector<EquivalentCircle> circles = std::vector<EquivalentCircle>(POSITION_SLOTS + 1);
  int kept = 0;  // m
  PositionBox box;
  float drawScale = 0;
  float areaScale = 1;
  float bigR = 0;
  float proximity = 0;
};

}  // namespace core

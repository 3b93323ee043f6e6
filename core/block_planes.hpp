#pragma once
// Many planes through one block, made unit directions and cut for their lengths and widths
// side by side: each plane exactly as BlockDirection makes and cuts it, float for float,
// but the arithmetic of eight planes in one instruction where the processor has the room.
#include <array>
#include <cstddef>

namespace core {

// Planes through the block of extent L x I x S (and the ellipsoid within it, which reads
// their directions as drawn and distances), as a structure of arrays: the first count
// places hold planes, the rest are free.
struct BlockPlanes {
  static constexpr size_t Capacity = 96;  // a multiple of the eight planes cut together
  size_t count = 0;
  // The direction as drawn and the distance parameter of the plane.
  alignas(32) std::array<float, Capacity> x, y, z, d;
  // The unit direction (a zero component made 1e-7), the caliper's sum before it is divided
  // by the norm, and the caliper: set by directBlockPlanes, as BlockDirection sets them.
  alignas(32) std::array<float, Capacity> n0, n1, n2, spread, caliper;
  alignas(32) std::array<int, Capacity> hasLength;
  // The section's length and width, 0 where the plane misses the block: set by
  // cutBlockPlanes.
  alignas(32) std::array<float, Capacity> length, width;

  // Whether no plane at the distance can cut the block, as BlockDirection::beyond tells it.
  bool beyond(size_t k) const { return hasLength[k] == 0 || d[k] > spread[k] * 1.00001f; }
  // The places from count up to the next multiple of eight take the first plane, so that
  // every plane computed side by side is a plane.
  void padWithFirst();
  // Takes plane k of other, its direction made a unit vector already, at distance distance.
  void addDirected(const BlockPlanes& other, size_t k, float distance);
};

void directBlockPlanes(float S, float I, float L, BlockPlanes& planes);

// The length and width of each plane's section, as BlockDirection::cut gives them for the
// rectangle search in steps of five degrees without the area and the maximum length.
void cutBlockPlanes(float S, float I, float L, BlockPlanes& planes);

}  // namespace core

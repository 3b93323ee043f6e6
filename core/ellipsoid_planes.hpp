#pragma once
// The ellipsoid cut by many planes side by side: each plane exactly as sectionOfEllipsoid
// cuts it, float for float, the arithmetic of eight planes at once where the processor has
// the room.
#include <array>

#include "core/block_planes.hpp"
#include "core/section_geometry.hpp"

namespace core {

using EllipsoidSections = std::array<SectionMeasures, BlockPlanes::Capacity>;

// The ellipsoid with full axes L, I, S cut by each of the planes (their directions as drawn
// and their distances).
void cutEllipsoidPlanes(float S, float I, float L, BlockPlanes& planes, EllipsoidSections& sections);

}  // namespace core

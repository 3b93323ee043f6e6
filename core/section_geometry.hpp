#pragma once
// One plane section of the model crystal, measured the way the user measured the
// outlines in the rock. The crystal is centred at the origin with L along x, I along y
// and S along z; the plane is given by a direction (x, y, z) of any length and a
// distance parameter d >= 0.

namespace core {

struct SectionMeasures {
  float length = 0;  // longer side of the bounding rectangle, or the full major axis
  float width = 0;   // shorter side, or the full minor axis
  float area = 0;
  float maximumLength = 0;  // largest distance between two corners (block only)
  float caliper = 0;        // distance between the two tangent planes normal to the direction
};

// How the bounding rectangle of a block section is found: the smallest over turns of 0 to
// 85 degrees in steps of 5 (as the correction has always measured it), or the exact
// smallest, which has a side on an edge of the section, as image analysis measures it.
enum class RectangleSearch { FiveDegreeSteps, Exact };

// The block of extent L x I x S cut by the plane n.X = d/2, n the unit direction.
// No cut (fewer than three corners) gives all zeros, the caliper included.
SectionMeasures sectionOfBlock(float S, float I, float L, float x, float y, float z, float d,
                               RectangleSearch rectangle = RectangleSearch::FiveDegreeSteps);

// The ellipsoid with full axes L, I, S cut by the same plane. The caliper is returned
// also when the plane misses; it is found by bisection to an absolute 0.01 and cannot
// exceed about L.
SectionMeasures sectionOfEllipsoid(float S, float I, float L, float x, float y, float z, float d);

}  // namespace core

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

// How a section is turned into its plane and its corners ordered. The algebraic way, with
// square roots and cross products in place of atan, cos and atan2, gives the same
// single-precision measures as the trigonometric way it replaces, bit for bit: it takes a
// number only where its error bounds show that it rounds as the trigonometric one does,
// and turns the other sections (a few in ten million) the trigonometric way.
enum class SectionArithmetic { Algebraic, Trigonometric };

struct BlockCut {
  RectangleSearch rectangle = RectangleSearch::FiveDegreeSteps;
  SectionArithmetic arithmetic = SectionArithmetic::Algebraic;
  // The area and the maximum length take the corners in their order around the section;
  // a cut whose length and width are all that is needed leaves them at 0.
  bool areaAndMaximumLength = true;
};

// The block of extent L x I x S cut by the plane n.X = d/2, n the unit direction.
// No cut (fewer than three corners) gives all zeros, the caliper included.
SectionMeasures sectionOfBlock(float S, float I, float L, float x, float y, float z, float d, const BlockCut& cut = {});

// The same block and direction, to be cut at several distances or to be asked first whether
// a distance can cut it at all: the direction made a unit vector once for all of them.
class BlockDirection {
 public:
  BlockDirection(float S, float I, float L, float x, float y, float z);
  // True when no plane at distance d can cut the block: it lies beyond the caliper by far
  // more than the roundings of the cut can make up (or the direction has no length).
  bool beyond(float d) const;
  // The caliper along the direction, as a cut reports it.
  float caliper() const { return caliper_; }
  // sectionOfBlock at distance d.
  SectionMeasures cut(float d, const BlockCut& cut = {}) const;

 private:
  float S_, I_, L_;
  bool hasLength_ = false;
  float n_[3] = {0, 0, 0};
  float norm_ = 0;
  float spread_ = 0;  // the caliper's |n0| L + |n1| I + |n2| S before it is divided by the norm
  float caliper_ = 0;
};

// The ellipsoid with full axes L, I, S cut by the same plane. The caliper is returned
// also when the plane misses; it is found by bisection to an absolute 0.01 and cannot
// exceed about L. The algebraic way finds the section's principal axes without atan2, cos
// and sin, and gives the trigonometric way's floats bit for bit, as the block's cut does.
SectionMeasures sectionOfEllipsoid(float S, float I, float L, float x, float y, float z, float d,
                                   SectionArithmetic arithmetic = SectionArithmetic::Algebraic);

}  // namespace core

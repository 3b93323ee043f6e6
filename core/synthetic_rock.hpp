#pragma once
// Synthetic thin sections of a rock whose 3-D crystal size distribution is known: the
// ground truth against which the stereological correction is checked.
//
// The rock. Crystals of one shape, a block or a triaxial ellipsoid with dimensions in
// the ratio S : I : L, lie at random in space (their centres form a Poisson process;
// crystals may overlap, as they are not packed). The size of a crystal is its long
// dimension L. With the exponential law the population density (crystals per unit
// volume per unit size) is
//     n(L) = (N_V / C) exp(-L / C)   for L >= minimumSize, and 0 below,
// so the rock holds N_V exp(-minimumSize / C) crystals per unit volume; the cut-off
// keeps the section from filling with tiny crystals that nobody would measure. With
// the one-size law every crystal has the size oneSize and there are N_V per unit volume.
//
// Orientation. Without a fabric every crystal is turned at random (uniformly over all
// rotations). A foliation gathers the S axes around the section normal z, uniformly
// within a cone of half-angle foliationSpread, with the L axes at random in the plane
// normal to S ("a foliated tablet cut parallel"). A lineation gathers the L axes around
// the section's X axis: with a foliation, the L axis lies in the plane normal to S at
// an angle within +-lineationSpread of that plane's X direction; alone, the L axes lie
// uniformly within a cone of half-angle lineationSpread around X and the S axes at
// random about them.
//
// The section is the plane z = 0 with its X and Y axes (Y downwards, as the program
// draws outlines). Every crystal that cuts it is measured exactly (outline_measures).
// The frame is a W x W square: a section is kept when its centre lies in it, and the
// measured area is W^2. Sections are generated directly in the frame, which is
// equivalent to filling a slab of space around the plane with crystal centres, each
// slab as thick as the crystal that may reach the plane, and keeping the sections
// centred in the frame.
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/outline_measures.hpp"
#include "core/random_source.hpp"

namespace core {

enum class CrystalForm { Block, Ellipsoid };
enum class SizeLaw { Exponential, OneSize };

struct CrystalFabric {
  bool foliation = false;
  double foliationSpread = 0;  // degrees, 0..90
  bool lineation = false;
  double lineationSpread = 0;  // degrees, 0..90
};

struct SyntheticRockSpec {
  float S = 1;  // only the ratios of the dimensions matter
  float I = 1;
  float L = 1;
  CrystalForm form = CrystalForm::Block;
  SizeLaw law = SizeLaw::Exponential;
  double numberPerVolume = 1;       // N_V
  double characteristicLength = 1;  // C (exponential law)
  double minimumSize = 0;           // cut-off (exponential law)
  double oneSize = 1;               // the size of every crystal (one-size law)
  CrystalFabric fabric;
  double side = 1;  // W
};

// The outline of a section around the centre of its area (outline.x, outline.y): a block's
// is a convex polygon of at most six corners, an ellipsoid's an ellipse.
struct SectionShape {
  std::array<PlanePoint, 6> corners{};  // in order round the polygon, relative to the centre
  int cornerCount = 0;                  // 0 for an ellipse
  double semiMajor = 0, semiMinor = 0;
  PlanePoint majorDirection;
};

struct SyntheticSection {
  OutlineMeasures outline;
  SectionShape shape;
  double crystalSize = 0;  // L of the crystal that was cut
};

struct SyntheticRock {
  double side = 0;
  double measuredArea = 0;  // W^2
  std::vector<SyntheticSection> sections;
};

// The sections of one synthetic rock. Throws std::invalid_argument with a message when
// the description has no meaning (dimensions, sizes or side not positive, spreads
// outside 0..90 degrees, or so many crystals that the section could not hold them).
SyntheticRock generateSyntheticRock(const SyntheticRockSpec& recipe, RandomSource& random);

// The rock seen through the largest frame [0, w) x [0, w) inside its own that holds at most
// `most` sections: the sections centred in it are kept, in their order, and the side and
// measured area become w and w^2. A rock that holds no more is left as it is. The frame
// stops at the first section left out; as the sections' centres are a Poisson process, the
// number kept over the area stays an unbiased estimate of the sections per area, which
// dropping sections from a full frame would not be.
void shrinkFrameToHold(SyntheticRock& rock, size_t most);

// A side W for which the section holds about the given number of outlines (the mean
// caliper of the oriented crystals is estimated from a fixed set of orientations).
double sideForOutlines(const SyntheticRockSpec& recipe, double outlines);

// The truth. Sizes are the long dimension L.
// Population density n(L) and its natural logarithm (exponential law; 0 and -infinity
// outside it, and for the one-size law, which has no density).
double truePopulationDensity(const SyntheticRockSpec& recipe, double size);
double trueLnPopulationDensity(const SyntheticRockSpec& recipe, double size);
// Crystals per unit volume with lower <= L < upper.
double trueNumberPerVolume(const SyntheticRockSpec& recipe, double lower = 0,
                           double upper = std::numeric_limits<double>::infinity());
// Volume of those crystals per unit volume of rock (overlaps counted twice), a fraction.
double trueVolumeFraction(const SyntheticRockSpec& recipe, double lower = 0,
                          double upper = std::numeric_limits<double>::infinity());
// Sum of the sizes L of the crystals per unit volume.
double trueTotalSize(const SyntheticRockSpec& recipe);

// One line that says what the rock is, for the notes of a sample.
std::string describeSyntheticRock(const SyntheticRockSpec& recipe);

}  // namespace core

#pragma once
// Plane sections of the shape model's crystal: a block rounded by the roundness factor r
// toward the ellipsoid inscribed in it, measured in units of its short dimension.
#include <array>
#include <cstddef>

#include "core/block_planes.hpp"
#include "core/ellipsoid_planes.hpp"
#include "core/plane_direction.hpp"
#include "core/random_source.hpp"
#include "core/section_geometry.hpp"
#include "core/shape_model.hpp"

namespace core {

// The model crystal measured in units of its short dimension, so that typing the same
// shape in other units (and the absolute tolerance of the ellipsoid's caliper search)
// changes nothing.
struct ModelCrystal {
  float S = 1;
  float I = 1;
  float L = 1;
  float diagonal = 0;
};

// Throws std::invalid_argument when a dimension is not a positive number.
ModelCrystal modelCrystal(const ShapeModel& shape);

// One section of the rounded crystal, blended between block and ellipsoid by the
// roundness factor r, lengths per unit I and areas per unit I squared.
struct BlendedSection {
  double len = 0;
  double wid = 0;
  double area = 0;
  double maxlen = 0;
  double caliper = 0;  // per unit S
};

// The distance between the two tangent planes of the ellipsoid with full axes L, I, S
// normal to the direction.
double exactEllipsoidCaliper(const ModelCrystal& c, const Direction& n);

// The section by the plane n.X = d/2 (n as drawn, of any length); false when the plane
// misses the rounded crystal.
bool cutRoundedCrystal(const ModelCrystal& c, double r, const ShapeModelParameters& parameters, const Direction& n,
                       float d, BlendedSection& out);

// The sections of random planes, each drawn as a direction from the fabric's ellipsoid f
// and then a distance up to the crystal's diagonal: the sections cutRoundedCrystal gives
// plane by plane, in the same order, but cut a batch of planes at a time, the blocks' cuts
// side by side.
class RandomRoundedSections {
 public:
  static constexpr size_t Batch = 32;  // planes that reach the block, a batch
  using Sections = std::array<BlendedSection, Batch>;

  RandomRoundedSections(const ShapeModelParameters& parameters, const ModelCrystal& crystal, double r,
                        const std::array<double, 3>& f);
  // The next sections, at most wanted and at most Batch, into out; returns how many. The
  // random source is left where drawing the planes one by one up to the last of them
  // would leave it.
  size_t next(RandomSource& random, size_t wanted, Sections& out);

 private:
  void measureCuts();

  const ShapeModelParameters& parameters_;
  ModelCrystal crystal_;
  double r_;
  std::array<double, 3> f_;
  BlockCut cut_, lengthOnly_;
  bool sideBySide_;  // whether the cuts are those cutBlockPlanes makes
  bool massive_;     // whether the directions are drawn in the unit ball, tries side by side
  std::array<BallTry, 2 * Batch> tries_;  // of a massive fabric, before they are kept
  BlockPlanes planes_, cuts_;
  EllipsoidSections ellipsoids_;  // the ellipsoid's sections by the planes
  // The cuts' measures, and whether each is a plane's own cut or one of its rim's.
  std::array<SectionMeasures, BlockPlanes::Capacity> measures_;
  std::array<bool, BlockPlanes::Capacity> rimCut_;
};

}  // namespace core

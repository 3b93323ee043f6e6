#pragma once
// The Monte-Carlo shape model: random plane sections of the model crystal, measured as
// the user measured the outlines, and the distribution of their sizes over the intervals.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/random_source.hpp"
#include "core/section_geometry.hpp"
#include "core/sample.hpp"
#include "core/size_scale.hpp"

namespace core {

struct ShapeModelParameters {
  ShapeModel shape;
  double roundnessFactor = 0.0001;
  double fabricWeakness = 1e-7;
  FabricType fabric = FabricType::Massive;
  SectionOrientation orientation = SectionOrientation::Parallel;
  MeasurementType measurement = MeasurementType::BoxLength;
  // The ellipsoid's caliper from its axes and the direction, in place of the search to an
  // absolute 0.01 (which makes it depend on the unit of the dimensions).
  bool exactEllipsoidCaliper = false;
  RectangleSearch rectangle = RectangleSearch::FiveDegreeSteps;
};

struct ModelSample {
  double modelSize = 0;         // the measure of the measurement type, per unit I (length) or S (width)
  float normalisedLength = 0;   // section length / I
  float widthOverS = 0;         // section width / S
  float widthOverLength = 0;    // section width / section length
  double caliper = 0;           // caliper of the section's direction, per unit I (length) or S (width)
};

struct ModelSamples {
  std::vector<ModelSample> samples = std::vector<ModelSample>(ModelSampleCount);
  float meanCaliper = 0;  // mean caliper of the accepted sections, per unit I (length) or S (width)
  // The mean caliper over the distribution of the plane directions: an accepted direction
  // is drawn in proportion to its caliper, so the harmonic mean over the accepted sections
  // undoes that weighting (the arithmetic mean above is E[C^2]/E[C], a little high).
  double harmonicMeanCaliper = 0;
  // The model sizes in ascending order (those that are numbers), as buildModelSamples
  // leaves them; a model whose samples are set otherwise leaves this empty. Its room is
  // taken at once, as the samples' is.
  std::vector<double> sortedSizes = reserved<double>(ModelSampleCount);
  // The working room of their sort, taken at once too.
  std::vector<uint64_t> sortRoom = reserved<uint64_t>(2 * ModelSampleCount);

 private:
  template <typename T>
  static std::vector<T> reserved(size_t count) {
    std::vector<T> values;
    values.reserve(count);
    return values;
  }
};

// The semi-axes (x along L, y along I, z along S) of the ellipsoid in which the plane
// directions are drawn: a small factor keeps the plane normals away from that axis.
std::array<double, 3> fabricAxisFactors(FabricType fabric, SectionOrientation orientation, double fabricWeakness);

// Fills all ModelSampleCount accepted sections and the mean caliper. Only the shape of the
// crystal matters, not the unit its dimensions are typed in. The mean caliper is the
// crystal's mean caliper diameter over the plane directions, which is what relates the
// number of sections per unit area to the number of crystals per unit volume.
// Throws std::invalid_argument when a dimension is not a positive number.
void buildModelSamples(const ShapeModelParameters& parameters, RandomSource& random, ModelSamples& model);

// A section's width/length ratio as the user records it (over the maximum length when that
// is the measure), and its weight: the caliper of its plane's direction.
struct WeightedRatio {
  float widthOverLength = 0;
  double weight = 0;
};

// Sections for telling shapes apart. Every shape draws its planes from the same random
// numbers (a direction from the fabric, then a distance within the crystal's caliper in
// that direction), so that the sections of two nearby shapes differ by their shapes alone.
// A plane hits a crystal in proportion to its caliper: in place of refusing the planes
// that miss, as buildModelSamples does, each section carries its caliper as weight, and a
// plane that misses the rounded body gives no section.
std::vector<WeightedRatio> cutWeightedSections(const ShapeModelParameters& parameters, int planes, RandomSource& random);

// P[j], j = 1..50: the fraction of the sections of a crystal of interval i whose model
// size falls into interval i + j - 1 (strictly between its limits: a size on a limit
// counts in none).
using ModelDistributionFractions = OneBasedArray<double, 50>;
void modelDistribution(const ModelSamples& model, const IntervalTable& table, int i, ModelDistributionFractions& P);

}  // namespace core

#include "core/rounded_crystal.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/plane_direction.hpp"

using namespace core;

namespace {

bool sameSection(const BlendedSection& a, const BlendedSection& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Sections cut a batch of planes at a time are those of the planes cut one by one, in the
// same order, for every measure, both rectangle searches, fabrics, roundnesses from block to
// ellipsoid and numbers of sections that end inside a batch; and the random source is left
// where the planes drawn one by one leave it.
TEST(RoundedCrystal, SectionsCutInBatchesAreThoseOfThePlanesOneByOne) {
  struct Case {
    MeasurementType measurement;
    RectangleSearch rectangle;
    FabricType fabric;
    double r;
    size_t wanted;
  };
  const Case cases[] = {
      {MeasurementType::BoxLength, RectangleSearch::FiveDegreeSteps, FabricType::Massive, 0.5, 1000},
      {MeasurementType::BoxWidth, RectangleSearch::FiveDegreeSteps, FabricType::Lineated, 0.0001, 777},
      {MeasurementType::EllipseMajor, RectangleSearch::FiveDegreeSteps, FabricType::Massive, 0.3, 501},
      {MeasurementType::MaxLength, RectangleSearch::Exact, FabricType::Foliated, 0.9, 333},
      {MeasurementType::BoxLength, RectangleSearch::Exact, FabricType::Massive, 1, 65},
      {MeasurementType::EquivalentDiameter, RectangleSearch::FiveDegreeSteps, FabricType::Massive, 0.7, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "measure " << static_cast<int>(c.measurement) << ", r " << c.r);
    ShapeModelParameters parameters;
    parameters.shape = {1, 2, 4, 5};
    parameters.measurement = c.measurement;
    parameters.rectangle = c.rectangle;
    parameters.exactEllipsoidCaliper = c.rectangle == RectangleSearch::Exact;
    const ModelCrystal crystal = modelCrystal(parameters.shape);
    const std::array<double, 3> f = fabricAxisFactors(c.fabric, SectionOrientation::Parallel, 0.4);

    RandomSource oneByOne(7);
    std::vector<BlendedSection> expected;
    while (expected.size() < c.wanted) {
      const Direction n = drawDirection(f, oneByOne);
      const float d = static_cast<float>(oneByOne.next() * crystal.diagonal);
      BlendedSection section;
      if (cutRoundedCrystal(crystal, c.r, parameters, n, d, section)) expected.push_back(section);
    }

    RandomSource batched(7);
    RandomRoundedSections planes(parameters, crystal, c.r, f);
    RandomRoundedSections::Sections sections;
    size_t taken = 0;
    while (taken < c.wanted) {
      const size_t count = planes.next(batched, c.wanted - taken, sections);
      ASSERT_LE(count, c.wanted - taken);
      for (size_t k = 0; k < count; ++k) ASSERT_TRUE(sameSection(sections[k], expected[taken + k])) << taken + k;
      taken += count;
    }
    EXPECT_EQ(batched.nextWord(), oneByOne.nextWord()) << "the random source goes on where the planes ended";
  }
}

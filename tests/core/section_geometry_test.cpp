#include "core/section_geometry.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/library_shims.hpp"
#include "core/random_source.hpp"

using namespace core;

namespace {

constexpr float S = 1, I = 2, L = 3;

struct Plane {
  float x, y, z, d;
};

// A random direction (uniform in the unit ball) and a distance up to the diagonal.
Plane randomPlane(RandomSource& random, float diagonal) {
  while (true) {
    Plane p{static_cast<float>(2 * random.next() - 1), static_cast<float>(2 * random.next() - 1),
            static_cast<float>(2 * random.next() - 1), 0};
    const double r2 = p.x * p.x + p.y * p.y + p.z * p.z;
    if (r2 > 1e-4 && r2 < 1) {
      p.d = static_cast<float>(random.next() * diagonal);
      return p;
    }
  }
}

// Runs a check on 5000 random planes; the check tells whether the plane cut the crystal,
// and at least half of the planes must have cut it.
template <class Check>
void forRandomPlanes(uint32_t seed, Check check) {
  RandomSource random(seed);
  const float diagonal = std::sqrt(S * S + I * I + L * L);
  int cuts = 0;
  for (int k = 0; k < 5000; ++k) cuts += check(randomPlane(random, diagonal)) ? 1 : 0;
  EXPECT_GT(cuts, 2500);
}

// The caliper diameter of the S x I x L crystal along the unit direction of (x, y, z).
double blockCaliper(const Plane& p) {
  return (std::fabs(p.x) * L + std::fabs(p.y) * I + std::fabs(p.z) * S) / std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}
double ellipsoidCaliper(const Plane& p) {
  return std::sqrt((p.x * L * p.x * L + p.y * I * p.y * I + p.z * S * p.z * S) / (p.x * p.x + p.y * p.y + p.z * p.z));
}

}  // namespace

TEST(SectionGeometry, CentralPlanesAlongTheAxesCutTheAxisRectangles) {
  struct Case {
    Plane plane;
    float length, width, caliper;
  };
  const Case cases[] = {
      {{0, 0, 1, 0}, L, I, S},
      {{0, 1, 0, 0}, L, S, I},
      {{1, 0, 0, 0}, I, S, L},
      {{0, 0, -5, 0}, L, I, S},  // the direction's length and sense do not matter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plane.x << " " << c.plane.y << " " << c.plane.z);
    const Plane& p = c.plane;
    const SectionMeasures block = sectionOfBlock(S, I, L, p.x, p.y, p.z, p.d);
    EXPECT_NEAR(block.length, c.length, 1e-4);
    EXPECT_NEAR(block.width, c.width, 1e-4);
    EXPECT_NEAR(block.area, c.length * c.width, 1e-4);
    EXPECT_NEAR(block.maximumLength, std::hypot(c.length, c.width), 1e-4);
    EXPECT_NEAR(block.caliper, c.caliper, 1e-4);

    const SectionMeasures ellipsoid = sectionOfEllipsoid(S, I, L, p.x, p.y, p.z, p.d);
    EXPECT_NEAR(ellipsoid.length, c.length, 1e-5);
    EXPECT_NEAR(ellipsoid.width, c.width, 1e-5);
    EXPECT_NEAR(ellipsoid.area, 3.141592653589793 / 4 * c.length * c.width, 1e-5);
    EXPECT_NEAR(ellipsoid.caliper, c.caliper, 0.01);
  }
}

TEST(SectionGeometry, OffCentrePlanesShrinkTheEllipseAndKeepTheBlockRectangle) {
  // The real plane lies at d/2 = 0.3 from the centre, 0.6 of the half short axis.
  const SectionMeasures ellipsoid = sectionOfEllipsoid(S, I, L, 0, 0, 1, 0.6f);
  EXPECT_NEAR(ellipsoid.length, L * 0.8, 1e-5);
  EXPECT_NEAR(ellipsoid.width, I * 0.8, 1e-5);
  const SectionMeasures block = sectionOfBlock(S, I, L, 0, 0, 1, 0.6f);
  EXPECT_NEAR(block.length, L, 1e-4);
  EXPECT_NEAR(block.width, I, 1e-4);
}

TEST(SectionGeometry, PlanesBeyondTheCrystalCutNothing) {
  // Direction (1, 1, 1): the block's caliper is (3 + 2 + 1) / sqrt(3).
  const float beyond = 6 / std::sqrt(3.0f) + 0.01f;
  const SectionMeasures block = sectionOfBlock(S, I, L, 1, 1, 1, beyond);
  EXPECT_EQ(block.length, 0);
  EXPECT_EQ(block.width, 0);
  EXPECT_EQ(block.area, 0);
  EXPECT_EQ(block.maximumLength, 0);
  EXPECT_EQ(block.caliper, 0);  // not computed without a cut

  // The ellipsoid reports its caliper even when the plane misses.
  const SectionMeasures ellipsoid = sectionOfEllipsoid(S, I, L, 0, 0, 1, 1.2f);
  EXPECT_EQ(ellipsoid.length, 0);
  EXPECT_EQ(ellipsoid.area, 0);
  EXPECT_NEAR(ellipsoid.caliper, S, 0.01);

  // A direction of no length gives no plane at all.
  EXPECT_EQ(sectionOfBlock(S, I, L, 0, 0, 0, 0).caliper, 0);
  EXPECT_EQ(sectionOfEllipsoid(S, I, L, 0, 0, 0, 0).caliper, 0);
}

TEST(SectionGeometry, ACornerCutIsATriangleMeasuredByTheBestOfTheFiveDegreeRectangles) {
  // Unit cube, plane normal to (1, 1, 1) at depth delta below the corner (1/2, 1/2, 1/2):
  // an equilateral triangle of side a = sqrt(6) delta.
  const double delta = 0.1;
  const float d = static_cast<float>(2 * (std::sqrt(3.0) / 2 - delta));
  const SectionMeasures m = sectionOfBlock(1, 1, 1, 1, 1, 1, d);
  const double a = std::sqrt(6.0) * delta;
  EXPECT_NEAR(m.area, std::sqrt(3.0) / 4 * a * a, 1e-5);
  EXPECT_NEAR(m.maximumLength, a, 1e-5);
  // The exact smallest rectangle is a x (sqrt(3)/2) a; 5-degree steps come within a few per cent.
  const double exactArea = a * a * std::sqrt(3.0) / 2;
  EXPECT_GE(m.length * m.width, exactArea * (1 - 1e-5));
  EXPECT_LE(m.length * m.width, exactArea * 1.1);
  EXPECT_LE(m.length, m.maximumLength * (1 + 1e-5));
}

TEST(SectionGeometry, TheExactRectangleHasASideOnAnEdgeAndIsNeverLargerThanTheStepped) {
  // The corner triangle above: its smallest rectangle stands on a side, a x (sqrt(3)/2) a.
  const double delta = 0.1, a = std::sqrt(6.0) * delta;
  const float d = static_cast<float>(2 * (std::sqrt(3.0) / 2 - delta));
  const SectionMeasures triangle = sectionOfBlock(1, 1, 1, 1, 1, 1, d, {.rectangle = RectangleSearch::Exact});
  EXPECT_NEAR(triangle.length, a, 1e-5);
  EXPECT_NEAR(triangle.width, std::sqrt(3.0) / 2 * a, 1e-5);

  forRandomPlanes(11, [&](const Plane& p) {
    const SectionMeasures stepped = sectionOfBlock(S, I, L, p.x, p.y, p.z, p.d);
    const SectionMeasures exact = sectionOfBlock(S, I, L, p.x, p.y, p.z, p.d, {.rectangle = RectangleSearch::Exact});
    if (stepped.length == 0) return false;
    EXPECT_LE(exact.length * exact.width, stepped.length * stepped.width * (1 + 1e-5));
    EXPECT_GE(exact.length * exact.width, exact.area * (1 - 1e-5));
    EXPECT_EQ(exact.area, stepped.area);
    return true;
  });
}

TEST(SectionGeometry, ADiagonalSectionIsLargerThanAnyFace) {
  // Through two opposite edges of the unit cube: a 1 x sqrt(2) rectangle.
  const SectionMeasures m = sectionOfBlock(1, 1, 1, 1, -1, 0, 0);
  EXPECT_NEAR(m.area, std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(m.length, std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(m.width, 1, 1e-4);
  EXPECT_NEAR(m.maximumLength, std::sqrt(3.0), 1e-4);
}

TEST(SectionGeometry, EveryBlockSectionRespectsTheBoundsOfTheBlock) {
  const float diagonal = std::sqrt(S * S + I * I + L * L);
  forRandomPlanes(7, [&](const Plane& p) {
    const SectionMeasures m = sectionOfBlock(S, I, L, p.x, p.y, p.z, p.d);
    const double caliper = blockCaliper(p);
    if (p.d > caliper * 1.0001) {
      EXPECT_EQ(m.length, 0);
    }
    if (m.length == 0) return false;
    EXPECT_NEAR(m.caliper, caliper, 1e-5 * caliper);
    // A section lies inside the projection of the block along the plane normal.
    const double w = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    const double projection = (L * I * std::fabs(p.z) + L * S * std::fabs(p.y) + I * S * std::fabs(p.x)) / w;
    EXPECT_LE(m.area, projection * (1 + 1e-5));
    EXPECT_LE(m.width, m.length);
    EXPECT_LE(m.area, m.length * m.width * (1 + 1e-5));
    EXPECT_LE(m.length, m.maximumLength * (1 + 1e-5));
    EXPECT_LE(m.maximumLength, diagonal * (1 + 1e-6));
    return true;
  });
}

TEST(SectionGeometry, EveryEllipsoidSectionHasTheAreaOfTheExactEllipse) {
  // The section at distance t of an ellipsoid has the area of the central section
  // times 1 - (t / h)^2, h the support distance along the normal.
  forRandomPlanes(11, [](const Plane& p) {
    const SectionMeasures m = sectionOfEllipsoid(S, I, L, p.x, p.y, p.z, p.d);
    const double caliper = ellipsoidCaliper(p);
    EXPECT_NEAR(m.caliper, caliper, 0.01);
    const double ratio = p.d / caliper;
    const double area = ratio < 1 ? 3.141592653589793 / 4 * L * I * S / caliper * (1 - ratio * ratio) : 0;
    EXPECT_NEAR(m.area, area, 1e-5 * L * I + 1e-4 * area);
    if (m.length == 0) return false;
    EXPECT_LE(m.width, m.length);
    EXPECT_LE(m.length, L * (1 + 1e-6));
    return true;
  });
}

TEST(SectionGeometry, BlockSectionsStackUpToTheBlockVolume) {
  // Cavalieri: the areas of the parallel sections integrate to the volume.
  RandomSource random(3);
  for (int k = 0; k < 5; ++k) {
    const Plane p = randomPlane(random, 1);
    const double caliper = blockCaliper(p);
    const int steps = 4000;
    double volume = 0;
    for (int s = 0; s < steps; ++s) {
      const float d = static_cast<float>((s + 0.5) * caliper / steps);
      volume += sectionOfBlock(S, I, L, p.x, p.y, p.z, d).area * caliper / steps;
    }
    EXPECT_NEAR(volume, S * I * L, 2e-3 * S * I * L);
  }
}

namespace {

bool sameBits(const SectionMeasures& a, const SectionMeasures& b) {
  return core::bitCast<std::array<std::uint32_t, 5>>(a) == core::bitCast<std::array<std::uint32_t, 5>>(b);
}

}  // namespace

// The algebraic turn and order give the very floats the trigonometric ones give, for
// crystals of every proportion, planes of every direction (axis-parallel ones, whose zero
// components become 1e-7, among them) and both rectangle searches; leaving out the area
// and maximum length changes nothing else.
TEST(SectionGeometry, TheAlgebraicCutGivesTheTrigonometricOneBitForBit) {
  const float shapes[][3] = {{1, 1, 1}, {1, 2, 3}, {1, 1, 6}, {1, 6, 6}, {1, 1.5f, 2}, {0.1f, 1, 10}, {1, 4, 5}};
  RandomSource random(11);
  int cuts = 0;
  for (int k = 0; k < 120000; ++k) {
    const float* shape = shapes[k % 7];
    const float diagonal = std::sqrt(shape[0] * shape[0] + shape[1] * shape[1] + shape[2] * shape[2]);
    Plane p = randomPlane(random, diagonal);
    if (k % 13 == 0) p.x = 0;
    if (k % 17 == 0) p.y = 0;
    if (k % 19 == 0) p.z = 0;
    for (RectangleSearch search : {RectangleSearch::FiveDegreeSteps, RectangleSearch::Exact}) {
      const SectionMeasures algebraic =
          sectionOfBlock(shape[0], shape[1], shape[2], p.x, p.y, p.z, p.d, {.rectangle = search});
      const SectionMeasures trigonometric =
          sectionOfBlock(shape[0], shape[1], shape[2], p.x, p.y, p.z, p.d,
                         {.rectangle = search, .arithmetic = SectionArithmetic::Trigonometric});
      ASSERT_TRUE(sameBits(algebraic, trigonometric))
          << "plane " << k << ": " << p.x << " " << p.y << " " << p.z << " " << p.d;
      SectionMeasures lengthOnly = sectionOfBlock(shape[0], shape[1], shape[2], p.x, p.y, p.z, p.d,
                                                  {.rectangle = search, .areaAndMaximumLength = false});
      lengthOnly.area = algebraic.area;
      lengthOnly.maximumLength = algebraic.maximumLength;
      ASSERT_TRUE(sameBits(lengthOnly, algebraic)) << "plane " << k;
      cuts += algebraic.length > 0;
    }
  }
  EXPECT_GT(cuts, 120000) << "most planes cut their crystal";
}

// The same for the ellipsoid, whose principal axes the algebraic way finds without the
// angle of the turn: ellipsoids of every proportion, the elongated ones among them, and
// planes from the centre to beyond the surface.
TEST(SectionGeometry, TheAlgebraicEllipsoidCutGivesTheTrigonometricOneBitForBit) {
  const float shapes[][3] = {{1, 1, 1}, {1, 2, 3}, {1, 1, 6}, {1, 6, 6}, {1, 1.5f, 2}, {0.1f, 1, 10}, {1, 4, 5}};
  RandomSource random(12);
  int cuts = 0;
  for (int k = 0; k < 300000; ++k) {
    const float* shape = shapes[k % 7];
    Plane p = randomPlane(random, shape[2]);
    if (k % 13 == 0) p.x = 0;
    if (k % 17 == 0) p.y = 0;
    if (k % 19 == 0) p.z = 0;
    const SectionMeasures algebraic = sectionOfEllipsoid(shape[0], shape[1], shape[2], p.x, p.y, p.z, p.d);
    const SectionMeasures trigonometric =
        sectionOfEllipsoid(shape[0], shape[1], shape[2], p.x, p.y, p.z, p.d, SectionArithmetic::Trigonometric);
    ASSERT_TRUE(sameBits(algebraic, trigonometric)) << "plane " << k << ": " << p.x << " " << p.y << " " << p.z << " " << p.d;
    cuts += algebraic.length > 0;
  }
  EXPECT_GT(cuts, 100000) << "many planes cut their ellipsoid";
}

// The caliper search takes its decisions from the root of K only where they are sure to be
// the trigonometric way's. At its edges it still gives that way's floats: a search point on
// the root, where the two ways' roundings decide (the sections along I of the 1:3:4 crystal,
// and of the 0.5:1.421875:4 and 0.5:3.97265625:6 crystals, whose I is the search's eighth
// point from 0 to L and whose roots round to either side of it), moves that round at
// distances far below the crystal's size, planes that touch the surface or nearly do, and
// crystals of extreme proportions, up to one whose search takes some 50 steps.
TEST(SectionGeometry, TheEllipsoidCaliperSearchGivesTheTrigonometricOneAtItsEdges) {
  const float shapes[][3] = {{1, 1, 1},    {1, 3, 4},       {0.5f, 1.421875f, 4}, {0.5f, 3.97265625f, 6}, {1, 2, 4},
                             {1, 1, 1000}, {1, 1000, 1000}, {0.001f, 1, 1},       {1, 1, 1e14f}};
  const float directions[][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {1, 1, 1}, {0.3f, -0.5f, 0.8f}, {1e-7f, 1, 1e-7f}};
  int cuts = 0;
  for (const auto& shape : shapes) {
    for (const auto& n : directions) {
      // The support distance of the ellipsoid with semi-axes L, I, S: the root of the search.
      double length2 = 0, norm2 = 0;
      for (int k = 0; k < 3; ++k) {
        length2 += double(shape[2 - k]) * shape[2 - k] * n[k] * n[k];
        norm2 += double(n[k]) * n[k];
      }
      const double support = std::sqrt(length2 / norm2);
      const float distances[] = {0,
                                 1e-30f,
                                 1e-9f,
                                 1e-3f,
                                 static_cast<float>(support / 2),
                                 static_cast<float>(support * (1 - 1e-6)),
                                 std::nextafter(static_cast<float>(support), 0.0f),
                                 static_cast<float>(support),
                                 std::nextafter(static_cast<float>(support), 1e30f),
                                 static_cast<float>(support * (1 + 1e-6)),
                                 static_cast<float>(2 * support)};
      for (float d : distances) {
        const SectionMeasures algebraic = sectionOfEllipsoid(shape[0], shape[1], shape[2], n[0], n[1], n[2], d);
        const SectionMeasures trigonometric =
            sectionOfEllipsoid(shape[0], shape[1], shape[2], n[0], n[1], n[2], d, SectionArithmetic::Trigonometric);
        EXPECT_TRUE(sameBits(algebraic, trigonometric))
            << "crystal " << shape[0] << ":" << shape[1] << ":" << shape[2] << ", plane " << n[0] << " " << n[1] << " "
            << n[2] << " " << d << ": caliper " << algebraic.caliper << " against " << trigonometric.caliper;
        // Gamma of a crystal 1e14 times longer than it is thick is lost to cancellation,
        // the trigonometric way's as this one's, and so is its caliper.
        if (shape[2] < 1e6f) {
          EXPECT_NEAR(algebraic.caliper, support, 0.01 + 1e-6 * support);
        }
        cuts += algebraic.length > 0;
      }
    }
  }
  EXPECT_GT(cuts, 54 * 5) << "most planes up to the support distance cut the crystal";
  // A plane 4.5e-15 from the centre, where the search's moves round and its result with
  // them, one float away from what exact moves give.
  const float shape[3] = {1, 0x1.143b1cp+1f, 0x1.b54cp+2f};
  const Plane p{-0x1.d57b12p-1f, 0x1.2aca72p-1f, -0x1.420ec6p-2f, 0x1.46eaccp-48f};
  EXPECT_TRUE(
      sameBits(sectionOfEllipsoid(shape[0], shape[1], shape[2], p.x, p.y, p.z, p.d),
               sectionOfEllipsoid(shape[0], shape[1], shape[2], p.x, p.y, p.z, p.d, SectionArithmetic::Trigonometric)));
}

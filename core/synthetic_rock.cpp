#include "core/synthetic_rock.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace core {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;
// More candidate crystals than this is surely a mistaken description.
constexpr double MaxCandidates = 2e7;

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(double k, Vec3 v) { return {k * v.x, k * v.y, k * v.z}; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double norm(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Unit vectors of the crystal's L, I and S axes.
struct CrystalAxes {
  Vec3 l, i, s;
};

void require(bool condition, const char* message) {
  if (!condition) throw std::invalid_argument(message);
}

bool positive(double v) { return v > 0 && std::isfinite(v); }

void checkSpec(const SyntheticRockSpec& recipe) {
  require(positive(recipe.S) && positive(recipe.I) && positive(recipe.L),
          "The crystal dimensions must be positive numbers");
  require(positive(recipe.numberPerVolume), "The number of crystals per unit volume must be a positive number");
  if (recipe.law == SizeLaw::Exponential) {
    require(positive(recipe.characteristicLength), "The characteristic length must be a positive number");
    require(recipe.minimumSize >= 0 && std::isfinite(recipe.minimumSize),
            "The minimum size must be zero or a positive number");
  } else {
    require(positive(recipe.oneSize), "The crystal size must be a positive number");
  }
  require(positive(recipe.side), "The side of the section must be a positive number");
  auto spread = [](double v) { return v >= 0 && v <= 90; };
  require(spread(recipe.fabric.foliationSpread) && spread(recipe.fabric.lineationSpread),
          "The fabric spreads must lie between 0 and 90 degrees");
}

// Half the extents of a crystal of size 1 along its L, I and S axes.
std::array<double, 3> halfExtents(const SyntheticRockSpec& recipe) {
  return {0.5, 0.5 * recipe.I / recipe.L, 0.5 * recipe.S / recipe.L};
}

// How far from its centre a crystal of size 1 reaches in any direction.
double reachPerSize(const SyntheticRockSpec& recipe) {
  const auto h = halfExtents(recipe);
  if (recipe.form == CrystalForm::Block) return std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
  return std::max({h[0], h[1], h[2]});
}

// The caliper of a crystal of size 1 along the section normal z.
double normalCaliper(const SyntheticRockSpec& recipe, const CrystalAxes& a) {
  const auto h = halfExtents(recipe);
  const double z[3] = {h[0] * a.l.z, h[1] * a.i.z, h[2] * a.s.z};
  if (recipe.form == CrystalForm::Block) return 2 * (std::fabs(z[0]) + std::fabs(z[1]) + std::fabs(z[2]));
  return 2 * std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
}

double exponentialDraw(RandomSource& random, double mean) { return -mean * std::log(1 - random.next()); }

// The size of a crystal that may reach the plane: a crystal reaches it from a slab as
// thick as its size, so sizes come in proportion to n(L) L. For the exponential law
// above m that is m + Y with Y distributed as (m + Y) exp(-Y / C): an exponential
// (weight m) or the sum of two (weight C).
double drawReachingSize(const SyntheticRockSpec& recipe, RandomSource& random) {
  if (recipe.law == SizeLaw::OneSize) return recipe.oneSize;
  const double m = recipe.minimumSize, C = recipe.characteristicLength;
  double y = exponentialDraw(random, C);
  if (random.next() * (m + C) >= m) y += exponentialDraw(random, C);
  return m + y;
}

// Two unit vectors normal to u and to each other, the first as close to X as can be.
std::pair<Vec3, Vec3> planeBasis(Vec3 u) {
  Vec3 e1 = Vec3{1, 0, 0} - u.x * u;
  if (norm(e1) < 1e-6) e1 = Vec3{0, 1, 0} - u.y * u;
  e1 = (1 / norm(e1)) * e1;
  return {e1, cross(u, e1)};
}

// The unit vector normal to u at the angle psi from the first vector of its basis.
Vec3 normalAt(Vec3 u, double psi) {
  const auto [e1, e2] = planeBasis(u);
  return std::cos(psi) * e1 + std::sin(psi) * e2;
}

// Uniform on the cap of the unit sphere within the half-angle of the axis.
Vec3 inCone(Vec3 axis, double halfAngle, RandomSource& random) {
  const double cosTheta = 1 - random.next() * (1 - std::cos(halfAngle));
  const double sinTheta = std::sqrt(std::max(0.0, 1 - cosTheta * cosTheta));
  return cosTheta * axis + sinTheta * normalAt(axis, 2 * std::numbers::pi * random.next());
}

CrystalAxes drawAxes(const CrystalFabric& fabric, RandomSource& random) {
  CrystalAxes a;
  if (fabric.lineation && !fabric.foliation) {
    a.l = inCone({1, 0, 0}, fabric.lineationSpread * DEGREE, random);
    a.s = normalAt(a.l, 2 * std::numbers::pi * random.next());
  } else {
    a.s = inCone({0, 0, 1}, fabric.foliation ? fabric.foliationSpread * DEGREE : std::numbers::pi, random);
    const double psi = fabric.lineation ? (2 * random.next() - 1) * fabric.lineationSpread * DEGREE
                                        : 2 * std::numbers::pi * random.next();
    a.l = normalAt(a.s, psi);
  }
  a.i = cross(a.s, a.l);
  return a;
}

// The section by z = 0 of a block centred at the given height; false when it misses.
bool cutBlock(const std::array<Vec3, 3>& semiAxes, double height, SyntheticSection& section) {
  std::array<Vec3, 8> corners;
  for (size_t c = 0; c < 8; ++c) {
    corners[c] = {0, 0, height};
    for (size_t k = 0; k < 3; ++k) corners[c] = corners[c] + ((c >> k) & 1 ? 1.0 : -1.0) * semiAxes[k];
  }
  std::array<PlanePoint, 12> points;
  size_t count = 0;
  for (size_t c = 0; c < 8; ++c) {
    for (size_t bit = 1; bit < 8; bit <<= 1) {
      if (c & bit) continue;
      const Vec3 a = corners[c], b = corners[c | bit];
      if ((a.z < 0) == (b.z < 0)) continue;
      const double t = a.z / (a.z - b.z);
      points[count++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    }
  }
  OutlineMeasures& outline = section.outline;
  outline = measureConvexOutline(std::span(points.data(), count));
  if (!(outline.area > 0)) return false;
  const std::vector<PlanePoint> hull = convexHull(std::span(points.data(), count));
  section.shape.cornerCount = static_cast<int>(std::min(hull.size(), section.shape.corners.size()));
  for (int k = 0; k < section.shape.cornerCount; ++k)
    section.shape.corners[static_cast<size_t>(k)] = {hull[static_cast<size_t>(k)].x - outline.x,
                                                     hull[static_cast<size_t>(k)].y - outline.y};
  return true;
}

// The section by z = 0 of an ellipsoid centred at the given height: with M the matrix
// of the ellipsoid and P = (p, -height), P'MP <= 1 is an ellipse in p.
bool cutEllipsoid(const std::array<Vec3, 3>& semiAxes, double height, SyntheticSection& section) {
  double M[3][3] = {};
  for (const Vec3& a : semiAxes) {
    const double v[3] = {a.x, a.y, a.z};
    const double inverseSquare = 1 / (a.x * a.x + a.y * a.y + a.z * a.z);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) M[r][c] += v[r] * v[c] * inverseSquare * inverseSquare;
  }
  const double q = -height;
  const double det = M[0][0] * M[1][1] - M[0][1] * M[0][1];
  const PlanePoint solved{(M[1][1] * M[0][2] - M[0][1] * M[1][2]) / det, (M[0][0] * M[1][2] - M[0][1] * M[0][2]) / det};
  const double K = 1 - q * q * M[2][2] + q * q * (M[0][2] * solved.x + M[1][2] * solved.y);
  if (!(K > 0)) return false;
  const double mean = (M[0][0] + M[1][1]) / 2;
  const double radius = std::hypot((M[0][0] - M[1][1]) / 2, M[0][1]);
  // The major axis runs across the direction of the largest eigenvalue.
  const double phi = 0.5 * std::atan2(2 * M[0][1], M[0][0] - M[1][1]);
  SectionShape& shape = section.shape;
  shape.semiMajor = std::sqrt(K / (mean - radius));
  shape.semiMinor = std::sqrt(K / (mean + radius));
  shape.majorDirection = {-std::sin(phi), std::cos(phi)};
  section.outline =
      measureEllipse({-q * solved.x, -q * solved.y}, shape.semiMajor, shape.semiMinor, shape.majorDirection);
  return true;
}

bool cutCrystal(const SyntheticRockSpec& recipe, double size, const CrystalAxes& a, double height,
                SyntheticSection& section) {
  const auto h = halfExtents(recipe);
  const std::array<Vec3, 3> semiAxes = {size * h[0] * a.l, size * h[1] * a.i, size * h[2] * a.s};
  return recipe.form == CrystalForm::Block ? cutBlock(semiAxes, height, section)
                                           : cutEllipsoid(semiAxes, height, section);
}

}  // namespace

SyntheticRock generateSyntheticRock(const SyntheticRockSpec& recipe, RandomSource& random) {
  checkSpec(recipe);
  const double W = recipe.side;
  const double reach = reachPerSize(recipe);
  // Crystals whose centre lies within their reach of the plane, per frame.
  const double candidates = W * W * 2 * reach * trueTotalSize(recipe);
  require(candidates <= MaxCandidates, "The section would hold too many crystals; choose a smaller side");

  SyntheticRock rock;
  rock.side = W;
  rock.measuredArea = W * W;
  // Their number is that of a Poisson process of unit rate on [0, candidates).
  for (double t = exponentialDraw(random, 1); t < candidates; t += exponentialDraw(random, 1)) {
    const double size = drawReachingSize(recipe, random);
    const double height = (2 * random.next() - 1) * reach * size;
    const CrystalAxes axes = drawAxes(recipe.fabric, random);
    SyntheticSection section;
    if (!cutCrystal(recipe, size, axes, height, section)) continue;
    // The rock looks the same everywhere, so the section's centre is uniform in the frame.
    section.outline.x = W * random.next();
    section.outline.y = W * random.next();
    section.crystalSize = size;
    rock.sections.push_back(section);
  }
  return rock;
}

void shrinkFrameToHold(SyntheticRock& rock, size_t most) {
  if (rock.sections.size() <= most) return;
  // A section lies in the frame of side w when both coordinates of its centre are below w.
  auto reach = [](const SyntheticSection& s) { return std::max(s.outline.x, s.outline.y); };
  std::vector<double> reaches;
  reaches.reserve(rock.sections.size());
  for (const SyntheticSection& s : rock.sections) reaches.push_back(reach(s));
  std::nth_element(reaches.begin(), reaches.begin() + static_cast<std::ptrdiff_t>(most), reaches.end());
  const double side = reaches[most];
  std::erase_if(rock.sections, [&](const SyntheticSection& s) { return !(reach(s) < side); });
  rock.side = side;
  rock.measuredArea = side * side;
}

double sideForOutlines(const SyntheticRockSpec& recipe, double outlines) {
  checkSpec(recipe);
  require(positive(outlines), "The number of outlines must be a positive number");
  RandomSource fixed(1);
  const int orientations = 20000;
  double caliper = 0;
  for (int k = 0; k < orientations; ++k) caliper += normalCaliper(recipe, drawAxes(recipe.fabric, fixed));
  const double perArea = trueTotalSize(recipe) * caliper / orientations;
  return std::sqrt(outlines / perArea);
}

}  // namespace core

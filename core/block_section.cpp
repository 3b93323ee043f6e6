#include "core/section_geometry.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "core/float_rounding.hpp"

namespace core {

namespace {

// A direction component of exactly 0 becomes 1e-7 as single precision stores it, so
// that the plane's intersections with the block edges never divide by zero.
constexpr float ZeroComponent = 1.0000000116860974e-07f;
// The quarter turn of the rotation into the plane, 1.5708 rather than pi/2.
constexpr double QuarterTurn = 1.5708;
constexpr double HalfTurn = 3.141592653589793;  // pi
constexpr int RectangleTurns = 18;              // 0 to 85 degrees in steps of 5

struct RectangleOrientations {
  std::array<float, RectangleTurns> cosine{};
  std::array<float, RectangleTurns> sine{};
};

const RectangleOrientations& rectangleOrientations() {
  static const RectangleOrientations table = [] {
    RectangleOrientations t;
    for (size_t k = 0; k < RectangleTurns; ++k) {
      t.cosine[k] = static_cast<float>(std::cos(static_cast<double>(k) * HalfTurn / 36));
      t.sine[k] = static_cast<float>(std::sin(static_cast<double>(k) * HalfTurn / 36));
    }
    return t;
  }();
  return table;
}

// The 12 block edges in the order their corners are collected: the signs of the two
// fixed coordinates (x, y, z), 0 marking the free one.
constexpr int EDGES[12][3] = {{-1, 1, 0}, {1, 1, 0},   {0, 1, 1},  {0, 1, -1},  {-1, -1, 0}, {1, -1, 0},
                              {0, -1, 1}, {0, -1, -1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, 1},   {1, 0, -1}};

// Each edge as the two axes its corners keep fixed (in increasing order), their signs, and
// the free axis along which the plane meets it.
struct Edge {
  int first, second, free;
  float firstSign, secondSign;
};

constexpr std::array<Edge, 12> edgeTable() {
  std::array<Edge, 12> table{};
  for (size_t e = 0; e < 12; ++e) {
    int fixed[2] = {0, 0}, count = 0, free = 0;
    for (int k = 0; k < 3; ++k) {
      if (EDGES[e][k] == 0)
        free = k;
      else
        fixed[count++] = k;
    }
    table[e] = {fixed[0], fixed[1], free, static_cast<float>(EDGES[e][fixed[0]]),
                static_cast<float>(EDGES[e][fixed[1]])};
  }
  return table;
}

constexpr std::array<Edge, 12> Edges = edgeTable();

// The signs of EDGES as floats, 0 for the free axis.
constexpr std::array<std::array<float, 3>, 12> edgeSigns() {
  std::array<std::array<float, 3>, 12> signs{};
  for (size_t e = 0; e < 12; ++e)
    for (size_t k = 0; k < 3; ++k) signs[e][k] = static_cast<float>(EDGES[e][k]);
  return signs;
}
constexpr std::array<std::array<float, 3>, 12> EdgeSigns = edgeSigns();

// A plane section of a block has at most 6 corners; the seventh place takes the
// candidate being tested.
constexpr int MaxCorners = 6;
using Point3 = std::array<float, 3>;

struct PlaneCorner {
  float x = 0;
  float y = 0;
  float angle = 0;  // about the centre of the section, for the ordering
};

// The extents of the corners along u = c.x - s.y and v = s.x + c.y.
void extents(const PlaneCorner* corners, int count, float c, float s, float& du, float& dv) {
  float uLow = std::numeric_limits<float>::max(), vLow = uLow;
  float uHigh = std::numeric_limits<float>::lowest(), vHigh = uHigh;
  for (int k = 0; k < count; ++k) {
    const float u = c * corners[k].x - s * corners[k].y;
    const float v = s * corners[k].x + c * corners[k].y;
    uLow = std::min(uLow, u);
    uHigh = std::max(uHigh, u);
    vLow = std::min(vLow, v);
    vHigh = std::max(vHigh, v);
  }
  du = uHigh - uLow;
  dv = vHigh - vLow;
}


double squaredLength(float dx, float dy) { return static_cast<double>(dx) * dx + static_cast<double>(dy) * dy; }

// The extents of the corners at each of the 18 turns of the rectangle search, the turns
// side by side so that they are computed together.
struct RectangleExtents {
  std::array<float, RectangleTurns> du, dv;
};

// Widens the extents along u = c.x - s.y and v = s.x + c.y at each turn by the corner (x, y).
template <size_t Turns>
inline void widenExtents(const std::array<float, Turns>& cosine, const std::array<float, Turns>& sine, float x, float y,
                         std::array<float, Turns>& uLow, std::array<float, Turns>& uHigh,
                         std::array<float, Turns>& vLow, std::array<float, Turns>& vHigh) {
  for (size_t t = 0; t < Turns; ++t) {
    const float u = cosine[t] * x - sine[t] * y;
    const float v = sine[t] * x + cosine[t] * y;
    uLow[t] = u < uLow[t] ? u : uLow[t];
    uHigh[t] = uHigh[t] < u ? u : uHigh[t];
    vLow[t] = v < vLow[t] ? v : vLow[t];
    vHigh[t] = vHigh[t] < v ? v : vHigh[t];
  }
}

RectangleExtents stepExtents(const PlaneCorner* corners, int count) {
  const RectangleOrientations& o = rectangleOrientations();
  std::array<float, RectangleTurns> uLow, uHigh, vLow, vHigh;
  uLow.fill(std::numeric_limits<float>::max());
  vLow.fill(std::numeric_limits<float>::max());
  uHigh.fill(std::numeric_limits<float>::lowest());
  vHigh.fill(std::numeric_limits<float>::lowest());
  for (int k = 0; k < count; ++k) widenExtents(o.cosine, o.sine, corners[k].x, corners[k].y, uLow, uHigh, vLow, vHigh);
  RectangleExtents e;
  for (size_t t = 0; t < RectangleTurns; ++t) {
    e.du[t] = uHigh[t] - uLow[t];
    e.dv[t] = vHigh[t] - vLow[t];
  }
  return e;
}

// The turn of the plane normal onto the third axis: x' = c0 cosA + c1 cosA1 and
// y' = (c0 cosA2 + c1 cosA) cosB + c2 cosB1, with A = atan(n0 / n1), B = atan(n1 / (cos A n2))
// and the quarter turn of 1.5708.
struct PlaneTurn {
  double cosA = 0, cosA1 = 0, cosA2 = 0, cosB = 0, cosB1 = 0;
};

// The turn as the correction has always computed it, by trigonometry.
PlaneTurn trigonometricTurn(const float n[3]) {
  const double a = std::atan(static_cast<double>(n[0]) / static_cast<double>(n[1]));
  const double b = std::atan(static_cast<double>(n[1]) / (std::cos(a) * static_cast<double>(n[2])));
  return {std::cos(a), std::cos(a + QuarterTurn), std::cos(QuarterTurn - a), std::cos(b), std::cos(b + QuarterTurn)};
}

void turnIntoPlane(const PlaneTurn& turn, const Point3* corners, int count, PlaneCorner* plane) {
  for (int k = 0; k < count; ++k) {
    const Point3& c = corners[k];
    const double t = c[0] * turn.cosA2 + c[1] * turn.cosA;
    plane[k].x = static_cast<float>(c[0] * turn.cosA + c[1] * turn.cosA1);
    plane[k].y = static_cast<float>(t * turn.cosB + c[2] * turn.cosB1);
  }
}

// The same turn from square roots: for A = atan(a / b), cos A = |b| / sqrt(a^2 + b^2) and
// sin A = sign(b) a / sqrt(a^2 + b^2), and the quarter turn by the sum formulas. That takes
// one division less in a row than going through the quotient (which the trigonometric way
// rounds, by half a unit in the last place: a part of the slack below). Each coefficient
// differs from the trigonometric one by at most boundA (the A terms) or boundB (the B
// terms): the errors of atan and cos (taken as 2 units in the last place, twice what the
// library promises), of the roundings here, and for B what an error in cos A does to atan.
struct BoundedTurn {
  PlaneTurn turn;
  double boundA = 0, boundB = 0;
};

BoundedTurn algebraicTurn(const float n[3]) {
  static const double cosQuarter = std::cos(QuarterTurn), sinQuarter = std::sin(QuarterTurn);
  constexpr double Unit = 1e-15;  // some 4.5 units in the last place of numbers up to 1
  BoundedTurn b;
  PlaneTurn& r = b.turn;
  const double n0 = n[0], n1 = n[1], n2 = n[2];
  const double h = std::sqrt(n0 * n0 + n1 * n1);
  const double cosA = std::fabs(n1) / h, sinA = std::copysign(1.0, n1) * n0 / h;
  r.cosA = cosA;
  r.cosA1 = cosA * cosQuarter - sinA * sinQuarter;
  r.cosA2 = cosQuarter * cosA + sinQuarter * sinA;
  b.boundA = 4 * Unit;
  // B = atan(n1 / g), g = cos A n2.
  const double g = cosA * n2;
  const double q = g * g + n1 * n1, root = std::sqrt(q);
  const double cosB = std::fabs(g) / root, sinB = std::copysign(1.0, g) * n1 / root;
  r.cosB = cosB;
  r.cosB1 = cosB * cosQuarter - sinB * sinQuarter;
  const double relativeU = b.boundA / cosA + 2 * Unit;  // how far n1 / g may lie from the trigonometric quotient
  // |u| / (1 + u^2) for u = n1 / g: how much an error in u moves atan u.
  b.boundB = 1.01 * std::fabs(n1 * g) / q * relativeU + 6 * Unit;
  return b;
}


// The corners turned by the algebraic turn, where that certainly gives the single-precision
// coordinates the trigonometric one gives; false (and the corners left to be turned the
// trigonometric way) where a coordinate lies too near the rounding between two floats.
bool turnIntoPlaneBounded(const BoundedTurn& b, const Point3* corners, int count, PlaneCorner* plane) {
  constexpr double Rounding = 2e-15;  // the roundings of the products and sums, relative
  const PlaneTurn& turn = b.turn;
  for (int k = 0; k < count; ++k) {
    const Point3& c = corners[k];
    const double x = c[0] * turn.cosA + c[1] * turn.cosA1;
    const double t = c[0] * turn.cosA2 + c[1] * turn.cosA;
    const double y = t * turn.cosB + c[2] * turn.cosB1;
    const double size01 = std::fabs(c[0]) + std::fabs(c[1]);
    const double boundX = 2 * size01 * (b.boundA + Rounding);
    const double boundY = 2 * (boundX + (std::fabs(t) + std::fabs(c[2])) * (b.boundB + Rounding));
    if (!roundsAlike(x, boundX) || !roundsAlike(y, boundY)) return false;
    plane[k].x = static_cast<float>(x);
    plane[k].y = static_cast<float>(y);
  }
  return true;
}

// Orders the corners by ascending angle about (cx, cy), as single-precision atan2 plus pi
// has always ordered them: neighbours swap only when strictly out of order.
void orderAroundByAngles(PlaneCorner* plane, int count, float cx, float cy) {
  for (int k = 0; k < count; ++k) {
    PlaneCorner& q = plane[k];
    q.angle = static_cast<float>(std::atan2(q.y - cy, q.x - cx) + HalfTurn);
  }
  for (int k = 1; k < count; ++k)
    for (int j = k; j > 0 && plane[j].angle < plane[j - 1].angle; --j) std::swap(plane[j], plane[j - 1]);
}

// The same order from the signs of cross products, which products of floats in double
// precision give exactly, where it is certainly the order of the angles: no corner at the
// centre or near the ray of angle pi (where atan2 turns from pi to -pi), and no two corners
// within 1e-5 radians of each other as seen from the centre, a hundred times what the
// errors of atan2 and of the single-precision angles can amount to. False otherwise, the
// corners left as they were.
bool orderAroundByCrossProducts(PlaneCorner* plane, int count, float cx, float cy) {
  constexpr double Apart = 1e-10;  // (1e-5 radians) squared
  std::array<float, MaxCorners> dx{}, dy{};
  for (int k = 0; k < count; ++k) {
    dx[static_cast<size_t>(k)] = plane[k].x - cx;
    dy[static_cast<size_t>(k)] = plane[k].y - cy;
    const double x = dx[static_cast<size_t>(k)], y = dy[static_cast<size_t>(k)];
    if (x * x + y * y == 0) return false;
    if (x < 0 && y * y <= Apart * x * x) return false;
  }
  // Angles from -pi (exclusive) to pi: the lower half turn (y < 0) first, then counter-
  // clockwise within a half turn. Each corner's place is the number of corners before it.
  std::array<int, MaxCorners> place{};
  for (int k = 0; k < count; ++k)
    for (int j = k + 1; j < count; ++j) {
      const double xk = dx[static_cast<size_t>(k)], yk = dy[static_cast<size_t>(k)];
      const double xj = dx[static_cast<size_t>(j)], yj = dy[static_cast<size_t>(j)];
      const double cross = xk * yj - yk * xj, dot = xk * xj + yk * yj;
      if (dot > 0 && cross * cross <= Apart * (xk * xk + yk * yk) * (xj * xj + yj * yj)) return false;
      const bool lowerK = yk < 0, lowerJ = yj < 0;
      const bool kFirst = lowerK != lowerJ ? lowerK : cross > 0;
      ++place[static_cast<size_t>(kFirst ? j : k)];
    }
  std::array<PlaneCorner, MaxCorners> sorted{};
  for (int k = 0; k < count; ++k) sorted[static_cast<size_t>(place[static_cast<size_t>(k)])] = plane[k];
  std::copy(sorted.begin(), sorted.begin() + count, plane);
  return true;
}

// Orders the corners around their centre, by the signs of cross products where they
// certainly give the angles' order, else by the angles.
void orderAround(PlaneCorner* plane, int count, SectionArithmetic arithmetic) {
  float cx = 0, cy = 0;
  for (int k = 0; k < count; ++k) {
    cx += plane[k].x;
    cy += plane[k].y;
  }
  cx /= static_cast<float>(count);
  cy /= static_cast<float>(count);
  if (arithmetic == SectionArithmetic::Trigonometric || !orderAroundByCrossProducts(plane, count, cx, cy))
    orderAroundByAngles(plane, count, cx, cy);
}

// The area, maximum length and bounding rectangle of the corners turned into the plane
// (in their order around the section where the cut needs that).
void measureTurnedCorners(const PlaneCorner* plane, int count, const BlockCut& cut, SectionMeasures& m) {
  if (cut.areaAndMaximumLength) {
    double farthest = 0;  // the largest squared distance between two corners
    for (int k = 0; k < count; ++k) {
      const PlaneCorner& q = plane[k];
      const PlaneCorner& next = plane[(k + 1) % count];
      m.area += (q.x - next.x) / 2 * (q.y + next.y);
      for (int j = k + 1; j < count; ++j) {
        const PlaneCorner& other = plane[j];
        farthest = std::max(farthest, squaredLength(q.x - other.x, q.y - other.y));
      }
    }
    // hypotf(dx, dy) is the single-precision rounding of this square root (and rounding
    // keeps the order), so the largest of the distances is the root of the largest square.
    m.maximumLength = static_cast<float>(std::sqrt(farthest));
  }

  float bestArea = 0, bestU = 0, bestV = 0;
  bool found = false;
  auto keepSmallest = [&](float du, float dv) {
    if (!found || du * dv < bestArea) {
      found = true;
      bestArea = du * dv;
      bestU = du;
      bestV = dv;
    }
  };
  if (cut.rectangle == RectangleSearch::Exact) {
    // Turned so that the edge from corner k to the next lies along u.
    for (int k = 0; k < count; ++k) {
      const PlaneCorner& q = plane[k];
      const PlaneCorner& next = plane[(k + 1) % count];
      const float ex = next.x - q.x, ey = next.y - q.y, edge = std::hypot(ex, ey);
      if (!(edge > 0)) continue;
      float du = 0, dv = 0;
      extents(plane, count, ex / edge, -ey / edge, du, dv);
      keepSmallest(du, dv);
    }
  } else {
    // The first turn of the smallest area, as the turns were always tried in order.
    const RectangleExtents e = stepExtents(plane, count);
    std::array<float, RectangleTurns> area;
    for (size_t t = 0; t < RectangleTurns; ++t) area[t] = e.du[t] * e.dv[t];
    size_t smallest = 0;
    for (size_t t = 1; t < RectangleTurns; ++t) smallest = area[t] < area[smallest] ? t : smallest;
    keepSmallest(e.du[smallest], e.dv[smallest]);
  }
  m.length = std::max(bestU, bestV);
  m.width = std::min(bestU, bestV);
}

// The fast rectangle search: the corners' coordinates side by side, and the 18 turns padded
// to 20 so that the compiler computes them four or eight at a time with no loop left over.
// The products, sums and comparisons are those of stepExtents, so are the floats.
constexpr size_t PaddedTurns = 20;

struct PaddedOrientations {
  alignas(32) std::array<float, PaddedTurns> cosine{}, sine{};
};

const PaddedOrientations& paddedOrientations() {
  static const PaddedOrientations table = [] {
    PaddedOrientations t;
    const RectangleOrientations& o = rectangleOrientations();
    for (size_t k = 0; k < PaddedTurns; ++k) {
      t.cosine[k] = o.cosine[std::min(k, size_t{RectangleTurns - 1})];
      t.sine[k] = o.sine[std::min(k, size_t{RectangleTurns - 1})];
    }
    return t;
  }();
  return table;
}

// On x86-64 GCC also builds the fast cut for processors with AVX2 (the rectangle search then
// takes eight turns at a time), and picks one of the two when the program starts. Neither
// contracts products and sums into fused multiply-adds (AVX2 has none, and the file is
// compiled without contraction), so both give the same floats.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define GRANOSTEREO_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define GRANOSTEREO_WIDE_VECTORS
#endif

// The first of the 18 turns with the smallest rectangle about the six corners, its sides
// as du, dv.
GRANOSTEREO_WIDE_VECTORS void smallestStepRectangle(const float* xs, const float* ys, float& du, float& dv) {
  const PaddedOrientations& o = paddedOrientations();
  alignas(32) std::array<float, PaddedTurns> uLow, uHigh, vLow, vHigh;
  for (size_t t = 0; t < PaddedTurns; ++t) {
    uLow[t] = uHigh[t] = o.cosine[t] * xs[0] - o.sine[t] * ys[0];
    vLow[t] = vHigh[t] = o.sine[t] * xs[0] + o.cosine[t] * ys[0];
  }
  for (size_t k = 1; k < MaxCorners; ++k) widenExtents(o.cosine, o.sine, xs[k], ys[k], uLow, uHigh, vLow, vHigh);
  alignas(32) std::array<float, PaddedTurns> us, vs, area;
  for (size_t t = 0; t < PaddedTurns; ++t) {
    us[t] = uHigh[t] - uLow[t];
    vs[t] = vHigh[t] - vLow[t];
    area[t] = us[t] * vs[t];
  }
  // The smallest area four turns at a time (the padding repeats the last turn), then the
  // first turn that has it. The areas are numbers, so this is the first turn of the
  // smallest area, as the turns one by one give it.
  std::array<float, 4> least{area[0], area[1], area[2], area[3]};
  for (size_t t = 4; t < PaddedTurns; t += 4)
    for (size_t j = 0; j < 4; ++j) least[j] = area[t + j] < least[j] ? area[t + j] : least[j];
  const float smallestArea = std::min(std::min(least[0], least[1]), std::min(least[2], least[3]));
  unsigned smallestTurns = 0;  // bit t: turn t has the smallest area
  for (size_t t = 0; t < RectangleTurns; ++t) smallestTurns |= static_cast<unsigned>(area[t] == smallestArea) << t;
  const auto smallest = static_cast<size_t>(std::countr_zero(smallestTurns));
  du = us[smallest];
  dv = vs[smallest];
}

// Corners side by side, by axis, the places after the last taken by the first again: the
// same corner twice changes no extent.
constexpr size_t CornerLanes = 8;
struct SideBySideCorners {
  alignas(32) std::array<std::array<double, CornerLanes>, 3> c;  // every place is written
};

// The corners turned into the plane by the algebraic turn, side by side, and whether that
// certainly gives the trigonometric turn's floats, as turnIntoPlaneBounded decides it.
GRANOSTEREO_WIDE_VECTORS bool turnSideBySide(const BoundedTurn& b, const SideBySideCorners& corners, float* xs,
                                             float* ys) {
  constexpr double Rounding = 2e-15;
  const PlaneTurn& turn = b.turn;
  const double reachA = b.boundA + Rounding, reachB = b.boundB + Rounding;
  alignas(32) std::array<double, CornerLanes> x, y, boundX, boundY;
  for (size_t k = 0; k < CornerLanes; ++k) {
    const double c0 = corners.c[0][k], c1 = corners.c[1][k], c2 = corners.c[2][k];
    x[k] = c0 * turn.cosA + c1 * turn.cosA1;
    const double t = c0 * turn.cosA2 + c1 * turn.cosA;
    y[k] = t * turn.cosB + c2 * turn.cosB1;
    boundX[k] = 2 * (std::fabs(c0) + std::fabs(c1)) * reachA;
    boundY[k] = 2 * (boundX[k] + (std::fabs(t) + std::fabs(c2)) * reachB);
  }
  int alike = 1;
  for (size_t k = 0; k < CornerLanes; ++k)
    alike &= static_cast<int>(roundsAlike(x[k], boundX[k])) & static_cast<int>(roundsAlike(y[k], boundY[k]));
  for (size_t k = 0; k < CornerLanes; ++k) {
    xs[k] = static_cast<float>(x[k]);
    ys[k] = static_cast<float>(y[k]);
  }
  return alike != 0;
}

// The block's cut the fast way: the same floats as the cut below, with less work. Length
// and width alone need neither the corners' order nor their angles. The plane's meetings
// with the four edges along each axis are computed side by side (a plane beyond the
// caliper has been sent away before). Unsure where the algebraic turn might round
// otherwise than the trigonometric one, or where the plane meets more edges than a section
// has corners (through a corner of the block): the cut below then decides.
enum class FastCut { Missed, Measured, Unsure };

// The edges along each axis, in the order of their meetings side by side, as indices into
// EDGES, and the signs of their two fixed coordinates (the lower axis first).
struct EdgesAlong {
  std::array<int, 4> edge;
  std::array<float, 4> firstSign, secondSign;
};
constexpr std::array<EdgesAlong, 3> EdgesAlongAxes = {{
    {{2, 3, 6, 7}, {1, 1, -1, -1}, {1, -1, 1, -1}},    // along x: y and z fixed
    {{8, 9, 10, 11}, {-1, -1, 1, 1}, {1, -1, 1, -1}},  // along y: x and z fixed
    {{0, 1, 4, 5}, {-1, 1, -1, 1}, {1, 1, -1, -1}},    // along z: x and y fixed
}};

constexpr bool edgesAlongAxesMatchTheEdges() {
  for (int axis = 0; axis < 3; ++axis) {
    const int first = axis == 0 ? 1 : 0, second = axis == 2 ? 1 : 2;
    for (size_t j = 0; j < 4; ++j) {
      const int* e = EDGES[EdgesAlongAxes[static_cast<size_t>(axis)].edge[j]];
      if (e[axis] != 0 || e[first] != EdgesAlongAxes[static_cast<size_t>(axis)].firstSign[j] ||
          e[second] != EdgesAlongAxes[static_cast<size_t>(axis)].secondSign[j])
        return false;
    }
  }
  return true;
}
static_assert(edgesAlongAxesMatchTheEdges());

GRANOSTEREO_WIDE_VECTORS FastCut fastSection(float S, float I, float L, const float n[3], float caliper, float d,
                                             const BlockCut& cut, SectionMeasures& m) {
  const float p = d / 2;
  const float half[3] = {L / 2, I / 2, S / 2};

  // The cut below computes (p - n_first * (+-h_first) - n_second * (+-h_second)) / n_free;
  // a sign turned over is exact, so these are its floats.
  const float term[3] = {n[0] * half[0], n[1] * half[1], n[2] * half[2]};
  // By edge: where the plane meets it, and whether that lies within the block.
  std::array<float, 12> along{};
  std::array<int, 12> inside{};
  for (int axis = 0; axis < 3; ++axis) {
    const EdgesAlong& edges = EdgesAlongAxes[static_cast<size_t>(axis)];
    const float first = term[axis == 0 ? 1 : 0], second = term[axis == 2 ? 1 : 2];
    std::array<float, 4> meets{};
    for (size_t j = 0; j < 4; ++j) meets[j] = (p - edges.firstSign[j] * first - edges.secondSign[j] * second) / n[axis];
    for (size_t j = 0; j < 4; ++j) {
      const auto e = static_cast<size_t>(edges.edge[j]);
      along[e] = meets[j];
      inside[e] = static_cast<int>(-half[axis] < meets[j]) & static_cast<int>(meets[j] < half[axis]);
    }
  }
  int count = 0;
  for (const int meets : inside) count += meets;
  if (count < 3) return FastCut::Missed;
  if (count > MaxCorners) return FastCut::Unsure;
  m.caliper = caliper;

  // The corners in edge order, as the cut below collects them, written without branches:
  // an edge met outside the block writes into the last place, and every place after the
  // last corner then takes the first corner again.
  SideBySideCorners corners;
  size_t place = 0;
  for (size_t e = 0; e < 12; ++e) {
    const size_t to = inside[e] != 0 ? place : CornerLanes - 1;
    for (size_t axis = 0; axis < 3; ++axis) corners.c[axis][to] = EdgeSigns[e][axis] * half[axis];
    corners.c[static_cast<size_t>(Edges[e].free)][to] = along[e];
    place += static_cast<size_t>(inside[e]);
  }
  for (auto& axis : corners.c)
    for (size_t k = 0; k < CornerLanes; ++k) axis[k] = k < static_cast<size_t>(count) ? axis[k] : axis[0];
  alignas(32) std::array<float, CornerLanes> xs{}, ys{};
  const bool alike = turnSideBySide(algebraicTurn(n), corners, xs.data(), ys.data());
  if (!alike) return FastCut::Unsure;
  if (cut.areaAndMaximumLength || cut.rectangle == RectangleSearch::Exact) {
    std::array<PlaneCorner, MaxCorners> plane{};
    for (size_t k = 0; k < static_cast<size_t>(count); ++k) plane[k] = {xs[k], ys[k], 0};
    orderAround(plane.data(), count, SectionArithmetic::Algebraic);
    measureTurnedCorners(plane.data(), count, cut, m);
    return FastCut::Measured;
  }
  float du = 0, dv = 0;
  smallestStepRectangle(xs.data(), ys.data(), du, dv);
  m.length = std::max(du, dv);
  m.width = std::min(du, dv);
  return FastCut::Measured;
}

}  // namespace

BlockDirection::BlockDirection(float S, float I, float L, float x, float y, float z) : S_(S), I_(I), L_(L) {
  const float length = std::sqrt(x * x + y * y + z * z);
  hasLength_ = length > 0;
  if (!hasLength_) return;  // no direction, no plane
  float* n = n_;
  n[0] = x / length;
  n[1] = y / length;
  n[2] = z / length;
  for (float& component : n_)
    if (component == 0) component = ZeroComponent;
  norm_ = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // The spread of n.c over the 8 block corners.
  spread_ = std::fabs(n[0]) * L + std::fabs(n[1]) * I + std::fabs(n[2]) * S;
  caliper_ = spread_ / norm_;
}

bool BlockDirection::beyond(float d) const { return !hasLength_ || d > spread_ * 1.00001f; }

SectionMeasures sectionOfBlock(float S, float I, float L, float x, float y, float z, float d, const BlockCut& cut) {
  return BlockDirection(S, I, L, x, y, z).cut(d, cut);
}

SectionMeasures BlockDirection::cut(float d, const BlockCut& cut) const {
  const SectionArithmetic arithmetic = cut.arithmetic;
  SectionMeasures m;
  if (!hasLength_) return m;
  const float S = S_, I = I_, L = L_;
  const float* n = n_;
  if (arithmetic == SectionArithmetic::Algebraic) {
    if (beyond(d)) return m;
    SectionMeasures fast;
    if (fastSection(S, I, L, n, caliper_, d, cut, fast) != FastCut::Unsure) return fast;
  }
  const float p = d / 2;
  const float half[3] = {L / 2, I / 2, S / 2};

  // The plane meets edge e where n.c = p: from p, minus the fixed coordinates' terms in
  // the order of the axes, over the free axis's component.
  // All twelve edges side by side, then the corners that lie on them kept in edge order.
  std::array<float, 12> fixed1, fixed2, along;
  for (size_t e = 0; e < 12; ++e) {
    const Edge& edge = Edges[e];
    fixed1[e] = edge.firstSign * half[edge.first];
    fixed2[e] = edge.secondSign * half[edge.second];
  }
  for (size_t e = 0; e < 12; ++e) {
    const Edge& edge = Edges[e];
    along[e] = (p - n[edge.first] * fixed1[e] - n[edge.second] * fixed2[e]) / n[edge.free];
  }
  std::array<Point3, MaxCorners + 1> corners{};
  int count = 0;
  for (size_t e = 0; e < 12; ++e) {
    const Edge& edge = Edges[e];
    Point3& corner = corners[static_cast<size_t>(count)];
    corner[static_cast<size_t>(edge.first)] = fixed1[e];
    corner[static_cast<size_t>(edge.second)] = fixed2[e];
    corner[static_cast<size_t>(edge.free)] = along[e];
    count += -half[edge.free] < along[e] && along[e] < half[edge.free] && count < MaxCorners;
  }
  if (count < 3) return m;

  m.caliper = caliper_;

  // Turn the plane normal onto the third axis; the first two are the in-plane coordinates.
  std::array<PlaneCorner, MaxCorners> plane{};
  if (arithmetic == SectionArithmetic::Trigonometric ||
      !turnIntoPlaneBounded(algebraicTurn(n), corners.data(), count, plane.data()))
    turnIntoPlane(trigonometricTurn(n), corners.data(), count, plane.data());
  if (cut.areaAndMaximumLength || cut.rectangle == RectangleSearch::Exact) orderAround(plane.data(), count, arithmetic);
  measureTurnedCorners(plane.data(), count, cut, m);
  return m;
}

}  // namespace core

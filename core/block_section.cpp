#include "core/section_geometry.hpp"

#include <algorithm>
#include <array>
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
constexpr double Pi = 3.141592653589793;
constexpr int RectangleTurns = 18;  // 0 to 85 degrees in steps of 5

struct RectangleOrientations {
  std::array<float, RectangleTurns> cosine{};
  std::array<float, RectangleTurns> sine{};
};

const RectangleOrientations& rectangleOrientations() {
  static const RectangleOrientations table = [] {
    RectangleOrientations t;
    for (size_t k = 0; k < RectangleTurns; ++k) {
      t.cosine[k] = static_cast<float>(std::cos(static_cast<double>(k) * Pi / 36));
      t.sine[k] = static_cast<float>(std::sin(static_cast<double>(k) * Pi / 36));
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

RectangleExtents stepExtents(const PlaneCorner* corners, int count) {
  const RectangleOrientations& o = rectangleOrientations();
  std::array<float, RectangleTurns> uLow, uHigh, vLow, vHigh;
  uLow.fill(std::numeric_limits<float>::max());
  vLow.fill(std::numeric_limits<float>::max());
  uHigh.fill(std::numeric_limits<float>::lowest());
  vHigh.fill(std::numeric_limits<float>::lowest());
  for (int k = 0; k < count; ++k) {
    const float x = corners[k].x, y = corners[k].y;
    for (size_t t = 0; t < RectangleTurns; ++t) {
      const float u = o.cosine[t] * x - o.sine[t] * y;
      const float v = o.sine[t] * x + o.cosine[t] * y;
      uLow[t] = u < uLow[t] ? u : uLow[t];
      uHigh[t] = uHigh[t] < u ? u : uHigh[t];
      vLow[t] = v < vLow[t] ? v : vLow[t];
      vHigh[t] = vHigh[t] < v ? v : vHigh[t];
    }
  }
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

// The same turn from square roots: cos(atan t) = 1 / sqrt(1 + t^2), sin(atan t) =
// t / sqrt(1 + t^2), and the quarter turn by the sum formulas. Each coefficient differs
// from the trigonometric one by at most boundA (the A terms) or boundB (the B terms): the
// errors of atan and cos (taken as 2 units in the last place, twice what the library
// promises), of the roundings here, and for B what an error in cos A does to atan.
struct BoundedTurn {
  PlaneTurn turn;
  double boundA = 0, boundB = 0;
};

BoundedTurn algebraicTurn(const float n[3]) {
  static const double cosQuarter = std::cos(QuarterTurn), sinQuarter = std::sin(QuarterTurn);
  constexpr double Unit = 1e-15;  // some 4.5 units in the last place of numbers up to 1
  BoundedTurn b;
  PlaneTurn& r = b.turn;
  const double t = static_cast<double>(n[0]) / static_cast<double>(n[1]);
  const double w = std::sqrt(1 + t * t);
  const double cosA = 1 / w, sinA = t / w;
  r.cosA = cosA;
  r.cosA1 = cosA * cosQuarter - sinA * sinQuarter;
  r.cosA2 = cosQuarter * cosA + sinQuarter * sinA;
  b.boundA = 4 * Unit;
  const double u = static_cast<double>(n[1]) / (cosA * static_cast<double>(n[2]));
  const double v = std::sqrt(1 + u * u);
  const double cosB = 1 / v, sinB = u / v;
  r.cosB = cosB;
  r.cosB1 = cosB * cosQuarter - sinB * sinQuarter;
  const double relativeU = b.boundA / cosA + 2 * Unit;  // how far u may lie from the trigonometric u
  b.boundB = 1.01 * std::fabs(u) / (1 + u * u) * relativeU + 6 * Unit;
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
    q.angle = static_cast<float>(std::atan2(q.y - cy, q.x - cx) + Pi);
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

}  // namespace

SectionMeasures sectionOfBlock(float S, float I, float L, float x, float y, float z, float d, const BlockCut& cut) {
  const SectionArithmetic arithmetic = cut.arithmetic;
  SectionMeasures m;
  const float length = std::sqrt(x * x + y * y + z * z);
  if (!(length > 0)) return m;  // no direction, no plane
  float n[3] = {x / length, y / length, z / length};
  for (float& component : n)
    if (component == 0) component = ZeroComponent;
  const float norm = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  const float p = d / 2;
  const float half[3] = {L / 2, I / 2, S / 2};

  // The plane meets edge e where n.c = p: from p, minus the fixed coordinates' terms in
  // the order of the axes, over the free axis's component.
  // All twelve edges side by side, then the corners that lie on them kept in edge order.
  static constexpr std::array<Edge, 12> Edges = edgeTable();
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

  // The spread of n.c over the 8 block corners.
  m.caliper = (std::fabs(n[0]) * L + std::fabs(n[1]) * I + std::fabs(n[2]) * S) / norm;

  // Turn the plane normal onto the third axis; the first two are the in-plane coordinates.
  std::array<PlaneCorner, MaxCorners> plane{};
  if (arithmetic == SectionArithmetic::Trigonometric ||
      !turnIntoPlaneBounded(algebraicTurn(n), corners.data(), count, plane.data()))
    turnIntoPlane(trigonometricTurn(n), corners.data(), count, plane.data());
  const bool ordered = cut.areaAndMaximumLength || cut.rectangle == RectangleSearch::Exact;
  if (ordered) {
    float cx = 0, cy = 0;
    for (int k = 0; k < count; ++k) {
      cx += plane[static_cast<size_t>(k)].x;
      cy += plane[static_cast<size_t>(k)].y;
    }
    cx /= static_cast<float>(count);
    cy /= static_cast<float>(count);
    if (arithmetic == SectionArithmetic::Trigonometric || !orderAroundByCrossProducts(plane.data(), count, cx, cy))
      orderAroundByAngles(plane.data(), count, cx, cy);
  }
  if (cut.areaAndMaximumLength) {
    double farthest = 0;  // the largest squared distance between two corners
    for (int k = 0; k < count; ++k) {
      const PlaneCorner& q = plane[static_cast<size_t>(k)];
      const PlaneCorner& next = plane[static_cast<size_t>((k + 1) % count)];
      m.area += (q.x - next.x) / 2 * (q.y + next.y);
      for (int j = k + 1; j < count; ++j) {
        const PlaneCorner& other = plane[static_cast<size_t>(j)];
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
      const PlaneCorner& q = plane[static_cast<size_t>(k)];
      const PlaneCorner& next = plane[static_cast<size_t>((k + 1) % count)];
      const float ex = next.x - q.x, ey = next.y - q.y, edge = std::hypot(ex, ey);
      if (!(edge > 0)) continue;
      float du = 0, dv = 0;
      extents(plane.data(), count, ex / edge, -ey / edge, du, dv);
      keepSmallest(du, dv);
    }
  } else {
    // The first turn of the smallest area, as the turns were always tried in order.
    const RectangleExtents e = stepExtents(plane.data(), count);
    std::array<float, RectangleTurns> area;
    for (size_t t = 0; t < RectangleTurns; ++t) area[t] = e.du[t] * e.dv[t];
    size_t smallest = 0;
    for (size_t t = 1; t < RectangleTurns; ++t) smallest = area[t] < area[smallest] ? t : smallest;
    keepSmallest(e.du[smallest], e.dv[smallest]);
  }
  m.length = std::max(bestU, bestV);
  m.width = std::min(bestU, bestV);
  return m;
}

}  // namespace core

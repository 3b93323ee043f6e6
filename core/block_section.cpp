#include "core/section_geometry.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "core/block_cut_parts.hpp"
#include "core/float_rounding.hpp"

namespace core {

namespace blockcut {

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

const QuarterTurnRatios& quarterTurnRatios() {
  static const QuarterTurnRatios ratios{std::cos(QuarterTurn), std::sin(QuarterTurn)};
  return ratios;
}

}  // namespace blockcut

namespace {

using namespace blockcut;

// The seventh place of a section's corners takes the candidate being tested.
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



// The corners turned by the algebraic turn, where that certainly gives the single-precision
// coordinates the trigonometric one gives; false (and the corners left to be turned the
// trigonometric way) where a coordinate lies too near the rounding between two floats.
bool turnIntoPlaneBounded(const BoundedTurn& b, const Point3* corners, int count, PlaneCorner* plane) {
  for (int k = 0; k < count; ++k) {
    const Point3& c = corners[k];
    const auto [x, y, boundX, boundY] = turnCorner<double>(b, c[0], c[1], c[2]);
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
  alignas(32) std::array<double, CornerLanes> x, y, boundX, boundY;
  for (size_t k = 0; k < CornerLanes; ++k) {
    const TurnedCornerOf<double> turned = turnCorner<double>(b, corners.c[0][k], corners.c[1][k], corners.c[2][k]);
    x[k] = turned.x;
    y[k] = turned.y;
    boundX[k] = turned.boundX;
    boundY[k] = turned.boundY;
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
    const float first = term[firstFixedAxis(axis)], second = term[secondFixedAxis(axis)];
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
  const bool alike = turnSideBySide(algebraicTurn<double>(n[0], n[1], n[2], quarterTurnRatios()), corners, xs.data(), ys.data());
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
      !turnIntoPlaneBounded(algebraicTurn<double>(n[0], n[1], n[2], quarterTurnRatios()), corners.data(), count, plane.data()))
    turnIntoPlane(trigonometricTurn(n), corners.data(), count, plane.data());
  if (cut.areaAndMaximumLength || cut.rectangle == RectangleSearch::Exact) orderAround(plane.data(), count, arithmetic);
  measureTurnedCorners(plane.data(), count, cut, m);
  return m;
}

}  // namespace core

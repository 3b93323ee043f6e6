#pragma once
// The parts of the block's cut that a plane cut on its own and planes cut side by side
// share: the block's edges, the turns of the rectangle search and the algebraic turn into
// the plane with its error bounds. Both must compute the very same floats.
#include <array>
#include <cmath>
#include <cstddef>

#include "core/plane_lanes.hpp"

namespace core::blockcut {

// A direction component of exactly 0 becomes 1e-7 as single precision stores it, so
// that the plane's intersections with the block edges never divide by zero.
inline constexpr float ZeroComponent = 1.0000000116860974e-07f;
// The quarter turn of the rotation into the plane, 1.5708 rather than pi/2.
inline constexpr double QuarterTurn = 1.5708;
inline constexpr double HalfTurn = 3.141592653589793;  // pi
inline constexpr int RectangleTurns = 18;              // 0 to 85 degrees in steps of 5
// A plane section of a block has at most 6 corners.
inline constexpr int MaxCorners = 6;

struct RectangleOrientations {
  std::array<float, RectangleTurns> cosine{};
  std::array<float, RectangleTurns> sine{};
};
const RectangleOrientations& rectangleOrientations();

// The 12 block edges in the order their corners are collected: the signs of the two
// fixed coordinates (x, y, z), 0 marking the free one.
inline constexpr int EDGES[12][3] = {{-1, 1, 0}, {1, 1, 0},   {0, 1, 1},  {0, 1, -1},  {-1, -1, 0}, {1, -1, 0},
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
inline constexpr std::array<Edge, 12> Edges = edgeTable();

// The signs of EDGES as floats, 0 for the free axis.
constexpr std::array<std::array<float, 3>, 12> edgeSigns() {
  std::array<std::array<float, 3>, 12> signs{};
  for (size_t e = 0; e < 12; ++e)
    for (size_t k = 0; k < 3; ++k) signs[e][k] = static_cast<float>(EDGES[e][k]);
  return signs;
}
inline constexpr std::array<std::array<float, 3>, 12> EdgeSigns = edgeSigns();

// The edges along each axis, in the order of their meetings side by side, as indices into
// EDGES, and the signs of their two fixed coordinates (the lower axis first). A plane
// n.c = p meets them at (p - firstSign n_first h_first - secondSign n_second h_second) / n_axis,
// h the block's half extents.
struct EdgesAlong {
  std::array<int, 4> edge;
  std::array<float, 4> firstSign, secondSign;
};
inline constexpr std::array<EdgesAlong, 3> EdgesAlongAxes = {{
    {{2, 3, 6, 7}, {1, 1, -1, -1}, {1, -1, 1, -1}},    // along x: y and z fixed
    {{8, 9, 10, 11}, {-1, -1, 1, 1}, {1, -1, 1, -1}},  // along y: x and z fixed
    {{0, 1, 4, 5}, {-1, 1, -1, 1}, {1, 1, -1, -1}},    // along z: x and y fixed
}};
constexpr int firstFixedAxis(int axis) { return axis == 0 ? 1 : 0; }
constexpr int secondFixedAxis(int axis) { return axis == 2 ? 1 : 2; }

constexpr bool edgesAlongAxesMatchTheEdges() {
  for (int axis = 0; axis < 3; ++axis) {
    const int first = firstFixedAxis(axis), second = secondFixedAxis(axis);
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

// The turn of the plane normal onto the third axis: x' = c0 cosA + c1 cosA1 and
// y' = (c0 cosA2 + c1 cosA) cosB + c2 cosB1, with A = atan(n0 / n1), B = atan(n1 / (cos A n2))
// and the quarter turn of 1.5708. For a plane, or for lanes of planes (core/plane_lanes.hpp).
template <class Number>
struct PlaneTurnOf {
  Number cosA{}, cosA1{}, cosA2{}, cosB{}, cosB1{};
};
using PlaneTurn = PlaneTurnOf<double>;

// The cosine and sine of the quarter turn.
struct QuarterTurnRatios {
  double cosine, sine;
};
const QuarterTurnRatios& quarterTurnRatios();

// The same turn from square roots: for A = atan(a / b), cos A = |b| / sqrt(a^2 + b^2) and
// sin A = sign(b) a / sqrt(a^2 + b^2), and the quarter turn by the sum formulas. That takes
// one division less in a row than going through the quotient (which the trigonometric way
// rounds, by half a unit in the last place: a part of the slack below). Each coefficient
// differs from the trigonometric one by at most boundA (the A terms) or boundB (the B
// terms): the errors of atan and cos (taken as 2 units in the last place, twice what the
// library promises), of the roundings here, and for B what an error in cos A does to atan.
template <class Number>
struct BoundedTurnOf {
  PlaneTurnOf<Number> turn;
  Number boundA{}, boundB{};
};
using BoundedTurn = BoundedTurnOf<double>;

template <class Number>
[[gnu::always_inline]] inline BoundedTurnOf<Number> algebraicTurn(Number n0, Number n1, Number n2,
                                                                 const QuarterTurnRatios& quarter) {
  using namespace lanes;
  constexpr double Unit = 1e-15;  // some 4.5 units in the last place of numbers up to 1
  BoundedTurnOf<Number> b;
  PlaneTurnOf<Number>& r = b.turn;
  const Number h = root(n0 * n0 + n1 * n1);
  const Number cosA = magnitude(n1) / h, sinA = signedLike(n0, n1) / h;
  r.cosA = cosA;
  r.cosA1 = cosA * quarter.cosine - sinA * quarter.sine;
  r.cosA2 = quarter.cosine * cosA + quarter.sine * sinA;
  b.boundA = Number{} + 4 * Unit;
  // B = atan(n1 / g), g = cos A n2.
  const Number g = cosA * n2;
  const Number q = g * g + n1 * n1, rootQ = root(q);
  const Number cosB = magnitude(g) / rootQ, sinB = signedLike(n1, g) / rootQ;
  r.cosB = cosB;
  r.cosB1 = cosB * quarter.cosine - sinB * quarter.sine;
  const Number relativeU = b.boundA / cosA + 2 * Unit;  // how far n1 / g may lie from the trigonometric quotient
  // |u| / (1 + u^2) for u = n1 / g: how much an error in u moves atan u.
  b.boundB = 1.01 * magnitude(n1 * g) / q * relativeU + 6 * Unit;
  return b;
}

// A corner (c0, c1, c2) of the block turned by the algebraic turn into the plane, and how
// far each of its coordinates may lie from the trigonometric turn's.
template <class Number>
struct TurnedCornerOf {
  Number x, y, boundX, boundY;
};

template <class Number>
[[gnu::always_inline]] inline TurnedCornerOf<Number> turnCorner(const BoundedTurnOf<Number>& b, Number c0, Number c1,
                                                               Number c2) {
  using namespace lanes;
  constexpr double Rounding = 2e-15;  // the roundings of the products and sums, relative
  const PlaneTurnOf<Number>& turn = b.turn;
  TurnedCornerOf<Number> corner;
  corner.x = c0 * turn.cosA + c1 * turn.cosA1;
  const Number t = c0 * turn.cosA2 + c1 * turn.cosA;
  corner.y = t * turn.cosB + c2 * turn.cosB1;
  corner.boundX = 2 * (magnitude(c0) + magnitude(c1)) * (b.boundA + Rounding);
  corner.boundY = 2 * (corner.boundX + (magnitude(t) + magnitude(c2)) * (b.boundB + Rounding));
  return corner;
}

}  // namespace core::blockcut

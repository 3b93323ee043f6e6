// The vectors of eight planes pass only between this file's own functions, so how a
// processor without wide vectors passes them changes nothing outside it.
#pragma GCC diagnostic ignored "-Wpsabi"
#include "core/block_planes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/block_cut_parts.hpp"
#include "core/float_rounding.hpp"
#include "core/library_shims.hpp"
#include "core/section_geometry.hpp"

namespace core {

namespace {

using namespace blockcut;

// The planes cut together, eight lanes of the compiler's vector extension: its arithmetic is
// that of each lane's numbers on their own, with the same roundings, on any processor.
constexpr size_t Lanes = 8;
static_assert(BlockPlanes::Capacity % Lanes == 0);
using Floats = float __attribute__((vector_size(32)));
using Ints = std::int32_t __attribute__((vector_size(32)));
using Doubles = double __attribute__((vector_size(64)));
using Longs = std::int64_t __attribute__((vector_size(64)));

[[gnu::always_inline]] inline Floats load(const float* from) {
  Floats v;
  std::memcpy(&v, from, sizeof v);
  return v;
}
[[gnu::always_inline]] inline void store(Floats v, float* to) { std::memcpy(to, &v, sizeof v); }
[[gnu::always_inline]] inline Doubles wide(Floats v) { return __builtin_convertvector(v, Doubles); }
// The magnitudes as fabs gives them: the bits without the sign.
[[gnu::always_inline]] inline Doubles magnitude(Doubles v) {
  return bitCast<Doubles>(bitCast<Longs>(v) & std::int64_t{0x7fffffffffffffff});
}
[[gnu::always_inline]] inline Floats magnitude(Floats v) { return bitCast<Floats>(bitCast<Ints>(v) & 0x7fffffff); }
// v with the sign of s turned over where s has its sign bit set, as copysign(1, s) v gives it.
[[gnu::always_inline]] inline Doubles signedLike(Doubles v, Doubles s) {
  const Longs signOfS = bitCast<Longs>(s) & static_cast<std::int64_t>(0x8000000000000000u);
  return bitCast<Doubles>(bitCast<Longs>(v) ^ signOfS);
}
// The square roots one lane at a time, which the compiler computes side by side.
template <class Vector>
[[gnu::always_inline]] inline Vector root(Vector v) {
  Vector r;
  for (size_t k = 0; k < Lanes; ++k) r[k] = std::sqrt(v[k]);
  return r;
}

GRANOSTEREO_WIDE_VECTORS void directGroup(float S, float I, float L, size_t from, BlockPlanes& p) {
  const Floats x = load(&p.x[from]), y = load(&p.y[from]), z = load(&p.z[from]);
  const Floats length = root(x * x + y * y + z * z);
  const Ints has = length > 0;
  Floats a = x / length, b = y / length, c = z / length;
  a = a == 0 ? ZeroComponent : a;
  b = b == 0 ? ZeroComponent : b;
  c = c == 0 ? ZeroComponent : c;
  const Floats norm = root(a * a + b * b + c * c);
  const Floats spread = magnitude(a) * L + magnitude(b) * I + magnitude(c) * S;
  // No direction, no plane: the values BlockDirection leaves then.
  const Floats none{};
  store(has ? a : none, &p.n0[from]);
  store(has ? b : none, &p.n1[from]);
  store(has ? c : none, &p.n2[from]);
  store(has ? spread : none, &p.spread[from]);
  store(has ? spread / norm : none, &p.caliper[from]);
  const Ints hasLength = has & 1;
  std::memcpy(&p.hasLength[from], &hasLength, sizeof hasLength);
}

// The cut of eight planes from a place that is a multiple of eight, as the single plane's
// fast cut computes it: where the plane meets the edges, the corners in edge order (the
// places after the last taking the first again), the turn into the plane with its rounding
// check, and the first of the 18 turns with the smallest rectangle. unsure marks the planes
// that cut the block but must be cut one by one: through a corner of the block, or near a
// rounding.
GRANOSTEREO_WIDE_VECTORS void cutGroup(const float half[3], const QuarterTurnRatios& quarter,
                                       const RectangleOrientations& turns, size_t from, BlockPlanes& planes,
                                       int* unsure) {
  const Floats n[3] = {load(&planes.n0[from]), load(&planes.n1[from]), load(&planes.n2[from])};
  const Floats d = load(&planes.d[from]);
  const Floats p = d / 2;
  const Floats term[3] = {n[0] * half[0], n[1] * half[1], n[2] * half[2]};

  // Each edge's point where the plane meets it, and whether that lies within the block.
  std::array<std::array<Floats, 3>, 12> point;
  std::array<Ints, 12> inside;
  for (size_t axis = 0; axis < 3; ++axis) {
    const EdgesAlong& edges = EdgesAlongAxes[axis];
    const Floats first = term[firstFixedAxis(static_cast<int>(axis))];
    const Floats second = term[secondFixedAxis(static_cast<int>(axis))];
    for (size_t j = 0; j < 4; ++j) {
      const auto e = static_cast<size_t>(edges.edge[j]);
      const Floats meets = (p - edges.firstSign[j] * first - edges.secondSign[j] * second) / n[axis];
      inside[e] = (-half[axis] < meets) & (meets < half[axis]);
      for (size_t fixed = 0; fixed < 3; ++fixed) point[e][fixed] = Floats{} + EdgeSigns[e][fixed] * half[fixed];
      point[e][axis] = meets;
    }
  }

  // Corner s is the edge met within the block with s edges so met before it.
  std::array<std::array<Floats, 3>, MaxCorners> corner{};
  Ints count{};
  for (size_t e = 0; e < 12; ++e) {
    for (size_t s = 0; s < MaxCorners && s <= e; ++s) {
      const Ints takes = inside[e] & (count == static_cast<int>(s));
      for (size_t axis = 0; axis < 3; ++axis) corner[s][axis] = takes ? point[e][axis] : corner[s][axis];
    }
    count -= inside[e];
  }
  for (size_t s = 1; s < MaxCorners; ++s) {
    const Ints taken = static_cast<int>(s) < count;
    for (size_t axis = 0; axis < 3; ++axis) corner[s][axis] = taken ? corner[s][axis] : corner[0][axis];
  }

  // The turn into the plane, as algebraicTurn and turnCorner compute it.
  constexpr double Unit = 1e-15;
  constexpr double Rounding = 2e-15;
  const Doubles n0 = wide(n[0]), n1 = wide(n[1]), n2 = wide(n[2]);
  const Doubles h = root(n0 * n0 + n1 * n1);
  const Doubles cosA = magnitude(n1) / h, sinA = signedLike(n0, n1) / h;
  const Doubles cosA1 = cosA * quarter.cosine - sinA * quarter.sine;
  const Doubles cosA2 = quarter.cosine * cosA + quarter.sine * sinA;
  const double boundA = 4 * Unit;
  const Doubles g = cosA * n2;
  const Doubles q = g * g + n1 * n1, rootQ = root(q);
  const Doubles cosB = magnitude(g) / rootQ, sinB = signedLike(n1, g) / rootQ;
  const Doubles cosB1 = cosB * quarter.cosine - sinB * quarter.sine;
  const Doubles relativeU = boundA / cosA + 2 * Unit;
  const Doubles boundB = 1.01 * magnitude(n1 * g) / q * relativeU + 6 * Unit;
  const double reachA = boundA + Rounding;
  const Doubles reachB = boundB + Rounding;
  std::array<Floats, MaxCorners> xs, ys;
  Ints alike = ~Ints{};
  for (size_t s = 0; s < MaxCorners; ++s) {
    const Doubles c0 = wide(corner[s][0]), c1 = wide(corner[s][1]), c2 = wide(corner[s][2]);
    const Doubles x = c0 * cosA + c1 * cosA1;
    const Doubles t = c0 * cosA2 + c1 * cosA;
    const Doubles y = t * cosB + c2 * cosB1;
    const Doubles boundX = 2 * (magnitude(c0) + magnitude(c1)) * reachA;
    const Doubles boundY = 2 * (boundX + (magnitude(t) + magnitude(c2)) * reachB);
    alike &= roundAlikeLanes<Floats, Ints>(x, boundX) & roundAlikeLanes<Floats, Ints>(y, boundY);
    xs[s] = __builtin_convertvector(x, Floats);
    ys[s] = __builtin_convertvector(y, Floats);
  }

  // The first of the turns with the smallest rectangle.
  Floats bestArea{}, bestU{}, bestV{};
  for (size_t turn = 0; turn < RectangleTurns; ++turn) {
    const float c = turns.cosine[turn], s = turns.sine[turn];
    Floats uLow = c * xs[0] - s * ys[0], vLow = s * xs[0] + c * ys[0];
    Floats uHigh = uLow, vHigh = vLow;
    for (size_t j = 1; j < MaxCorners; ++j) {
      const Floats u = c * xs[j] - s * ys[j];
      const Floats v = s * xs[j] + c * ys[j];
      uLow = u < uLow ? u : uLow;
      uHigh = uHigh < u ? u : uHigh;
      vLow = v < vLow ? v : vLow;
      vHigh = vHigh < v ? v : vHigh;
    }
    const Floats du = uHigh - uLow, dv = vHigh - vLow, area = du * dv;
    const Ints smaller = turn == 0 ? ~Ints{} : area < bestArea;
    bestArea = smaller ? area : bestArea;
    bestU = smaller ? du : bestU;
    bestV = smaller ? dv : bestV;
  }

  const Ints cuts = ~(d > load(&planes.spread[from]) * 1.00001f) & (count >= 3);
  const Ints doubtful = cuts & ((count > MaxCorners) | ~alike) & 1;
  std::memcpy(unsure + from, &doubtful, sizeof doubtful);
  const Floats none{};
  store(cuts ? (bestU < bestV ? bestV : bestU) : none, &planes.length[from]);
  store(cuts ? (bestV < bestU ? bestV : bestU) : none, &planes.width[from]);
}

// The places from count up to the next multiple of eight take the first plane, so that
// every plane computed side by side is a plane.
void padWithFirst(BlockPlanes& p) {
  for (size_t k = p.count; k % Lanes != 0; ++k) {
    p.x[k] = p.x[0];
    p.y[k] = p.y[0];
    p.z[k] = p.z[0];
    p.d[k] = p.d[0];
    p.n0[k] = p.n0[0];
    p.n1[k] = p.n1[0];
    p.n2[k] = p.n2[0];
    p.spread[k] = p.spread[0];
    p.caliper[k] = p.caliper[0];
    p.hasLength[k] = p.hasLength[0];
  }
}

}  // namespace

void BlockPlanes::addDirected(const BlockPlanes& other, size_t k, float distance) {
  const size_t to = count++;
  x[to] = other.x[k];
  y[to] = other.y[k];
  z[to] = other.z[k];
  d[to] = distance;
  n0[to] = other.n0[k];
  n1[to] = other.n1[k];
  n2[to] = other.n2[k];
  spread[to] = other.spread[k];
  caliper[to] = other.caliper[k];
  hasLength[to] = other.hasLength[k];
}

void directBlockPlanes(float S, float I, float L, BlockPlanes& planes) {
  if (planes.count == 0) return;
  padWithFirst(planes);
  for (size_t from = 0; from < planes.count; from += Lanes) directGroup(S, I, L, from, planes);
}

void cutBlockPlanes(float S, float I, float L, BlockPlanes& planes) {
  if (planes.count == 0) return;
  padWithFirst(planes);
  const float half[3] = {L / 2, I / 2, S / 2};
  const QuarterTurnRatios quarter = quarterTurnRatios();
  const RectangleOrientations& turns = rectangleOrientations();
  alignas(32) std::array<int, BlockPlanes::Capacity> unsure;
  for (size_t from = 0; from < planes.count; from += Lanes) cutGroup(half, quarter, turns, from, planes, unsure.data());
  const BlockCut lengthOnly{.areaAndMaximumLength = false};
  for (size_t k = 0; k < planes.count; ++k) {
    if (planes.hasLength[k] == 0) {
      planes.length[k] = planes.width[k] = 0;
    } else if (unsure[k] != 0) {
      const SectionMeasures m = BlockDirection(S, I, L, planes.x[k], planes.y[k], planes.z[k]).cut(planes.d[k], lengthOnly);
      planes.length[k] = m.length;
      planes.width[k] = m.width;
    }
  }
}

}  // namespace core

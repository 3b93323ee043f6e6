#include "core/block_planes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/block_cut_parts.hpp"
#include "core/float_rounding.hpp"
#include "core/library_shims.hpp"
#include "core/plane_lanes.hpp"
#include "core/section_geometry.hpp"

namespace core {

namespace {

using namespace blockcut;
using namespace lanes;
static_assert(BlockPlanes::Capacity % Lanes == 0);

// The unit directions and calipers of eight planes from a place that is a multiple of eight,
// as BlockDirection makes them.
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
  store(hasLength, &p.hasLength[from]);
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
  // Each place starts with a point of the block's (one that no edge gives is never used).
  std::array<std::array<Floats, 3>, MaxCorners> corner;
  for (size_t s = 0; s < MaxCorners; ++s) corner[s] = point[s];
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

  // The turn into the plane, four planes at a time in double precision.
  std::array<Floats, MaxCorners> xs, ys;
  HalfInts alike[2];
  HalfFloats halfXs[2][MaxCorners], halfYs[2][MaxCorners];
  for (int upper = 0; upper < 2; ++upper) {
    const BoundedTurnOf<Doubles> b =
        algebraicTurn(wide(halfOf(n[0], upper)), wide(halfOf(n[1], upper)), wide(halfOf(n[2], upper)), quarter);
    HalfInts& sure = alike[upper];
    sure = ~HalfInts{};
    for (size_t s = 0; s < MaxCorners; ++s) {
      const std::array<Floats, 3>& c = corner[s];
      const TurnedCornerOf<Doubles> turned =
          turnCorner(b, wide(halfOf(c[0], upper)), wide(halfOf(c[1], upper)), wide(halfOf(c[2], upper)));
      sure &= roundAlikeLanes<HalfFloats, HalfInts>(turned.x, turned.boundX) &
              roundAlikeLanes<HalfFloats, HalfInts>(turned.y, turned.boundY);
      halfXs[upper][s] = narrow(turned.x);
      halfYs[upper][s] = narrow(turned.y);
    }
  }
  for (size_t s = 0; s < MaxCorners; ++s) {
    xs[s] = join(halfXs[0][s], halfXs[1][s]);
    ys[s] = join(halfYs[0][s], halfYs[1][s]);
  }
  const Ints allAlike = join(alike[0], alike[1]);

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
  const Ints doubtful = cuts & ((count > MaxCorners) | ~allAlike) & 1;
  store(doubtful, unsure + from);
  const Floats none{};
  store(cuts ? (bestU < bestV ? bestV : bestU) : none, &planes.length[from]);
  store(cuts ? (bestV < bestU ? bestV : bestU) : none, &planes.width[from]);
}

}  // namespace

void BlockPlanes::padWithFirst() {
  for (size_t k = count; k % Lanes != 0; ++k) {
    x[k] = x[0];
    y[k] = y[0];
    z[k] = z[0];
    d[k] = d[0];
    n0[k] = n0[0];
    n1[k] = n1[0];
    n2[k] = n2[0];
    spread[k] = spread[0];
    caliper[k] = caliper[0];
    hasLength[k] = hasLength[0];
  }
}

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
  planes.padWithFirst();
  for (size_t from = 0; from < planes.count; from += Lanes) directGroup(S, I, L, from, planes);
}

void cutBlockPlanes(float S, float I, float L, BlockPlanes& planes) {
  if (planes.count == 0) return;
  planes.padWithFirst();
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

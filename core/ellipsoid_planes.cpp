#include "core/ellipsoid_planes.hpp"

#include <numbers>

#include "core/block_cut_parts.hpp"
#include "core/ellipsoid_parts.hpp"
#include "core/float_rounding.hpp"
#include "core/plane_lanes.hpp"

namespace core {

namespace {

using namespace lanes;
using namespace ellipsoidcut;
static_assert(BlockPlanes::Capacity % HalfLanes == 0);

// Four planes from a place that is a multiple of four, as sectionOfEllipsoid's algebraic
// way cuts them: the plane's basis and quadratic form, the conic, the section's lengths and
// area with their rounding checks side by side; then the caliper's search plane by plane.
// A plane whose numbers may not be the trigonometric way's is cut on its own.
GRANOSTEREO_WIDE_VECTORS void cutGroup(float S, float I, float L, const BlockPlanes& planes, size_t from,
                                       SectionMeasures* sections) {
  constexpr double Unit = 1e-15;
  const Doubles X = wide(loadHalf(&planes.x[from])), Y = wide(loadHalf(&planes.y[from])),
                Z = wide(loadHalf(&planes.z[from]));
  const Doubles w = root(X * X + Y * Y + Z * Z);
  // An orthonormal basis of the plane; along y any pair in the x-z plane will do.
  const Doubles h = root(X * X + Z * Z);
  const Doubles n[3] = {X / w, Y / w, Z / w};
  const Doubles hw = h * w, zero{}, one = zero + 1;
  const Longs turns = h > 0;
  const Doubles e1[3] = {turns ? Z / h : one, zero, turns ? -X / h : zero};
  const Doubles e2[3] = {turns ? -X * Y / hw : zero, turns ? h / w : zero, turns ? -Y * Z / hw : one};
  const double D[3] = {1 / (double(L) * L), 1 / (double(I) * I), 1 / (double(S) * S)};
  auto form = [&D](const Doubles* u, const Doubles* v) {
    return D[0] * u[0] * v[0] + D[1] * u[1] * v[1] + D[2] * u[2] * v[2];
  };
  const BoundedConicOf<Doubles> bounded =
      algebraicConic(PlaneFormOf<Doubles>{form(e1, e1), form(e1, e2), form(e2, e2), form(e1, n), form(e2, n), form(n, n)});
  const ConicOf<Doubles>& e = bounded.conic;

  // K(d) may lie up to d^2 slack + Unit from the trigonometric conic's: its sign is sure
  // beyond that.
  const Doubles slack = bounded.gammaBound + Unit * magnitude(e.gamma);
  const Doubles d = wide(loadHalf(&planes.d[from]));
  const Doubles t2 = d * d, k = 1 - t2 * e.gamma, margin = t2 * slack + Unit;
  const Longs cuts = k > 0;
  const Doubles first = root(k / e.lambda1), second = root(k / e.lambda2);
  const Doubles major = first < second ? second : first, minor = second < first ? second : first;
  const Doubles area = std::numbers::pi / 4 * major * minor;
  const Doubles relative = 0.5 * (margin / k + bounded.lambdaBound / e.lambda2) + 2 * Unit;
  const HalfInts alike = roundAlikeLanes<HalfFloats, HalfInts>(major, major * relative) &
                         roundAlikeLanes<HalfFloats, HalfInts>(minor, minor * relative) &
                         roundAlikeLanes<HalfFloats, HalfInts>(area, area * (2 * relative + Unit));
  const HalfInts sure = narrowMask(magnitude(k) > margin) & (narrowMask(~cuts) | alike);
  const HalfFloats length = narrow(major), width = narrow(minor), areas = narrow(area);

  for (size_t lane = 0; lane < HalfLanes; ++lane) {
    SectionMeasures& m = sections[from + lane];
    m = {};
    if (!(w[lane] > 0)) continue;  // no direction, no plane
    const bool cut = cuts[lane] != 0;
    if (cut) {
      m.length = length[lane];
      m.width = width[lane];
      m.area = areas[lane];
    }
    if (sure[lane] == 0 || !searchCaliper(e.gamma[lane], true, slack[lane], L, cut ? d[lane] : 0.0, m.caliper))
      m = sectionOfEllipsoid(S, I, L, planes.x[from + lane], planes.y[from + lane], planes.z[from + lane],
                             planes.d[from + lane]);
  }
}

}  // namespace

void cutEllipsoidPlanes(float S, float I, float L, BlockPlanes& planes, EllipsoidSections& sections) {
  if (planes.count == 0) return;
  planes.padWithFirst();
  for (size_t from = 0; from < planes.count; from += HalfLanes) cutGroup(S, I, L, planes, from, sections.data());
}

}  // namespace core

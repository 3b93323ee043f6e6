#include "core/rounded_crystal.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>

#include "core/ellipsoid_planes.hpp"
#include "core/messages.hpp"

namespace core {

namespace {

// A plane well beyond the block's caliper misses it (and the rounded body within it): told
// from the direction as drawn, before the long way of making it a unit vector.
bool missesFar(const ModelCrystal& c, const Direction& n, float d) {
  const float spread = std::fabs(n.x) * c.L + std::fabs(n.y) * c.I + std::fabs(n.z) * c.S;
  return d * d * (n.x * n.x + n.y * n.y + n.z * n.z) > spread * spread * 1.0001f;
}

// What the ellipsoid tells of a plane that reaches the block: its section, and the caliper
// C of the rounded body, blended from the block's and its own.
struct EllipsoidSide {
  SectionMeasures E;
  double C = 0;
};

// From the ellipsoid's section at the plane: false where the plane misses the rounded body
// whatever the block's section: beyond it, or
// a pure ellipsoid missed; a rim of no thickness (the ellipsoid touching the block's tangent
// planes) holds no sections either. These planes need no block section.
bool reachesRoundedBody(const ModelCrystal& c, double r, bool exactCaliper, const Direction& n, float d,
                        float blockCaliper, const SectionMeasures& ellipsoid, EllipsoidSide& side) {
  SectionMeasures& E = side.E;
  E = ellipsoid;
  if (exactCaliper) E.caliper = static_cast<float>(exactEllipsoidCaliper(c, n));
  side.C = (1 - r) * blockCaliper + r * E.caliper;
  return E.length > 0 || (d <= side.C && r < 1 && side.C > E.caliper);
}

// The rounded crystal's section from the block's at the same plane, B. In the rim between
// the ellipsoid and the rounded body the section shrinks from the blended size at the
// ellipsoid's tangent plane (t = 1) to nothing at C (t = 0): there len1 and len0 are the
// block's section lengths at the distances of the ellipsoid's caliper and of C.
bool blendSections(const ModelCrystal& c, double r, const EllipsoidSide& side, float d, const SectionMeasures& B,
                   float len1, float len0, BlendedSection& out) {
  if (!(B.length > 0)) return false;
  const SectionMeasures& E = side.E;
  const double I = c.I, C = side.C;
  out.caliper = C;
  if (E.length > 0) {
    out.len = ((1 - r) * B.length + r * E.length) / I;
    out.wid = ((1 - r) * B.width + r * E.width) / I;
    out.area = ((1 - r) * B.area + r * E.area) / (I * I);
    out.maxlen = ((1 - r) * B.maximumLength + r * E.length) / I;
    return out.len > 0;
  }
  if (len1 == 0) return false;
  const double t = (d - C) / (E.caliper - C);
  const double m = (len1 - len0) * t + len0;
  const double h = t * len1 * (1 - r) / m;
  out.len = B.length * h / I;
  out.wid = B.width * h / I;
  out.maxlen = B.maximumLength * h / I;
  out.area = B.area * h / (I * I);
  return out.len > 0;
}

// The area makes the ellipse of the ellipse measures; Maximum length is its own measure.
BlockCut blockCutFor(const ShapeModelParameters& parameters) {
  const MeasurementType measure = parameters.measurement;
  const bool areaOrMaximum = measure == MeasurementType::EllipseMajor || measure == MeasurementType::EllipseMinor ||
                             measure == MeasurementType::MaxLength || measure == MeasurementType::EquivalentDiameter;
  return BlockCut{.rectangle = parameters.rectangle, .areaAndMaximumLength = areaOrMaximum};
}

}  // namespace

ModelCrystal modelCrystal(const ShapeModel& shape) {
  const bool positive = shape.S > 0 && shape.I > 0 && shape.L > 0;
  if (!positive || !std::isfinite(shape.S) || !std::isfinite(shape.I) || !std::isfinite(shape.L))
    throw std::invalid_argument(msg::NoDimensions);
  ModelCrystal c;
  c.I = shape.I / shape.S;
  c.L = shape.L / shape.S;
  c.diagonal = diagonal(ShapeModel{c.S, c.I, c.L, 0});
  return c;
}

double exactEllipsoidCaliper(const ModelCrystal& c, const Direction& n) {
  const double x = n.x, y = n.y, z = n.z;
  const double lx = c.L * x, iy = c.I * y, sz = c.S * z;
  return std::sqrt((lx * lx + iy * iy + sz * sz) / (x * x + y * y + z * z));
}

bool cutRoundedCrystal(const ModelCrystal& c, double r, const ShapeModelParameters& parameters, const Direction& n,
                       float d, BlendedSection& out) {
  if (missesFar(c, n, d)) return false;
  const BlockDirection block(c.S, c.I, c.L, n.x, n.y, n.z);
  if (block.beyond(d)) return false;
  EllipsoidSide side;
  const SectionMeasures ellipsoid = sectionOfEllipsoid(c.S, c.I, c.L, n.x, n.y, n.z, d);
  if (!reachesRoundedBody(c, r, parameters.exactEllipsoidCaliper, n, d, block.caliper(), ellipsoid, side)) return false;
  const SectionMeasures B = block.cut(d, blockCutFor(parameters));
  float len1 = 0, len0 = 0;
  if (B.length > 0 && !(side.E.length > 0)) {
    const BlockCut lengthOnly{.rectangle = parameters.rectangle, .areaAndMaximumLength = false};
    len1 = block.cut(side.E.caliper, lengthOnly).length;
    if (len1 != 0) len0 = block.cut(static_cast<float>(side.C), lengthOnly).length;
  }
  return blendSections(c, r, side, d, B, len1, len0, out);
}

RandomRoundedSections::RandomRoundedSections(const ShapeModelParameters& parameters, const ModelCrystal& crystal,
                                             double r, const std::array<double, 3>& f)
    : parameters_(parameters),
      crystal_(crystal),
      r_(r),
      f_(f),
      cut_(blockCutFor(parameters)),
      lengthOnly_{.rectangle = parameters.rectangle, .areaAndMaximumLength = false},
      sideBySide_(!cut_.areaAndMaximumLength && cut_.rectangle == RectangleSearch::FiveDegreeSteps),
      massive_(f[0] == 1 && f[1] == 1 && f[2] == 1) {
  static_assert(BlockPlanes::Capacity >= 3 * Batch, "each plane takes up to three cuts");
}

void RandomRoundedSections::measureCuts() {
  const ModelCrystal& c = crystal_;
  if (sideBySide_) {
    cutBlockPlanes(c.S, c.I, c.L, cuts_);
    for (size_t k = 0; k < cuts_.count; ++k) measures_[k] = {.length = cuts_.length[k], .width = cuts_.width[k]};
    return;
  }
  // A plane's own cut comes first, its rim's after it: all of them from one direction.
  std::optional<BlockDirection> block;
  for (size_t k = 0; k < cuts_.count; ++k) {
    if (!rimCut_[k]) block.emplace(c.S, c.I, c.L, cuts_.x[k], cuts_.y[k], cuts_.z[k]);
    measures_[k] = block->cut(cuts_.d[k], rimCut_[k] ? lengthOnly_ : cut_);
  }
}

size_t RandomRoundedSections::next(RandomSource& random, size_t wanted, Sections& out) {
  const ModelCrystal& c = crystal_;
  // A batch takes at most Batch sections: only one that may take more than are wanted must
  // be able to go back.
  std::optional<RandomSource> start;
  if (wanted < Batch) start = random;

  planes_.count = 0;
  std::array<int, Batch> drawsUpTo{};  // the planes drawn up to each one that reaches the block
  int draws = 0;
  // Each plane drawn is written in the next place, which it keeps where it may reach the block.
  auto keepNear = [&](const Direction& n, float d) {
    const size_t k = planes_.count;
    planes_.x[k] = n.x;
    planes_.y[k] = n.y;
    planes_.z[k] = n.z;
    planes_.d[k] = d;
    drawsUpTo[k] = ++draws;
    planes_.count += missesFar(c, n, d) ? 0 : 1;
  };
  while (planes_.count < Batch) {
    if (massive_) {
      // The tries within the words made already, told apart without a branch for each: about
      // as many as are wanted, for most reach the block.
      const size_t wantedTries = std::min(tries_.size(), 2 + (Batch - planes_.count) * 3 / 2);
      const std::span<BallTry> tries = std::span(tries_).first(wantedTries);
      const size_t drawn = ballTries(random.wordsAhead(), tries);
      size_t used = 0;
      for (size_t t = 0; t < drawn && planes_.count < Batch; ++t) {
        keepNear(tries[t].n, static_cast<float>(RandomSource::unitOf(tries[t].distanceWord) * c.diagonal));
        used = tries[t].wordsUsed;
      }
      random.skip(used);
      if (drawn > 0) continue;
    }
    // One try, across the end of the words made.
    const Direction n = drawDirection(f_, random);
    keepNear(n, static_cast<float>(random.next() * c.diagonal));
  }
  directBlockPlanes(c.S, c.I, c.L, planes_);
  cutEllipsoidPlanes(c.S, c.I, c.L, planes_, ellipsoids_);

  std::array<EllipsoidSide, Batch> sides;
  std::array<int, Batch> firstCut{};  // -1 for a plane that misses
  cuts_.count = 0;
  for (size_t k = 0; k < Batch; ++k) {
    firstCut[k] = -1;
    const Direction n{planes_.x[k], planes_.y[k], planes_.z[k]};
    if (planes_.beyond(k) || !reachesRoundedBody(c, r_, parameters_.exactEllipsoidCaliper, n, planes_.d[k],
                                                  planes_.caliper[k], ellipsoids_[k], sides[k]))
      continue;
    firstCut[k] = static_cast<int>(cuts_.count);
    rimCut_[cuts_.count] = false;
    cuts_.addDirected(planes_, k, planes_.d[k]);
    if (!(sides[k].E.length > 0)) {
      rimCut_[cuts_.count] = rimCut_[cuts_.count + 1] = true;
      cuts_.addDirected(planes_, k, sides[k].E.caliper);
      cuts_.addDirected(planes_, k, static_cast<float>(sides[k].C));
    }
  }
  measureCuts();

  size_t taken = 0;
  for (size_t k = 0; k < Batch && taken < wanted; ++k) {
    if (firstCut[k] < 0) continue;
    const auto at = static_cast<size_t>(firstCut[k]);
    const bool rim = !(sides[k].E.length > 0);
    const float len1 = rim ? measures_[at + 1].length : 0, len0 = rim ? measures_[at + 2].length : 0;
    if (!blendSections(c, r_, sides[k], planes_.d[k], measures_[at], len1, len0, out[taken])) continue;
    if (++taken == wanted && start) {
      random = *start;
      for (int draw = 0; draw < drawsUpTo[k]; ++draw) {
        drawDirection(f_, random);
        random.next();
      }
    }
  }
  return taken;
}

}  // namespace core

#include "core/section_geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "core/ellipsoid_parts.hpp"
#include "core/float_rounding.hpp"
#include "core/library_shims.hpp"

namespace core {

namespace {

using Vector3 = std::array<double, 3>;

// Two quotients at once, a / c and b / d: each the very double a division of its own gives,
// for half the divider's time where the processor divides two at once.
struct Quotients {
  double first, second;
};
Quotients divide(double a, double b, double c, double d) {
  using Two = double __attribute__((vector_size(16)));
  const Two q = Two{a, b} / Two{c, d};
  return {q[0], q[1]};
}

using namespace ellipsoidcut;
using PlaneForm = PlaneFormOf<double>;
using BoundedConic = BoundedConicOf<double>;

// The principal axes as the correction has always found them, by the angle of the turn.
EllipsoidConic trigonometricConic(const PlaneForm& f) {
  const double a11 = f.a11, a12 = f.a12, a22 = f.a22;
  const double phi = (a12 == 0 && a11 == a22) ? 0.0 : 0.5 * std::atan2(2 * a12, a11 - a22);
  const double c = std::cos(phi), s = std::sin(phi);
  EllipsoidConic e;
  e.lambda1 = a11 * c * c + 2 * a12 * c * s + a22 * s * s;
  e.lambda2 = a11 * s * s - 2 * a12 * c * s + a22 * c * c;
  // Completing the squares of the linear terms, which grow with the plane distance t.
  const double q1 = f.p1 * c + f.p2 * s, q2 = -f.p1 * s + f.p2 * c;
  e.gamma = f.nDn - q1 * q1 / e.lambda1 - q2 * q2 / e.lambda2;
  return e;
}

// The exponent of a positive normal double, the double 2^e (e from -1022 to 1023), and
// whether a positive double below 2^63 is a whole number.
int exponentOf(double v) { return static_cast<int>(bitCast<std::uint64_t>(v) >> 52) - 1023; }
double powerOfTwo(int e) { return bitCast<double>(static_cast<std::uint64_t>(e + 1023) << 52); }
bool isWholeNumber(double v) { return v >= 1 && static_cast<double>(static_cast<std::int64_t>(v)) == v; }

// Where the caliper search below ends, found at once from the root of K, 1 / sqrt(gamma).
// From c with a first step s, the search halves its bracket, from c - 2s to c + 2s, at each
// move and keeps the half toward the root, until it has taken a step below the tolerance:
// it ends in the middle of the cell, twice its last step wide, of the finest halving that
// holds the root, and every point it decided at is an end of a cell. Its decisions are the
// trigonometric conic's where the root lies farther from its cell's ends than slack (which
// bounds how far gamma may lie from the trigonometric one's) and the roundings can move it;
// and its moves are exact, so that its steps halve exactly, when c and the last step are
// multiples of the unit in the last place of the bracket's top. False, with nothing taken,
// where either may not hold.
bool caliperFromRoot(double gamma, double slack, double c, double step, float& caliper) {
  constexpr double Unit = 1e-15;
  constexpr double Tolerance = 0.01;
  constexpr std::uint64_t Mantissa = (std::uint64_t{1} << 52) - 1;
  const double low = c - 2 * step, top = c + 2 * step;
  if (!(gamma > 0) || !(low >= 0) || !(top >= 0x1p-900 && top < 0x1p900)) return false;
  const auto [relativeSlack, root] = divide(slack, 1, gamma, std::sqrt(gamma));
  if (!(relativeSlack < 0.25)) return false;
  const auto stepBits = bitCast<std::uint64_t>(step);
  const bool atLeast = (stepBits & Mantissa) >= (bitCast<std::uint64_t>(Tolerance) & Mantissa);
  const int halvings = std::max(0, exponentOf(step) - exponentOf(Tolerance) + (atLeast ? 1 : 0));
  if (halvings > 50) return false;  // so that the cells are counted exactly
  const double last = bitCast<double>(stepBits - (static_cast<std::uint64_t>(halvings) << 52));
  const double scale = powerOfTwo(52 - exponentOf(top));
  if (!isWholeNumber(c * scale) || !isWholeNumber(last * scale)) return false;
  const double width = 2 * last;
  const std::int64_t cells = std::int64_t{2} << halvings;
  const double band = root * (2 * relativeSlack + 10 * Unit);
  const auto cell = static_cast<std::int64_t>(std::clamp((root - low) / width, 0.0, static_cast<double>(cells - 1)));
  const double below = low + width * static_cast<double>(cell), above = below + width;
  if (!(cell == 0 || root - below > band) || !(cell == cells - 1 || above - root > band)) return false;
  caliper = static_cast<float>(below + last);
  return true;
}

// Length, width, area and caliper from the conic at distance d. With bounds, false where
// a sign the measures depend on, or the float one of them rounds to, might differ from the
// trigonometric conic's (nothing is to be taken then).
bool measureEllipsoidSection(const EllipsoidConic& e, const BoundedConic* bounds, float L, float d,
                             SectionMeasures& m) {
  constexpr double Unit = 1e-15;
  // K(t) may lie up to t^2 slack + Unit from the trigonometric conic's: its sign is sure
  // beyond that.
  const double slack = bounds ? bounds->gammaBound + Unit * std::fabs(e.gamma) : 0;
  auto margin = [slack](double t2) { return t2 * slack + Unit; };
  auto K = [&](double t, bool& sure) {
    const double t2 = t * t;
    const double k = 1 - t2 * e.gamma;
    sure = !bounds || std::fabs(k) > margin(t2);
    return k;
  };

  bool sure = true;
  const double k = K(d, sure);
  if (!sure) return false;
  const bool cuts = k > 0;
  if (cuts) {
    const double first = std::sqrt(k / e.lambda1), second = std::sqrt(k / e.lambda2);
    const double major = std::max(first, second), minor = std::min(first, second);
    const double area = std::numbers::pi / 4 * major * minor;
    if (bounds) {
      const double relativeK = margin(static_cast<double>(d) * d) / k;
      const double relative = 0.5 * (relativeK + bounds->lambdaBound / e.lambda2) + 2 * Unit;
      if (!bothRoundAlike(major, major * relative, minor, minor * relative) ||
          !roundsAlike(area, area * (2 * relative + Unit)))
        return false;
    }
    m.length = static_cast<float>(major);
    m.width = static_cast<float>(minor);
    m.area = static_cast<float>(area);
  }

  return searchCaliper(e.gamma, bounds != nullptr, slack, L, cuts ? d : 0.0, m.caliper);
}

}  // namespace

bool ellipsoidcut::searchCaliper(double gamma, bool bounded, double slack, float L, double g, float& caliper) {
  constexpr double Unit = 1e-15;
  double at = (L + g) / 2;
  if (bounded && caliperFromRoot(gamma, slack, at, std::fabs(g - at) / 2, caliper)) return true;
  double step = 0;
  do {
    // K(t) may lie up to t^2 slack + Unit from the trigonometric conic's: its sign is sure
    // beyond that.
    const double t2 = at * at;
    const double k = 1 - t2 * gamma;
    if (bounded && !(std::fabs(k) > t2 * slack + Unit)) return false;
    step = std::fabs(g - at) / 2;
    g = at;
    at = k > 0 ? at + step : at - step;
  } while (step >= 0.01);
  caliper = static_cast<float>(at);
  return true;
}

SectionMeasures sectionOfEllipsoid(float S, float I, float L, float x, float y, float z, float d,
                                   SectionArithmetic arithmetic) {
  SectionMeasures m;
  const double X = x, Y = y, Z = z;
  const double w = std::sqrt(X * X + Y * Y + Z * Z);
  if (!(w > 0)) return m;
  // An orthonormal basis of the plane; along y any pair in the x-z plane will do.
  const double h = std::sqrt(X * X + Z * Z);
  const auto [nx, ny] = divide(X, Y, w, w);
  const auto [nz, hOverW] = divide(Z, h, w, w);
  const Vector3 n = {nx, ny, nz};
  Vector3 e1 = {1, 0, 0}, e2 = {0, 0, 1};
  if (h > 0) {
    const auto [e1x, e1z] = divide(Z, -X, h, h);
    const double hw = h * w;
    const auto [e2x, e2z] = divide(-X * Y, -Y * Z, hw, hw);
    e1 = {e1x, 0, e1z};
    e2 = {e2x, hOverW, e2z};
  }
  const auto [inverseL2, inverseI2] = divide(1, 1, double(L) * L, double(I) * I);
  const double D[3] = {inverseL2, inverseI2, 1 / (double(S) * S)};
  auto form = [&D](const Vector3& u, const Vector3& v) {
    return D[0] * u[0] * v[0] + D[1] * u[1] * v[1] + D[2] * u[2] * v[2];
  };
  const PlaneForm f{form(e1, e1), form(e1, e2), form(e2, e2), form(e1, n), form(e2, n), form(n, n)};
  if (arithmetic == SectionArithmetic::Algebraic) {
    const BoundedConic bounded = algebraicConic(f);
    SectionMeasures fast;
    if (measureEllipsoidSection(bounded.conic, &bounded, L, d, fast)) return fast;
  }
  measureEllipsoidSection(trigonometricConic(f), nullptr, L, d, m);
  return m;
}

}  // namespace core

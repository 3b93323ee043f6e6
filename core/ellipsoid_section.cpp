#include "core/section_geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/float_rounding.hpp"

namespace core {

namespace {

constexpr double Pi = 3.141592653589793;
using Vector3 = std::array<double, 3>;

// The section of the ellipsoid in its principal axes: lambda1 u^2 + lambda2 v^2 = K(t),
// K(t) = 1 - t^2 gamma, lambda1 the larger.
struct EllipsoidConic {
  double lambda1 = 0, lambda2 = 0, gamma = 0;
};

// The plane's quadratic form a11, a12, a22, its linear terms p1, p2 (per unit distance)
// and n'Dn.
struct PlaneForm {
  double a11 = 0, a12 = 0, a22 = 0, p1 = 0, p2 = 0, nDn = 0;
};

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

// The same without the angle: the eigenvalues from the square root of the discriminant
// (the smaller as the determinant over the larger) and gamma = n'Dn - p'A^-1 p, which the
// turn leaves as it is. lambdaBound and gammaBound bound how far each may lie from the
// trigonometric one: the errors of atan2, cos and sin (the eigenvalues are stationary in the
// angle, gamma is not), and of the roundings of both ways, taken generously.
struct BoundedConic {
  EllipsoidConic conic;
  double lambdaBound = 0, gammaBound = 0;
};

BoundedConic algebraicConic(const PlaneForm& f) {
  constexpr double Unit = 1e-15;  // some 4.5 units in the last place of numbers up to 1
  const double a11 = f.a11, a12 = f.a12, a22 = f.a22;
  BoundedConic b;
  EllipsoidConic& e = b.conic;
  const double half = (a11 - a22) / 2;
  const double determinant = a11 * a22 - a12 * a12;
  e.lambda1 = (a11 + a22) / 2 + std::sqrt(half * half + a12 * a12);
  e.lambda2 = determinant / e.lambda1;
  const double inverseForm = (a22 * f.p1 * f.p1 - 2 * a12 * f.p1 * f.p2 + a11 * f.p2 * f.p2) / determinant;
  e.gamma = f.nDn - inverseForm;
  const double absolute = a11 + a22 + 2 * std::fabs(a12);
  // Each way's eigenvalues lie within some units of the last place of the form's largest
  // terms (the determinant's rounding, over the larger eigenvalue, no more).
  b.lambdaBound = 16 * Unit * absolute;
  const double smallest = e.lambda2 - b.lambdaBound;
  if (!(smallest > 0) || !std::isfinite(e.gamma)) {
    b.gammaBound = std::numeric_limits<double>::infinity();
    return b;
  }
  const double p = f.p1 * f.p1 + f.p2 * f.p2;
  const double inverseAbsolute = (a22 * f.p1 * f.p1 + 2 * std::fabs(a12 * f.p1 * f.p2) + a11 * f.p2 * f.p2) / determinant;
  const double trigonometric = 16 * Unit * (f.nDn + p / smallest) + p * b.lambdaBound / (smallest * smallest) +
                               16 * Unit * (e.lambda1 / smallest) * p / smallest;
  const double algebraic = 8 * Unit * (f.nDn + inverseAbsolute * (1 + (a11 * a22 + a12 * a12) / determinant));
  b.gammaBound = 2 * (trigonometric + algebraic);
  return b;
}

// The caliper search below with its decisions taken from the root of K, 1 / sqrt(gamma),
// and no branch on them: a point c decides as the sign of the trigonometric conic's K(c)
// does wherever it lies farther from the root than slack (which bounds how far gamma may
// lie from the trigonometric one's) and the roundings can move it. Each step is half the
// one before as long as every move is exact, as the search's own steps then are. False,
// with nothing taken, when a point fell that near the root or a move rounded.
bool caliperFromRoot(double gamma, double slack, double c, double step, float& caliper) {
  constexpr double Unit = 1e-15;
  const double relativeSlack = slack / gamma;
  // The points stay above 0 while the steps halve: their sum is less than twice the first.
  if (!(gamma > 0) || !(relativeSlack < 0.25) || !(c - 2 * step >= 0)) return false;
  const double root = 1 / std::sqrt(gamma);
  const double band = root * (2 * relativeSlack + 10 * Unit);
  double closest = std::numeric_limits<double>::infinity();
  bool rounded = false;
  while (true) {
    const double towardRoot = root - c;
    closest = std::min(closest, std::fabs(towardRoot));
    const double move = std::copysign(step, towardRoot);
    const double next = c + move;
    if (step < 0.01) {
      if (rounded || !(closest > band)) return false;
      caliper = static_cast<float>(next);
      return true;
    }
    // The search's next step is half the distance it moved.
    rounded |= next - c != move;
    c = next;
    step /= 2;
  }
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
    const double area = Pi / 4 * major * minor;
    if (bounds) {
      const double relativeK = margin(static_cast<double>(d) * d) / k;
      const double relative = 0.5 * (relativeK + bounds->lambdaBound / e.lambda2) + 2 * Unit;
      if (!roundsAlike(major, major * relative) || !roundsAlike(minor, minor * relative) ||
          !roundsAlike(area, area * (2 * relative + Unit)))
        return false;
    }
    m.length = static_cast<float>(major);
    m.width = static_cast<float>(minor);
    m.area = static_cast<float>(area);
  }

  double g = cuts ? d : 0.0;
  double caliper = (L + g) / 2;
  double step = 0;
  if (bounds && caliperFromRoot(e.gamma, slack, caliper, std::fabs(g - caliper) / 2, m.caliper)) return true;
  do {
    const bool inside = K(caliper, sure) > 0;
    if (!sure) return false;
    step = std::fabs(g - caliper) / 2;
    g = caliper;
    caliper = inside ? caliper + step : caliper - step;
  } while (step >= 0.01);
  m.caliper = static_cast<float>(caliper);
  return true;
}

}  // namespace

SectionMeasures sectionOfEllipsoid(float S, float I, float L, float x, float y, float z, float d,
                                   SectionArithmetic arithmetic) {
  SectionMeasures m;
  const double X = x, Y = y, Z = z;
  const double w = std::sqrt(X * X + Y * Y + Z * Z);
  if (!(w > 0)) return m;
  const Vector3 n = {X / w, Y / w, Z / w};
  // An orthonormal basis of the plane; along y any pair in the x-z plane will do.
  const double h = std::sqrt(X * X + Z * Z);
  const Vector3 e1 = h > 0 ? Vector3{Z / h, 0, -X / h} : Vector3{1, 0, 0};
  const Vector3 e2 = h > 0 ? Vector3{-X * Y / (h * w), h / w, -Y * Z / (h * w)} : Vector3{0, 0, 1};
  const double D[3] = {1 / (double(L) * L), 1 / (double(I) * I), 1 / (double(S) * S)};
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

#pragma once
// The parts of the ellipsoid's cut that a plane cut on its own and planes cut side by side
// share: the conic of the section, found without the angle of the turn, and the search of
// the caliper. Both must compute the very same numbers; the conic is written once for a
// number and for lanes of numbers.
#include <limits>

#include "core/plane_lanes.hpp"

namespace core::ellipsoidcut {

using namespace lanes;

// The section of the ellipsoid in its principal axes: lambda1 u^2 + lambda2 v^2 = K(t),
// K(t) = 1 - t^2 gamma, lambda1 the larger.
template <class Number>
struct ConicOf {
  Number lambda1{}, lambda2{}, gamma{};
};
using EllipsoidConic = ConicOf<double>;

// The plane's quadratic form a11, a12, a22, its linear terms p1, p2 (per unit distance)
// and n'Dn.
template <class Number>
struct PlaneFormOf {
  Number a11{}, a12{}, a22{}, p1{}, p2{}, nDn{};
};

// The eigenvalues from the square root of the discriminant (the smaller as the determinant
// over the larger) and gamma = n'Dn - p'A^-1 p, which the turn leaves as it is. lambdaBound
// and gammaBound bound how far each may lie from the trigonometric one: the errors of
// atan2, cos and sin (the eigenvalues are stationary in the angle, gamma is not), and of the
// roundings of both ways, taken generously.
template <class Number>
struct BoundedConicOf {
  ConicOf<Number> conic;
  Number lambdaBound{}, gammaBound{};
};

template <class Number>
[[gnu::always_inline]] inline BoundedConicOf<Number> algebraicConic(const PlaneFormOf<Number>& f) {
  constexpr double Unit = 1e-15;  // some 4.5 units in the last place of numbers up to 1
  const Number a11 = f.a11, a12 = f.a12, a22 = f.a22;
  BoundedConicOf<Number> b;
  ConicOf<Number>& e = b.conic;
  const Number half = (a11 - a22) / 2;
  const Number determinant = a11 * a22 - a12 * a12;
  e.lambda1 = (a11 + a22) / 2 + root(half * half + a12 * a12);
  e.lambda2 = determinant / e.lambda1;
  const Number inverseForm = (a22 * f.p1 * f.p1 - 2 * a12 * f.p1 * f.p2 + a11 * f.p2 * f.p2) / determinant;
  e.gamma = f.nDn - inverseForm;
  const Number absolute = a11 + a22 + 2 * magnitude(a12);
  // Each way's eigenvalues lie within some units of the last place of the form's largest
  // terms (the determinant's rounding, over the larger eigenvalue, no more).
  b.lambdaBound = 16 * Unit * absolute;
  const Number smallest = e.lambda2 - b.lambdaBound;
  // The bound's terms over the smallest eigenvalue and the determinant, multiplied by their
  // inverses; widened by far more than that changes their roundings.
  const Number p = f.p1 * f.p1 + f.p2 * f.p2;
  const Number overSmallest = 1 / smallest, overDeterminant = 1 / determinant;
  const Number inverseAbsolute =
      (a22 * f.p1 * f.p1 + 2 * magnitude(a12 * f.p1 * f.p2) + a11 * f.p2 * f.p2) * overDeterminant;
  const Number pOverSmallest = p * overSmallest;
  const Number trigonometric = 16 * Unit * (f.nDn + pOverSmallest) + pOverSmallest * b.lambdaBound * overSmallest +
                               16 * Unit * e.lambda1 * overSmallest * pOverSmallest;
  const Number algebraic = 8 * Unit * (f.nDn + inverseAbsolute * (1 + (a11 * a22 + a12 * a12) * overDeterminant));
  const Number bound = 2 * (trigonometric + algebraic) * (1 + 10 * Unit);
  // Nothing is sure where the smallest eigenvalue may not be positive or gamma is no number.
  const Number nothingSure = Number{} + std::numeric_limits<double>::infinity();
  b.gammaBound = ((smallest > 0) & finite(e.gamma)) ? bound : nothingSure;
  return b;
}

// The caliper as the search from the plane's distance g (0 where the plane misses the
// ellipsoid) finds it, to an absolute 0.01. With bounded (the algebraic conic, its gamma
// within slack of the trigonometric one's), false where a decision of the search might
// differ from the trigonometric conic's (nothing is to be taken then).
bool searchCaliper(double gamma, bool bounded, double slack, float L, double g, float& caliper);

}  // namespace core::ellipsoidcut

#pragma once
// Whether a number that the sections' fast arithmetic computes rounds to the same
// single-precision float as the number the trigonometric way computes, known only to lie
// within a bound of it: the fast way takes its floats only where this holds.
#include <cmath>
#include <limits>

namespace core {

// True when every double within bound of value rounds to the same float as value does.
// Rounding keeps the order, so that holds when the two ends of the interval round alike.
// The ends are widened by far more than the rounding of their own sums (half a unit in the
// last place of value), and an interval that rounds to zero or beyond the floats is
// refused, since the sign of a zero or an infinity may differ.
inline bool roundsAlike(double value, double bound) {
  const double reach = bound + std::fabs(value) * 0x1p-50;
  const float low = static_cast<float>(value - reach), high = static_cast<float>(value + reach);
  const float size = std::fabs(low);
  // Without short cuts, so that checks side by side need no branches.
  return (static_cast<int>(low == high) & static_cast<int>(size > 0) &
          static_cast<int>(size <= std::numeric_limits<float>::max())) != 0;
}

}  // namespace core

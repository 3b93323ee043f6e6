#pragma once
// Whether a number that the sections' fast arithmetic computes rounds to the same
// single-precision float as the number the trigonometric way computes, known only to lie
// within a bound of it: the fast way takes its floats only where this holds.
#include <cmath>
#include <cstdint>

#include "core/library_shims.hpp"

namespace core {

// True when every double within bound of value rounds to the same float as value does:
// value lies farther than bound from the midpoints to the floats on either side of its own.
inline bool roundsAlike(double value, double bound) {
  const float f = static_cast<float>(value);
  if (!std::isfinite(f)) return false;
  // The neighbours of a nonzero float are one step of its bits away, in either direction.
  const auto bits = bitCast<std::uint32_t>(std::fabs(f));
  const double magnitude = std::fabs(static_cast<double>(f));
  const double up = static_cast<double>(bitCast<float>(bits + 1)) - magnitude;
  const double down = bits == 0 ? up : magnitude - static_cast<double>(bitCast<float>(bits - 1));
  const double offset = std::fabs(value) - magnitude;  // exact: both lie within a step
  return up / 2 - offset > bound && down / 2 + offset > bound;
}

}  // namespace core

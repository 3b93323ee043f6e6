#pragma once
// Whether a number that the sections' fast arithmetic computes rounds to the same
// single-precision float as the number the trigonometric way computes, known only to lie
// within a bound of it: the fast way takes its floats only where this holds.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/library_shims.hpp"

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

// The same check for two numbers side by side, a within boundA and b within boundB: true
// when it holds for both. The magnitude of a float is its bits without the sign, so that a
// zero, an infinity and a NaN are refused as above.
inline bool bothRoundAlike(double a, double boundA, double b, double boundB) {
  using Doubles = double __attribute__((vector_size(16)));
  using Floats = float __attribute__((vector_size(8)));
  using Bits = std::int32_t __attribute__((vector_size(8)));
  const Doubles values = {a, b};
  const Doubles reach = Doubles{boundA, boundB} + Doubles{std::fabs(a), std::fabs(b)} * 0x1p-50;
  const Floats low = __builtin_convertvector(values - reach, Floats);
  const Floats high = __builtin_convertvector(values + reach, Floats);
  const Bits size = bitCast<Bits>(low) & 0x7fffffff;
  const Bits alike = (low == high) & (size > 0) & (size <= bitCast<std::int32_t>(std::numeric_limits<float>::max()));
  return (alike[0] & alike[1]) != 0;
}

}  // namespace core

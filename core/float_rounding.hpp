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

// The same check for numbers side by side, each within its bound: a vector of doubles
// (the compiler's vector extension) and its bounds, the float vector of as many lanes and
// the integer one; -1 where it holds, 0 elsewhere. The magnitude of a float is its bits
// without the sign, so that a zero, an infinity and a NaN are refused as above.
template <class Floats, class Bits, class Doubles>
inline Bits roundAlikeLanes(Doubles values, Doubles bounds) {
  const Doubles magnitude = values < 0 ? -values : values;  // a zero's sign changes no sum below
  const Doubles reach = bounds + magnitude * 0x1p-50;
  const Floats low = __builtin_convertvector(values - reach, Floats);
  const Floats high = __builtin_convertvector(values + reach, Floats);
  const Bits size = bitCast<Bits>(low) & 0x7fffffff;
  return (low == high) & (size > 0) & (size <= bitCast<std::int32_t>(std::numeric_limits<float>::max()));
}

// Two numbers, a within boundA and b within boundB: true when the check holds for both.
inline bool bothRoundAlike(double a, double boundA, double b, double boundB) {
  using Doubles = double __attribute__((vector_size(16)));
  using Floats = float __attribute__((vector_size(8)));
  using Bits = std::int32_t __attribute__((vector_size(8)));
  const Bits alike = roundAlikeLanes<Floats, Bits>(Doubles{a, b}, Doubles{boundA, boundB});
  return (alike[0] & alike[1]) != 0;
}

}  // namespace core

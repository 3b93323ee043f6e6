#pragma once
// Numbers of planes side by side, as lanes of the compiler's vector extension: its
// arithmetic is that of each lane's numbers on their own, with the same roundings, on any
// processor, and as many to an instruction as the processor has room for. Eight floats
// or four doubles fill the widest registers of today's desktop processors.
// The vectors pass only between functions of the files that cut planes side by side, so
// how a processor without wide vectors would pass them (of which GCC warns) changes nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/library_shims.hpp"

namespace core::lanes {

constexpr size_t Lanes = 8;     // floats
constexpr size_t HalfLanes = 4;  // doubles
using Floats = float __attribute__((vector_size(32)));
using Ints = std::int32_t __attribute__((vector_size(32)));
using HalfFloats = float __attribute__((vector_size(16)));
using HalfInts = std::int32_t __attribute__((vector_size(16)));
using Doubles = double __attribute__((vector_size(32)));
using Longs = std::int64_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline Floats load(const float* from) {
  Floats v;
  std::memcpy(&v, from, sizeof v);
  return v;
}
[[gnu::always_inline]] inline HalfFloats loadHalf(const float* from) {
  HalfFloats v;
  std::memcpy(&v, from, sizeof v);
  return v;
}
[[gnu::always_inline]] inline void store(Floats v, float* to) { std::memcpy(to, &v, sizeof v); }
[[gnu::always_inline]] inline void store(Ints v, int* to) { std::memcpy(to, &v, sizeof v); }

// The lower (0) or upper (1) four lanes of eight, and eight lanes from two fours.
[[gnu::always_inline]] inline HalfFloats halfOf(Floats v, int upper) {
  return upper != 0 ? __builtin_shufflevector(v, v, 4, 5, 6, 7) : __builtin_shufflevector(v, v, 0, 1, 2, 3);
}
[[gnu::always_inline]] inline Floats join(HalfFloats low, HalfFloats high) {
  return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
}
[[gnu::always_inline]] inline Ints join(HalfInts low, HalfInts high) {
  return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
}
[[gnu::always_inline]] inline Doubles wide(HalfFloats v) { return __builtin_convertvector(v, Doubles); }
[[gnu::always_inline]] inline HalfFloats narrow(Doubles v) { return __builtin_convertvector(v, HalfFloats); }
// A mask (-1 or 0 in every lane) of four doubles as one of four floats.
[[gnu::always_inline]] inline HalfInts narrowMask(Longs mask) { return __builtin_convertvector(mask, HalfInts); }

// The magnitudes as fabs gives them: the bits without the sign.
[[gnu::always_inline]] inline Doubles magnitude(Doubles v) {
  return bitCast<Doubles>(bitCast<Longs>(v) & std::int64_t{0x7fffffffffffffff});
}
[[gnu::always_inline]] inline Floats magnitude(Floats v) { return bitCast<Floats>(bitCast<Ints>(v) & 0x7fffffff); }
// v with its sign turned over where s has its sign bit set, as copysign(1, s) v gives it.
[[gnu::always_inline]] inline Doubles signedLike(Doubles v, Doubles s) {
  const Longs signOfS = bitCast<Longs>(s) & static_cast<std::int64_t>(0x8000000000000000u);
  return bitCast<Doubles>(bitCast<Longs>(v) ^ signOfS);
}
// The square roots one lane at a time, which the compiler computes side by side (where the
// file is compiled without errno for them).
template <class Vector>
[[gnu::always_inline]] inline Vector laneRoots(Vector v) {
  using Number = std::remove_cvref_t<decltype(v[0])>;
  constexpr size_t count = sizeof(Vector) / sizeof(Number);
  Number numbers[count];
  std::memcpy(numbers, &v, sizeof v);
  for (Number& number : numbers) number = std::sqrt(number);
  std::memcpy(&v, numbers, sizeof v);
  return v;
}
[[gnu::always_inline]] inline Floats root(Floats v) { return laneRoots(v); }
[[gnu::always_inline]] inline Doubles root(Doubles v) { return laneRoots(v); }
// Finite where the number less itself is 0 (an infinity or a NaN gives a NaN).
[[gnu::always_inline]] inline Longs finite(Doubles v) { return v - v == 0; }

// The same for a number on its own, so that a formula written once serves both.
inline double root(double v) { return std::sqrt(v); }
inline double magnitude(double v) { return std::fabs(v); }
inline double signedLike(double v, double s) { return std::copysign(1.0, s) * v; }
inline bool finite(double v) { return std::isfinite(v); }

}  // namespace core::lanes

// On x86-64 GCC also builds the functions that take planes side by side for processors
// with AVX2 (eight floats to an instruction), and picks one of the two when the program
// starts. Neither contracts products and sums into fused multiply-adds (AVX2 has none, and
// the files are compiled without contraction), so both give the same floats.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define GRANOSTEREO_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define GRANOSTEREO_WIDE_VECTORS
#endif

#pragma once
// The directions of the shape model's random section planes: uniform inside the ellipsoid
// whose semi-axes are the fabric's axis factors (x along L, y along I, z along S), drawn
// three numbers a try and refused outside it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/random_source.hpp"

namespace core {

struct Direction {
  float x = 0;
  float y = 0;
  float z = 0;
};

// Uniform inside the ellipsoid with semi-axes f, not at its centre: each component is
// (2R - 1) f rounded to a float, from three new numbers R a try.
Direction drawDirection(const std::array<double, 3>& f, RandomSource& random);

// A try of a plane of a massive fabric (all factors 1): its direction, as drawDirection
// draws it, the word its distance is made of, and the words it took, those of the tries
// before it in the same words included.
struct BallTry {
  Direction n;
  uint32_t distanceWord = 0;
  size_t wordsUsed = 0;
};

// The tries that lie whole within words (at most tries.size() of them), one after another
// as drawDirection and a word for the distance take them from these words; how many.
size_t ballTries(std::span<const uint32_t> words, std::span<BallTry> tries);

// The draws of drawDirection for the factors f one at a time, whatever they are: what the
// faster way for a massive fabric (all factors 1) must give, draw for draw and bit for bit.
Direction drawDirectionTryByTry(const std::array<double, 3>& f, RandomSource& random);

}  // namespace core

#pragma once
// The directions of the shape model's random section planes: uniform inside the ellipsoid
// whose semi-axes are the fabric's axis factors (x along L, y along I, z along S), drawn
// three numbers a try and refused outside it.
#include <array>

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

// The draws of drawDirection for the factors f one at a time, whatever they are: what the
// faster way for a massive fabric (all factors 1) must give, draw for draw and bit for bit.
Direction drawDirectionTryByTry(const std::array<double, 3>& f, RandomSource& random);

}  // namespace core

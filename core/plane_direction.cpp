#include "core/plane_direction.hpp"

#include <cstdint>

namespace core {

namespace {

// A component over its axis factor. An axis of factor 1 skips the division, which changes
// no bit there and costs more than the rest of a try.
double overFactor(float component, double factor) { return factor == 1 ? component : component / factor; }

// Uniform inside the unit ball, the draws of all factors 1 to the bit. A component there is
// 2R - 1 = k 2^-31 (k the signed word) rounded to a float, which is k rounded to a float,
// times 2^-31; with the squares of the rounded k summed instead, the sum is the same times
// 2^62, as a power of two changes no rounding. So the test takes the same decisions on a
// shorter chain of instructions, which counts where half the tries are refused at random
// and each refusal waits for its test.
Direction drawInBall(RandomSource& random) {
  constexpr float Unit = 0x1p-31f;
  constexpr double Scale = 0x1p62;
  while (true) {
    const auto x = static_cast<float>(random.nextSignedWord());
    const auto y = static_cast<float>(random.nextSignedWord());
    const auto z = static_cast<float>(random.nextSignedWord());
    const double sum = double(x) * x + double(y) * y + double(z) * z;
    if (1e-7 * Scale < sum && sum < Scale) return {x * Unit, y * Unit, z * Unit};
  }
}

}  // namespace

Direction drawDirectionTryByTry(const std::array<double, 3>& f, RandomSource& random) {
  while (true) {
    Direction n;
    n.x = static_cast<float>(random.nextSigned() * f[0]);
    n.y = static_cast<float>(random.nextSigned() * f[1]);
    n.z = static_cast<float>(random.nextSigned() * f[2]);
    const double u = overFactor(n.x, f[0]), v = overFactor(n.y, f[1]), w = overFactor(n.z, f[2]);
    const double rho2 = u * u + v * v + w * w;
    if (1e-7 < rho2 && rho2 < 1) return n;
  }
}

Direction drawDirection(const std::array<double, 3>& f, RandomSource& random) {
  if (f[0] == 1 && f[1] == 1 && f[2] == 1) return drawInBall(random);
  return drawDirectionTryByTry(f, random);
}

}  // namespace core

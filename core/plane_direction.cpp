#include "core/plane_direction.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/plane_lanes.hpp"

namespace core {

namespace {

// A component over its axis factor. An axis of factor 1 skips the division, which changes
// no bit there and costs more than the rest of a try.
double overFactor(float component, double factor) { return factor == 1 ? component : component / factor; }

// The direction (2R - 1) f of three numbers 2R - 1.
Direction scaled(double a, double b, double c, const std::array<double, 3>& f) {
  return {static_cast<float>(a * f[0]), static_cast<float>(b * f[1]), static_cast<float>(c * f[2])};
}

// Whether the direction lies inside the ellipsoid with semi-axes f, and not at its centre,
// decided on its floats as they are.
bool insideExactly(const Direction& n, const std::array<double, 3>& f) {
  const double u = overFactor(n.x, f[0]), v = overFactor(n.y, f[1]), w = overFactor(n.z, f[2]);
  const double rho2 = u * u + v * v + w * w;
  return 1e-7 < rho2 && rho2 < 1;
}

// Uniform inside the unit ball, the draws of all factors 1 to the bit. A component there is
// 2R - 1 = k 2^-31 (k the signed word) rounded to a float, which is k rounded to a float,
// times 2^-31; with the squares of the rounded k summed instead, the sum is the same times
// 2^62, as a power of two changes no rounding. So the test takes the same decisions on a
// shorter chain of instructions, which counts where half the tries are refused at random
// and each refusal waits for its test.
constexpr float BallUnit = 0x1p-31f;
constexpr double BallScale = 0x1p62;

bool insideBall(double sum) { return 1e-7 * BallScale < sum && sum < BallScale; }

Direction drawInBall(RandomSource& random) {
  while (true) {
    const auto x = static_cast<float>(random.nextSignedWord());
    const auto y = static_cast<float>(random.nextSignedWord());
    const auto z = static_cast<float>(random.nextSignedWord());
    const double sum = double(x) * x + double(y) * y + double(z) * z;
    if (insideBall(sum)) return {x * BallUnit, y * BallUnit, z * BallUnit};
  }
}

// A word as the signed word it gives, rounded to a float.
float signedFloat(uint32_t word) { return static_cast<float>(static_cast<int32_t>(word ^ 0x80000000u)); }

// Whether the three words from each of eight places make a direction inside the ball, as
// drawInBall decides it, the places side by side: where half the tries are refused at
// random, no decision then waits for a branch. The eleventh word from the first must exist.
GRANOSTEREO_WIDE_VECTORS void markInsideBall(const uint32_t* words, int* inside) {
  using namespace lanes;
  Floats c[3];
  for (size_t axis = 0; axis < 3; ++axis) {
    Ints w;
    std::memcpy(&w, words + axis, sizeof w);
    c[axis] = __builtin_convertvector(w ^ static_cast<std::int32_t>(0x80000000u), Floats);
  }
  HalfInts in[2];
  for (int upper = 0; upper < 2; ++upper) {
    const Doubles x = wide(halfOf(c[0], upper)), y = wide(halfOf(c[1], upper)), z = wide(halfOf(c[2], upper));
    const Doubles sum = x * x + y * y + z * z;
    in[upper] = narrowMask((1e-7 * BallScale < sum) & (sum < BallScale)) & 1;
  }
  store(join(in[0], in[1]), inside);
}

// Uniform inside the ellipsoid of a fabric, the draws of drawDirectionTryByTry to the bit.
// A component over its factor is 2R - 1 to within a relative 2^-24 + 2^-52 (the rounding to
// a float, and of the product and the quotient), so the sum of the squares of the numbers
// 2R - 1 themselves is the ellipsoid's test to within a relative 2^-22. A sum further than
// 2^-20 from both bounds decides alone; the rest, one in about a million, are decided on the
// floats. So a refusal no longer waits for the divisions. The factors must keep every
// nonzero component a normal float, whose rounding is relative.
Direction drawInEllipsoid(const std::array<double, 3>& f, RandomSource& random) {
  constexpr double Margin = 0x1p-20;
  while (true) {
    const double a = random.nextSigned(), b = random.nextSigned(), c = random.nextSigned();
    const double sum = a * a + b * b + c * c;
    if (sum <= 1e-7 * (1 - Margin) || sum >= 1 + Margin) continue;
    const Direction n = scaled(a, b, c, f);
    if ((1e-7 * (1 + Margin) < sum && sum < 1 - Margin) || insideExactly(n, f)) return n;
  }
}

bool keepsComponentsNormal(double factor) { return factor >= 0x1p-60 && factor <= 0x1p60; }

}  // namespace

size_t ballTries(std::span<const uint32_t> words, std::span<BallTry> tries) {
  using lanes::Lanes;
  // Whether each place starts a direction inside the ball, eight places at a time as the
  // tries come to them (the last places one by one).
  std::array<int, RandomSource::StateWords + Lanes> inside;
  const size_t end = std::min<size_t>(words.size(), RandomSource::StateWords);
  size_t marked = 0;
  auto markTo = [&](size_t place) {
    for (; marked <= place && marked + Lanes + 2 <= end; marked += Lanes) markInsideBall(&words[marked], &inside[marked]);
    for (; marked <= place && marked + 2 < end; ++marked) {
      const float x = signedFloat(words[marked]), y = signedFloat(words[marked + 1]), z = signedFloat(words[marked + 2]);
      inside[marked] = insideBall(double(x) * x + double(y) * y + double(z) * z) ? 1 : 0;
    }
  };
  // A refused try takes three words, a taken one four: the next try's place follows from
  // the last decision alone.
  size_t place = 0, count = 0;
  while (count < tries.size() && place + 4 <= end) {
    if (place >= marked) markTo(place);
    const int in = inside[place];
    tries[count].wordsUsed = place;
    count += static_cast<size_t>(in);
    place += 3 + static_cast<size_t>(in);
  }
  for (size_t t = 0; t < count; ++t) {
    BallTry& ball = tries[t];
    const size_t at = ball.wordsUsed;
    ball.n = {signedFloat(words[at]) * BallUnit, signedFloat(words[at + 1]) * BallUnit,
              signedFloat(words[at + 2]) * BallUnit};
    ball.distanceWord = words[at + 3];
    ball.wordsUsed = at + 4;
  }
  return count;
}

Direction drawDirectionTryByTry(const std::array<double, 3>& f, RandomSource& random) {
  while (true) {
    const double a = random.nextSigned(), b = random.nextSigned(), c = random.nextSigned();
    if (const Direction n = scaled(a, b, c, f); insideExactly(n, f)) return n;
  }
}

Direction drawDirection(const std::array<double, 3>& f, RandomSource& random) {
  if (f[0] == 1 && f[1] == 1 && f[2] == 1) return drawInBall(random);
  if (keepsComponentsNormal(f[0]) && keepsComponentsNormal(f[1]) && keepsComponentsNormal(f[2]))
    return drawInEllipsoid(f, random);
  return drawDirectionTryByTry(f, random);
}

}  // namespace core

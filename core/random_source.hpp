#pragma once
// Uniform random numbers on [0, 1) with 32-bit resolution from a seeded generator,
// so that a run with a given seed can be repeated exactly.
#include <cstdint>
#include <random>

namespace core {

class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 0) : engine_(seed) {}
  void seed(uint32_t seed) { engine_.seed(seed); }
  double next() { return static_cast<double>(engine_()) * (1.0 / 4294967296.0); }

 private:
  std::mt19937 engine_;
};

}  // namespace core

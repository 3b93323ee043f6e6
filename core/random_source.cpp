#include "core/random_source.hpp"

namespace core {

namespace {

constexpr int Shift = 397;  // the distance of the word each step mixes in
constexpr uint32_t Twist = 0x9908b0dfu;
constexpr uint32_t UpperBit = 0x80000000u;

// One step of the recurrence: the upper bit of a word and the lower bits of the next,
// twisted, into the word Shift ahead.
inline uint32_t twisted(uint32_t word, uint32_t nextWord, uint32_t ahead) {
  const uint32_t y = (word & UpperBit) | (nextWord & ~UpperBit);
  return ahead ^ (y >> 1) ^ ((0u - (y & 1u)) & Twist);
}

}  // namespace

void RandomSource::seed(uint32_t seed) {
  state_[0] = seed;
  for (uint32_t i = 1; i < StateWords; ++i) state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
  taken_ = StateWords;
}

void RandomSource::refill() {
  constexpr int N = StateWords, Rest = N - Shift;
  uint32_t* x = state_.data();
  // Two runs, each with fixed distances between the words it reads and writes, so that
  // each vectorises: the first mixes in words still to be renewed, the second those the
  // steps Rest before it renewed.
  for (int i = 0; i < Rest; ++i) x[i] = twisted(x[i], x[i + 1], x[i + Shift]);
  for (int i = Rest; i < N - 1; ++i) x[i] = twisted(x[i], x[i + 1], x[i - Rest]);
  x[N - 1] = twisted(x[N - 1], x[0], x[Shift - 1]);
  for (int i = 0; i < N; ++i) {
    uint32_t y = x[i];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    words_[i] = y;
  }
  taken_ = 0;
}

}  // namespace core

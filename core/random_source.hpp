#pragma once
// Uniform random numbers on [0, 1) with 32-bit resolution from a seeded generator,
// so that a run with a given seed can be repeated exactly.
//
// The generator is the 32-bit Mersenne Twister, word for word the sequence of std::mt19937
// for every seed (results of earlier runs depend on it). It regenerates its 624 words of
// state in loops the compiler vectorises and tempers them all at once into a buffer, so
// that a number costs a load and a conversion.
#include <array>
#include <cstdint>

namespace core {

class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 0) { this->seed(seed); }
  void seed(uint32_t seed);

  // The next 32-bit word of the generator.
  uint32_t nextWord() {
    if (taken_ == StateWords) refill();
    return words_[taken_++];
  }
  double next() { return static_cast<double>(nextWord()) * (1.0 / 4294967296.0); }
  // The next word less 2^31, on [-2^31, 2^31).
  int32_t nextSignedWord() { return static_cast<int32_t>(nextWord() ^ 0x80000000u); }
  // 2 * next() - 1 to the last bit, on [-1, 1): the signed word scaled, which is exact.
  double nextSigned() { return static_cast<double>(nextSignedWord()) * (1.0 / 2147483648.0); }

 private:
  static constexpr int StateWords = 624;
  void refill();

  std::array<uint32_t, StateWords> state_{};
  std::array<uint32_t, StateWords> words_{};  // the state tempered: the numbers to give
  int taken_ = StateWords;
};

}  // namespace core

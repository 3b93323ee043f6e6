#pragma once
// Uniform random numbers on [0, 1) with 32-bit resolution from a seeded generator,
// so that a run with a given seed can be repeated exactly.
//
// The generator is the 32-bit Mersenne Twister, word for word the sequence of std::mt19937
// for every seed (results of earlier runs depend on it). It regenerates its 624 words of
// state in loops the compiler vectorises and tempers them all at once into a buffer, so
// that a number costs a load and a conversion.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace core {

class RandomSource {
 public:
  static constexpr int StateWords = 624;  // the words made at a time

  explicit RandomSource(uint32_t seed = 0) { this->seed(seed); }
  void seed(uint32_t seed);

  // The next 32-bit word of the generator.
  uint32_t nextWord() {
    if (taken_ == StateWords) refill();
    return words_[taken_++];
  }
  double next() { return unitOf(nextWord()); }
  // The number on [0, 1) that next() makes of a word.
  static double unitOf(uint32_t word) { return static_cast<double>(word) * (1.0 / 4294967296.0); }
  // The next word less 2^31, on [-2^31, 2^31).
  int32_t nextSignedWord() { return static_cast<int32_t>(nextWord() ^ 0x80000000u); }
  // 2 * next() - 1 to the last bit, on [-1, 1): the signed word scaled, which is exact.
  double nextSigned() { return static_cast<double>(nextSignedWord()) * (1.0 / 2147483648.0); }

  // The words to come that are made already (at least one): to be read ahead, and then as
  // many of them as were used taken with skip (never more than wordsAhead gave).
  std::span<const uint32_t> wordsAhead() {
    if (taken_ == StateWords) refill();
    return std::span<const uint32_t>(words_).subspan(static_cast<size_t>(taken_));
  }
  void skip(size_t words) { taken_ += static_cast<int>(words); }

 private:
  void refill();

  std::array<uint32_t, StateWords> state_{};
  std::array<uint32_t, StateWords> words_{};  // the state tempered: the numbers to give
  int taken_ = StateWords;
};

}  // namespace core

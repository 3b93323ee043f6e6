#include "core/sort_doubles.hpp"

#include <array>
#include <cstddef>
#include <utility>

#include "core/library_shims.hpp"

namespace core {

namespace {

constexpr int DigitBits = 8;
constexpr int Digits = 64 / DigitBits;
constexpr size_t Buckets = size_t{1} << DigitBits;
constexpr uint64_t SignBit = uint64_t{1} << 63;

// A key whose unsigned order is the order of the doubles: a positive double's bits with the
// sign set above every negative's, a negative's inverted so that larger magnitudes come first.
uint64_t orderedKey(double value) {
  const uint64_t bits = bitCast<uint64_t>(value);
  return (bits & SignBit) != 0 ? ~bits : bits | SignBit;
}

double valueOfKey(uint64_t key) { return bitCast<double>((key & SignBit) != 0 ? key & ~SignBit : ~key); }

size_t digitOf(uint64_t key, int digit) { return static_cast<size_t>(key >> (digit * DigitBits)) & (Buckets - 1); }

}  // namespace

void sortDoubles(std::vector<double>& values, std::vector<uint64_t>& room) {
  const size_t n = values.size();
  if (n < 2) return;
  room.resize(2 * n);
  uint64_t* from = room.data();
  uint64_t* to = from + n;
  // The keys, and how many of them have each value of each digit, in one pass.
  std::array<std::array<size_t, Buckets>, Digits> counts{};
  for (size_t i = 0; i < n; ++i) {
    const uint64_t key = orderedKey(values[i]);
    from[i] = key;
    for (int d = 0; d < Digits; ++d) ++counts[static_cast<size_t>(d)][digitOf(key, d)];
  }
  // Least significant digit first, each pass stable; a digit all keys share moves nothing.
  for (int d = 0; d < Digits; ++d) {
    std::array<size_t, Buckets>& count = counts[static_cast<size_t>(d)];
    if (count[digitOf(from[0], d)] == n) continue;
    size_t start = 0;
    for (size_t& c : count) start += std::exchange(c, start);
    for (size_t i = 0; i < n; ++i) to[count[digitOf(from[i], d)]++] = from[i];
    std::swap(from, to);
  }
  for (size_t i = 0; i < n; ++i) values[i] = valueOfKey(from[i]);
}

}  // namespace core

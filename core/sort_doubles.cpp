#include "core/sort_doubles.hpp"

#include <algorithm>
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
// Runs of keys sharing their upper half that are sorted by insertion, not by digits.
constexpr size_t ShortRun = 16;

// A key whose unsigned order is the order of the doubles: a positive double's bits with the
// sign set above every negative's, a negative's inverted so that larger magnitudes come first.
uint64_t orderedKey(double value) {
  const uint64_t bits = bitCast<uint64_t>(value);
  return (bits & SignBit) != 0 ? ~bits : bits | SignBit;
}

double valueOfKey(uint64_t key) { return bitCast<double>((key & SignBit) != 0 ? key & ~SignBit : ~key); }

size_t digitOf(uint64_t key, int digit) { return static_cast<size_t>(key >> (digit * DigitBits)) & (Buckets - 1); }

uint64_t upperHalf(uint64_t key) { return key >> 32; }

// Sorts the n keys by their digits first..last - 1, least significant first, each pass
// stable, moving them between keys and other; returns the one that holds them at the end.
// A digit all keys share moves nothing.
uint64_t* sortByDigits(uint64_t* keys, uint64_t* other, size_t n, int first, int last) {
  std::array<std::array<uint32_t, Buckets>, Digits> counts{};
  for (size_t i = 0; i < n; ++i)
    for (int d = first; d < last; ++d) ++counts[static_cast<size_t>(d)][digitOf(keys[i], d)];
  for (int d = first; d < last; ++d) {
    std::array<uint32_t, Buckets>& count = counts[static_cast<size_t>(d)];
    if (count[digitOf(keys[0], d)] == n) continue;
    uint32_t start = 0;
    for (uint32_t& c : count) start += std::exchange(c, start);
    for (size_t i = 0; i < n; ++i) other[count[digitOf(keys[i], d)]++] = keys[i];
    std::swap(keys, other);
  }
  return keys;
}

void insertionSort(uint64_t* keys, size_t n) {
  for (size_t i = 1; i < n; ++i) {
    const uint64_t key = keys[i];
    size_t j = i;
    for (; j > 0 && keys[j - 1] > key; --j) keys[j] = keys[j - 1];
    keys[j] = key;
  }
}

}  // namespace

void sortDoubles(std::vector<double>& values, std::vector<uint64_t>& room) {
  const size_t n = values.size();
  if (n < 2) return;
  room.resize(2 * n);
  uint64_t* keys = room.data();
  for (size_t i = 0; i < n; ++i) keys[i] = orderedKey(values[i]);
  // By the upper halves first: they hold sign, exponent and 20 bits of the fraction, so
  // keys that share one, values within about a millionth of each other, are few and lie
  // side by side; each such run is then sorted by the lower halves.
  uint64_t* sorted = sortByDigits(keys, keys + n, n, Digits / 2, Digits);
  uint64_t* other = sorted == keys ? keys + n : keys;
  for (size_t i = 0, end = 1; i < n; i = end++) {
    while (end < n && upperHalf(sorted[end]) == upperHalf(sorted[i])) ++end;
    const size_t length = end - i;
    if (length == 1) continue;
    if (length <= ShortRun) {
      insertionSort(sorted + i, length);
    } else if (uint64_t* run = sortByDigits(sorted + i, other + i, length, 0, Digits / 2); run != sorted + i) {
      std::copy(run, run + length, sorted + i);
    }
  }
  for (size_t i = 0; i < n; ++i) values[i] = valueOfKey(sorted[i]);
}

}  // namespace core

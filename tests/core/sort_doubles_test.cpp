#include "core/sort_doubles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/library_shims.hpp"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Tiny = std::numeric_limits<double>::denorm_min();
constexpr double Largest = std::numeric_limits<double>::max();

std::vector<uint64_t> sortedBits(const std::vector<double>& values) {
  std::vector<uint64_t> bits;
  for (const double v : values) bits.push_back(core::bitCast<uint64_t>(v));
  std::sort(bits.begin(), bits.end());
  return bits;
}

// The order std::sort gives, and the very values given (zeros keep their signs).
void expectSortedAsStdSort(const std::vector<double>& given) {
  std::vector<double> expected = given;
  std::sort(expected.begin(), expected.end());
  std::vector<double> values = given;
  std::vector<uint64_t> room;
  core::sortDoubles(values, room);
  EXPECT_EQ(values, expected);
  EXPECT_EQ(sortedBits(values), sortedBits(given));
}

TEST(SortDoubles, OrdersAsStdSortDoes) {
  const std::vector<std::vector<double>> cases = {
      {},
      {2.5},
      {3, -1, 2, -7.25, 0.5, -0.5, 1e300, -1e-300},
      {0.0, -0.0, 1, -0.0, 0.0, -1, -0.0},
      {Inf, -Inf, 0, Largest, -Largest, Tiny, -Tiny, 1, -Inf, Inf},
      {4, 4, 4, 4, 4},
      {1, 1, -1, -1, 2, 2, 1, -1, 2},
      {-3, -2, -1, 0, 1, 2, 3},
      {3, 2, 1, 0, -1, -2, -3},
      {1.0, std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0), -1.0, std::nextafter(-1.0, 0.0)},
  };
  for (const std::vector<double>& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    expectSortedAsStdSort(c);
  }
}

// Sizes like the shape model's, spread over every digit of the keys, with both signs and
// repeated values; and a crowd of sizes that differ in their last bits only, as the
// sections of a crystal cut almost parallel to a face have, in runs short and long.
TEST(SortDoubles, OrdersManyRandomValuesAsStdSortDoes) {
  std::mt19937 engine(3);
  std::uniform_real_distribution<double> uniform(-1, 1);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    const double v = uniform(engine);
    values.push_back(i % 5 == 0 ? std::ldexp(v, static_cast<int>(engine() % 200) - 100) : v);
    if (i % 97 == 0) values.push_back(values[static_cast<size_t>(i / 2)]);
    if (i % 7 == 0) values.push_back(3 * (1 + 1e-7 * uniform(engine)));
    if (i % 1000 == 0)
      for (int k = 0; k < 5; ++k) values.push_back((1 + i) * (1 + 1e-12 * uniform(engine)));
  }
  expectSortedAsStdSort(values);
}

}  // namespace

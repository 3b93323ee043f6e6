/*
 * Pins core's number reading and writing to tables of literal results, then to each other. The
 * tables compare error code, stop position and value or text at the edges of the format. The last
 * test writes random doubles and reads them back, so it needs both directions to work; an error
 * common to both could cancel out there, but not in the tables.
 */
#include "core/library_shims.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

using core::fromChars;
using core::toChars;

// The numbers the engine reads are read as std::from_chars reads them on every build: the
// same texts, the same stop, the same double, the same refusals.
TEST(LibraryShims, ReadsNumbersAsTheStandardLibraryDoes) {
  struct Case {
    const char* text;
    std::errc error;
    int used;
    double value;  // NaN: any NaN
  };
  // Loaded into the output before each read. None of the texts spells -7, so a refused read that
  // still writes to the output shows up.
  const double unchanged = -7;
  // The two texts near 2.47e-324 lie on either side of half the smallest double: the lower is out
  // of range, the upper rounds up to 4.94e-324. An exponent without digits is not part of the
  // number, so "1e" stops after one character and yields 1.
  const Case cases[] = {
      {"1e400", std::errc::result_out_of_range, 5, unchanged},
      {"-1e400", std::errc::result_out_of_range, 6, unchanged},
      {"1e-400", std::errc::result_out_of_range, 6, unchanged},
      {"2.4703282292062327e-324", std::errc::result_out_of_range, 23, unchanged},
      {"2.4703282292062328e-324", std::errc(), 23, 4.9406564584124654e-324},
      {"4e-320", std::errc(), 6, 3.999955468730732e-320},
      {"1.7976931348623158e308", std::errc(), 22, 1.7976931348623157e308},
      {"1.7976931348623159e308", std::errc::result_out_of_range, 22, unchanged},
      {"0e-999", std::errc(), 6, 0},
      {"0.000", std::errc(), 5, 0},
      {"-.5", std::errc(), 3, -0.5},
      {"00012", std::errc(), 5, 12},
      {"1E5", std::errc(), 3, 1e5},
      {"0.1", std::errc(), 3, 0.1},
      {"1e", std::errc(), 1, 1},
      {"1e+", std::errc(), 1, 1},
      {"1.", std::errc(), 2, 1},
      {"12abc", std::errc(), 2, 12},
      {"0x10", std::errc(), 1, 0},
      {"infinity", std::errc(), 8, INFINITY},
      {"-inf", std::errc(), 4, -INFINITY},
      {"-nan(abc)", std::errc(), 9, NAN},
      {"+1", std::errc::invalid_argument, 0, unchanged},
      {".", std::errc::invalid_argument, 0, unchanged},
      {" 1", std::errc::invalid_argument, 0, unchanged},
      {"", std::errc::invalid_argument, 0, unchanged},
  };
  for (const Case& c : cases) {
    double value = unchanged;
    const auto [end, error] = fromChars(c.text, c.text + std::strlen(c.text), value);
    EXPECT_EQ(error, c.error) << c.text;
    // A text that is no number leaves the stop at its start, but one out of range is still
    // consumed: "1e400" gives 5.
    EXPECT_EQ(end - c.text, c.used) << c.text;
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(value)) << c.text;
    else
      EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(LibraryShims, WritesNumbersAsTheStandardLibraryDoes) {
  struct Case {
    double value;
    std::chars_format format;
    int precision;
    const char* text;
  };
  // The precision counts digits after the point, except in general format, where it counts
  // significant digits: 1234567 at 3 is 1.23e+06. Exact ties go to the even digit, so 0.125 gives
  // 0.12.
  const Case cases[] = {
      {0.1, std::chars_format::scientific, 16, "1.0000000000000001e-01"},
      {4.9406564584124654e-324, std::chars_format::scientific, 16, "4.9406564584124654e-324"},
      {-2.5, std::chars_format::scientific, 6, "-2.500000e+00"},
      {1e21, std::chars_format::scientific, 0, "1e+21"},
      {0.125, std::chars_format::fixed, 2, "0.12"},
      {2.5, std::chars_format::fixed, 0, "2"},
      {1234567.0, std::chars_format::general, 3, "1.23e+06"},
      {-0.0, std::chars_format::scientific, 2, "-0.00e+00"},
      {INFINITY, std::chars_format::scientific, 3, "inf"},
  };
  for (const Case& c : cases) {
    char text[64];
    const auto [end, error] = toChars(text, text + sizeof text, c.value, c.format, c.precision);
    ASSERT_EQ(error, std::errc()) << c.text;
    // toChars returns an end pointer and writes no terminator, so the string is built from the
    // pair.
    EXPECT_EQ(std::string(text, end), c.text);
  }
  // The text would be 5.000e-01, nine characters for four places.
  char small[4];
  EXPECT_EQ(toChars(small, small + sizeof small, 0.5, std::chars_format::scientific, 3).ec, std::errc::value_too_large);
}

// Seventeen significant digits name every double: written and read back, each comes back
// to the bit.
TEST(LibraryShims, SeventeenDigitsRoundTripEveryDouble) {
  auto bitsOf = [](double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    return bits;
  };
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 20000; ++i) {
    const uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    // Infinities and NaNs are skipped, about ten of the 20000 patterns; the text of a NaN need not
    // carry its bits.
    if (!std::isfinite(v)) continue;
    char text[40];
    const auto written = toChars(text, text + sizeof text, v, std::chars_format::scientific, 16);
    double back = 0;
    const auto read = fromChars(text, written.ptr, back);
    ASSERT_EQ(read.ec, std::errc()) << std::string(text, written.ptr);
    // Comparing bits also tells -0.0 from 0.0, which == would not.
    ASSERT_EQ(bitsOf(back), bits) << std::string(text, written.ptr);
  }
}

/*
 * Holds the formatting, reading and rounding of numbers to fixed examples, and the formatting also
 * to printf over generated values. Formatting returns whole strings that are compared exactly.
 * Reading comes in two forms: the parse functions return an empty optional on bad text, the read
 * functions a status whose message quotes it.
 */
#include "core/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace core;

TEST(NumberText, FixedRoundsHalfToEvenOnTheExactValue) {
  struct Case { double v; int d; const char* text; };
  // The sign goes when no digit other than zero is left, so -0.001 at two decimals is 0.00, while
  // -1.005 at one keeps it as -1.0.
  const Case cases[] = {
      {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {2.5, 0, "2"}, {3.5, 0, "4"}, {1234567.891, 1, "1234567.9"},
      {-0.001, 2, "0.00"}, {-1.005, 1, "-1.0"}, {12.3456, 4, "12.3456"}, {0.5, 2, "0.50"}, {1e20, 0, "100000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFixed(c.v, c.d), c.text) << c.v;
  EXPECT_EQ(formatFixed(1.5, 2, ','), "1,50");
}

TEST(NumberText, GeneralUsesPositionalOrScientificByExponent) {
  struct Case { double v; int p; const char* text; };
  // The exponent is taken after rounding to p digits. At three digits 99.96 becomes 1.00e2 and is
  // written 100, but 999.6 becomes 1.00e3, whose exponent has reached p, and is written 1E3.
  // Trailing zeros after the point are dropped.
  const Case cases[] = {
      {0, 3, "0"},          {1.5e-6, 3, "1.5E-6"}, {12300, 3, "1.23E4"}, {1230, 4, "1230"},   {0.00001, 3, "0.00001"},
      {0.000001, 3, "1E-6"}, {2.5, 3, "2.5"},      {99.96, 3, "100"},    {999.6, 3, "1E3"},    {-0.012345, 3, "-0.0123"},
      {123.0, 10, "123"},    {1.0 / 3, 4, "0.3333"}, {8.25, 4, "8.25"},  {1e-7, 4, "1E-7"},    {-2e10, 3, "-2E10"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatGeneral(c.v, c.p), c.text) << c.v;
  EXPECT_EQ(formatGeneral(0.25, 3, ','), "0,25");
}

// Both formats round the exact binary value as printf does: checked against it on values of
// every magnitude, on ties of few decimals and on the sizes of a typed sample.
TEST(NumberText, FormatsAsPrintfDoes) {
  std::mt19937_64 random(7);
  std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, 0.125, 1e-300, 9.5e-5, 99999.99995, 1e22, -7.25e-9};
  for (int k = 0; k < 4000; ++k) {
    double bits;
    const uint64_t word = random();
    std::memcpy(&bits, &word, sizeof bits);
    if (std::isfinite(bits)) values.push_back(bits);
    // A whole number up to 20000 over a power of two up to 2^11 is exact in a double, so real ties
    // occur: 5 / 8 = 0.625 is one at two decimals.
    values.push_back(std::ldexp(static_cast<double>(random() % 20001), -static_cast<int>(random() % 12)));
    values.push_back((static_cast<double>(random() % 2000001) - 1000000) * 1e-4 * std::pow(10.0, random() % 7));
  }
  // The largest double has 309 digits before the point; with sign, point, ten decimals and
  // terminator that still fits.
  char expected[512];
  for (double v : values) {
    for (int d : {0, 1, 2, 4, 10}) {
      std::snprintf(expected, sizeof expected, "%.*f", d, v);
      std::string text = expected;
      // printf writes -0.00 for a negative value that rounds to zero, where formatFixed writes no
      // sign.
      if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
      ASSERT_EQ(formatFixed(v, d), text) << v << " " << d;
    }
    if (v == 0) continue;
    for (int p : {1, 3, 4, 7, 10, 15, 17}) {
      // %e counts the digits after the point, so p significant digits need p - 1.
      std::snprintf(expected, sizeof expected, "%.*e", p - 1, v);
      const std::string text = formatGeneral(v, p);
      // The same decimal number as printf's digits, in the layout its exponent calls for.
      ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(expected, nullptr)) << v << " " << p << " " << text;
      // Read from printf's rounded text rather than from v, so that a value such as 999.6 at p = 3
      // counts with exponent 3.
      const int exponent = std::atoi(std::strchr(expected, 'e') + 1);
      ASSERT_EQ(text.find('E') != std::string::npos, !(exponent > -6 && exponent < p)) << v << " " << p << " " << text;
    }
  }
}

TEST(NumberText, ReadsNumbersWithTheGivenSeparatorOnly) {
  EXPECT_EQ(parseNumber("1.5", '.'), 1.5);
  EXPECT_EQ(parseNumber(" 1,5 ", ','), 1.5);
  EXPECT_EQ(parseNumber("-2e3", '.'), -2000);
  EXPECT_EQ(parseNumber(".5", '.'), 0.5);
  EXPECT_EQ(parseNumber("5.", '.'), 5.0);
  // The whole text must be one finite number. "1e" is refused here, although fromChars accepts its
  // leading 1, and a comma is neither a decimal nor a grouping sign when the separator is a point.
  for (const char* bad : {"", "  ", "1,5", "1.000,5", "abc", "1.2.3", "1e", "inf", "nan", "0x10", "1 2", "1e999"})
    EXPECT_FALSE(parseNumber(bad, '.').has_value()) << bad;
  EXPECT_FALSE(parseNumber("1.5", ',').has_value());
  EXPECT_EQ(parseInteger(" 7 "), 7);
  // A fraction is refused even when its value is whole.
  EXPECT_FALSE(parseInteger("7.0").has_value());
}

TEST(NumberText, ConversionFailuresQuoteTheText) {
  const auto number = readNumber("abc", '.');
  // Stops the test here if the read succeeded, before the status is asked for its message.
  ASSERT_FALSE(number.ok());
  EXPECT_EQ(number.status().message(), "'abc' is not a valid floating point value");
  EXPECT_EQ(number.status().kind(), ProblemKind::Error);
  EXPECT_EQ(readInteger("x").status().message(), "'x' is not a valid integer value");
  EXPECT_EQ(*readNumber(" 1,5 ", ','), 1.5);
}

// The results defined on a table's rounded values read them back as the table shows them.
TEST(NumberText, RoundedToDecimalsIsTheShownValue) {
  EXPECT_EQ(roundedToDecimals(2.345, 2), 2.35);  // 2.345 is stored a little above
  EXPECT_EQ(roundedToDecimals(0.125, 2), 0.12);  // an exact tie goes to the even digit
  EXPECT_EQ(roundedToDecimals(-0.001, 2), 0.0);
  // NaN has no shown value, so the result is empty rather than a number.
  EXPECT_FALSE(roundedToDecimals(std::nan(""), 2));
  EXPECT_FALSE(roundedToDecimals(1e70, 2)) << "too long to read back";
}

TEST(NumberText, DecimalsForFollowsTheSizeOfTheValue) {
  struct Case { double x; int decimals; };
  // Each limit belongs to the smaller size: 1 still gets 3 decimals and 1.0001 gets 2. Zero gets
  // none, and -5 gets the 4 of values below 0.1 because the sign counts.
  const Case cases[] = {{0, 0}, {-5, 4}, {0.0999, 4}, {0.1, 3}, {1, 3}, {1.0001, 2}, {10, 2}, {10.5, 1}, {100, 1}, {100.1, 0}};
  for (const Case& c : cases) EXPECT_EQ(decimalsFor(c.x), c.decimals) << c.x;
}

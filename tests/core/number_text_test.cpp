/*
 * Checks the conversions between numbers and text in both directions. formatFixed and
 * formatGeneral write a double, parseNumber and parseInteger give an empty optional for text they
 * reject, and readNumber and readInteger turn such a rejection into a status whose message quotes
 * the text.
 */
#include "core/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace core;

TEST(NumberText, FixedRoundsHalfToEvenOnTheExactValue) {
  struct Case { double v; int d; const char* text; };
  // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digits 2 and 8.
  // A negative value that rounds to zero loses its sign: -0.001 is written 0.00.
  const Case cases[] = {
      {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {2.5, 0, "2"}, {3.5, 0, "4"}, {1234567.891, 1, "1234567.9"},
      {-0.001, 2, "0.00"}, {-1.005, 1, "-1.0"}, {12.3456, 4, "12.3456"}, {0.5, 2, "0.50"}, {1e20, 0, "100000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFixed(c.v, c.d), c.text) << c.v;
  EXPECT_EQ(formatFixed(1.5, 2, ','), "1,50");
}

TEST(NumberText, GeneralUsesPositionalOrScientificByExponent) {
  struct Case { double v; int p; const char* text; };
  // The exponent counts after rounding: with 3 digits 99.96 becomes 100 and stays positional,
  // while 999.6 becomes 1000, one digit too many, and turns into 1E3. On the small side 0.00001 is
  // still positional and 0.000001 is not.
  const Case cases[] = {
      {0, 3, "0"},          {1.5e-6, 3, "1.5E-6"}, {12300, 3, "1.23E4"}, {1230, 4, "1230"},   {0.00001, 3, "0.00001"},
      {0.000001, 3, "1E-6"}, {2.5, 3, "2.5"},      {99.96, 3, "100"},    {999.6, 3, "1E3"},    {-0.012345, 3, "-0.0123"},
      {123.0, 10, "123"},    {1.0 / 3, 4, "0.3333"}, {8.25, 4, "8.25"},  {1e-7, 4, "1E-7"},    {-2e10, 3, "-2E10"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatGeneral(c.v, c.p), c.text) << c.v;
  EXPECT_EQ(formatGeneral(0.25, 3, ','), "0,25");
}

TEST(NumberText, ReadsNumbersWithTheGivenSeparatorOnly) {
  EXPECT_EQ(parseNumber("1.5", '.'), 1.5);
  EXPECT_EQ(parseNumber(" 1,5 ", ','), 1.5);
  EXPECT_EQ(parseNumber("-2e3", '.'), -2000);
  EXPECT_EQ(parseNumber(".5", '.'), 0.5);
  EXPECT_EQ(parseNumber("5.", '.'), 5.0);
  // The whole text has to be one finite decimal number. inf, nan and 0x10, which strtod would
  // take, are refused, and so is 1e999, which overflows a double.
  for (const char* bad : {"", "  ", "1,5", "1.000,5", "abc", "1.2.3", "1e", "inf", "nan", "0x10", "1 2", "1e999"})
    EXPECT_FALSE(parseNumber(bad, '.').has_value()) << bad;
  EXPECT_FALSE(parseNumber("1.5", ',').has_value());
  EXPECT_EQ(parseInteger(" 7 "), 7);
  EXPECT_FALSE(parseInteger("7.0").has_value());
}

TEST(NumberText, ConversionFailuresQuoteTheText) {
  const auto number = readNumber("abc", '.');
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
  EXPECT_FALSE(roundedToDecimals(std::nan(""), 2));
  EXPECT_FALSE(roundedToDecimals(1e70, 2)) << "too long to read back";
}

TEST(NumberText, DecimalsForFollowsTheSizeOfTheValue) {
  struct Case { double x; int decimals; };
  // The limits 1, 10 and 100 belong to the range below them, but 0.1 to the one above. The sign
  // counts, so -5 gets the 4 decimals of the values under 0.1, and 0 is a case of its own.
  const Case cases[] = {{0, 0}, {-5, 4}, {0.0999, 4}, {0.1, 3}, {1, 3}, {1.0001, 2}, {10, 2}, {10.5, 1}, {100, 1}, {100.1, 0}};
  for (const Case& c : cases) EXPECT_EQ(decimalsFor(c.x), c.decimals) << c.x;
}

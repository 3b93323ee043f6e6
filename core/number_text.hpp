#pragma once
// Number texts as the window shows and reads them: the two display formats, the
// rounding rule, and reading a number typed with the user's decimal separator.
#include <optional>
#include <string>
#include <string_view>

#include "core/status.hpp"

namespace core {

// Nearest integer, halves to the even integer.
double roundHalfEven(double v);

// F(p, d): v rounded to d decimals in plain positional notation (the precision
// of the display format plays no part, so it is not an argument).
std::string formatFixed(double v, int decimals, char decimalSeparator = '.');

// G(p): v rounded to p significant digits, trailing zeros and a trailing separator
// removed; positional when the decimal exponent e satisfies -6 < e < p, otherwise
// mantissa, "E", the exponent without leading zeros ("1.5E-6", "1.23E4").
std::string formatGeneral(double v, int precision, char decimalSeparator = '.');

// Reads a decimal number written with the given separator, no thousands separators;
// blanks around it are allowed. Returns nothing when the text is not such a number.
std::optional<double> parseNumber(std::string_view text, char decimalSeparator = '.');

// Reads a whole number (optional sign, digits; blanks around it allowed).
std::optional<long long> parseInteger(std::string_view text);

// The failure texts of the number reader, quoting the text that could not be read.
std::string notAFloatMessage(std::string_view text);
std::string notAnIntegerMessage(std::string_view text);

// Blanks and control characters trimmed at both ends.
std::string_view trimmed(std::string_view text);
bool isBlank(std::string_view text);

// Number of decimals for showing a size x.
int decimalsFor(double x);

// The number a table shows for v written with the given decimals, read back: the rounding
// step of the results that are defined on the rounded values a table shows. Nothing when
// v is too large or not finite to read back as a number.
std::optional<double> roundedToDecimals(double v, int decimals);

// The number in a typed text, or an error quoting the text.
Checked<double> readNumber(std::string_view text, char decimalSeparator);
Checked<long long> readInteger(std::string_view text);

}  // namespace core

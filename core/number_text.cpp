/*
 * Turns doubles into display texts and typed texts back into numbers, independently of the C
 * locale's decimal separator. Formatting goes through toChars, which writes ".", and the user's
 * separator is put in afterwards; parsing goes the other way, copying the text with "." into a
 * buffer for fromChars. The parse functions return nothing on a bad text, and the read functions
 * wrap them to give an error message instead.
 */
#include "core/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/library_shims.hpp"

namespace core {

// Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double v) { return std::nearbyint(v); }

namespace {

std::string nonFinite(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

void useSeparator(std::string& text, char decimalSeparator) {
  for (char& c : text)
    if (c == '.') c = decimalSeparator;
}

// A text that shows only zeros after rounding carries no minus sign.
void dropNegativeZero(std::string& text) {
  // With two decimals -0.004 prints as "-0.00" and becomes "0.00", while "-0.01" contains a 1 and
  // keeps its sign.
  if (text.empty() || text[0] != '-') return;
  for (char c : text)
    if (c >= '1' && c <= '9') return;
  text.erase(0, 1);
}

}  // namespace

std::string formatFixed(double v, int decimals, char decimalSeparator) {
  if (!std::isfinite(v)) return nonFinite(v);
  // printf rounds the exact binary value, ties to even.
  if (decimals < 0) decimals = 0;
  // The largest double has 309 digits before the point; with sign, point and 30 decimals that is
  // 341 characters, which fits the buffer of 400.
  if (decimals > 30) decimals = 30;
  char buffer[400];
  const auto written = toChars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  std::string text(buffer, written.ptr);
  dropNegativeZero(text);
  useSeparator(text, decimalSeparator);
  return text;
}

std::string formatGeneral(double v, int precision, char decimalSeparator) {
  if (!std::isfinite(v)) return nonFinite(v);
  if (v == 0) return "0";
  if (precision < 1) precision = 1;
  char buffer[400];
  // Rounding happens here, before the exponent is read, so a carry is already in it: 9.996 to 3
  // digits is "1.00e+01", hence digits "1" and exponent 1, shown as "10".
  const auto written = toChars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, precision - 1);
  std::string scientific(buffer, written.ptr);
  size_t ePos = scientific.find('e');
  int exponent = std::atoi(scientific.c_str() + ePos + 1);
  bool negative = scientific[0] == '-';
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < ePos; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = negative ? "-" : "";
  // With precision 3, 0.00015 has exponent -4 and digits "15", giving three zeros after the
  // separator: "0.00015". 1234 has exponent 3, which is not below 3, and becomes "1.23E3".
  if (exponent > -6 && exponent < precision) {
    if (exponent < 0) {
      text += "0" + std::string(1, decimalSeparator) + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
      size_t integerDigits = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= integerDigits) {
        // Puts back the zeros stripped above: 1200 leaves digits "12" but needs four places.
        text += digits + std::string(integerDigits - digits.size(), '0');
      } else {
        text += digits.substr(0, integerDigits) + decimalSeparator + digits.substr(integerDigits);
      }
    }
  } else {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += decimalSeparator + digits.substr(1);
    text += "E" + std::to_string(exponent);
  }
  return text;
}

std::string_view trimmed(std::string_view text) {
  // The cast keeps bytes above 127, as in UTF-8 letters, from counting as negative and being
  // trimmed where char is signed.
  auto isTrim = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isTrim(text.front())) text.remove_prefix(1);
  while (!text.empty() && isTrim(text.back())) text.remove_suffix(1);
  return text;
}

bool isBlank(std::string_view text) { return trimmed(text).empty(); }

std::optional<double> parseNumber(std::string_view text, char decimalSeparator) {
  std::string_view t = trimmed(text);
  // The number is checked against the accepted form while it is copied, with "." as
  // separator, into a buffer that from_chars can read.
  char plain[64];
  size_t n = 0;
  // The copy is never longer than the text, so this one length check covers every write to the
  // buffer below.
  if (t.empty() || t.size() >= sizeof plain) return std::nullopt;
  size_t i = 0;
  // A leading plus is dropped because from_chars does not accept one.
  if (t[i] == '-') plain[n++] = t[i++];
  else if (t[i] == '+') ++i;
  auto copyDigits = [&] {
    size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') plain[n++] = t[i++];
    return i - start;
  };
  size_t mantissaDigits = copyDigits();
  if (i < t.size() && t[i] == decimalSeparator) {
    plain[n++] = '.';
    ++i;
    mantissaDigits += copyDigits();
  }
  // Digits on one side of the separator are enough: ".5" and "5." pass, "." and "-" do not.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    plain[n++] = 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain[n++] = t[i++];
    if (copyDigits() == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  double value = 0;
  auto [end, error] = fromChars(plain, plain + n, value);
  if (error != std::errc() || end != plain + n || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> parseInteger(std::string_view text) {
  std::string_view t = trimmed(text);
  // At most 18 characters means at most 18 digits, which cannot overflow a long long.
  if (t.empty() || t.size() > 18) return std::nullopt;
  size_t i = 0;
  bool negative = false;
  if (t[0] == '+' || t[0] == '-') { negative = t[0] == '-'; i = 1; }
  if (i == t.size()) return std::nullopt;
  long long value = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    value = value * 10 + (t[i] - '0');
  }
  return negative ? -value : value;
}

std::string notAFloatMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string notAnIntegerMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

int decimalsFor(double x) {
  if (x == 0) return 0;
  if (x < 0.1) return 4;
  if (x <= 1) return 3;
  if (x <= 10) return 2;
  if (x <= 100) return 1;
  return 0;
}

// Both steps use "." whatever the user's separator is. 0.125 with two decimals is a tie, prints as
// "0.12" and comes back as 0.12.
std::optional<double> roundedToDecimals(double v, int decimals) { return parseNumber(formatFixed(v, decimals)); }

Checked<double> readNumber(std::string_view text, char decimalSeparator) {
  if (auto value = parseNumber(text, decimalSeparator)) return *value;
  return Status::error(notAFloatMessage(text));
}

Checked<long long> readInteger(std::string_view text) {
  if (auto value = parseInteger(text)) return *value;
  return Status::error(notAnIntegerMessage(text));
}

}  // namespace core

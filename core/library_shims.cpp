#include "core/library_shims.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <fast_float/fast_float.h>
#endif

namespace core {

#if defined(__cpp_lib_to_chars)

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
  return std::to_chars(first, last, value, format, precision);
}

#else

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number read is a finite one whose digits are not all zero: a value of zero or an
// infinity from it means the double could not hold it.
bool outOfRange(const char* first, const char* end, double read) {
  if (first != end && *first == '-') ++first;
  if (first == end || !(isDigit(*first) || *first == '.')) return false;  // inf or nan
  if (std::isinf(read)) return true;
  if (read != 0) return false;
  for (const char* c = first; c != end && *c != 'e' && *c != 'E'; ++c)
    if (*c >= '1' && *c <= '9') return true;
  return false;
}

}  // namespace

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  // fast_float reads the texts std::from_chars reads, to the same nearest double.
  double read = 0;
  const auto [end, error] = fast_float::from_chars(first, last, read);
  if (error != std::errc()) return {first, error};
  if (outOfRange(first, end, read)) return {end, std::errc::result_out_of_range};
  value = read;
  return {end, std::errc()};
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
  // printf rounds the exact binary value as to_chars does, in the same layout.
  const char* layout = format == std::chars_format::scientific ? "%.*e"
                       : format == std::chars_format::fixed    ? "%.*f"
                                                               : "%.*g";
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, layout, precision, value);
  if (n < 0 || n >= static_cast<int>(sizeof buffer) || n > last - first) return {last, std::errc::value_too_large};
  std::copy(buffer, buffer + n, first);
  return {first + n, std::errc()};
}

#endif

}  // namespace core

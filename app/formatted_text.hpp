#pragma once
// printf-style formatting into a string, for the fixed-width tables of the validation runs.
#include <cstdio>
#include <string>

namespace app {

template <typename... Values>
std::string formatted(const char* format, Values... values) {
  char text[200];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace app

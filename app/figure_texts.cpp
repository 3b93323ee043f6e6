/*
 * Writes the numbers, units and regression legend of a figure as UTF-8 text for print;
 * regressionLegend builds on the other two functions.
 */
#include "app/figure_texts.hpp"

#include <cassert>

#include "core/number_text.hpp"

namespace app {

namespace {

// The superscript digits 0 to 9.
constexpr const char* Superscripts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

}  // namespace

std::string figureNumber(double v) {
  std::string text;
  // Replaces each hyphen, the one in a negative exponent as well as a leading one.
  for (char c : core::formatGeneral(v, 3)) text += c == '-' ? std::string(MinusSign) : std::string(1, c);
  return text;
}

std::string perUnit(const std::string& unit, int power) {
  // The power is the index into the digit table, so a value above 9 would read past its end.
  assert(power >= 1 && power <= 9);
  return unit + "\u207B" + Superscripts[power];  // superscript minus, then the digit
}

// The slope must not be zero, as C is its negative inverse: a slope of −4 mm⁻¹ gives C = 0.25 mm.
std::string regressionLegend(const core::RegressionLine& line, const std::string& unit) {
  return "slope " + figureNumber(line.slope) + " " + perUnit(unit, 1) + ", intercept " + figureNumber(line.intercept) +
         "\nC = " + MinusSign + "1/slope = " + figureNumber(-1 / line.slope) + " " + unit +
         ", Q = " + figureNumber(line.q);
}

}  // namespace app

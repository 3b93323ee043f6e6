#pragma once
// The words and numbers of a figure: axis titles with the unit, the regression's values,
// and numbers written for print, with a true minus sign and "." decimals in every locale.
#include <string>

#include "core/regression.hpp"

namespace app {

inline constexpr const char* MinusSign = "\u2212";

// v to 3 significant digits, "-" written as the minus sign.
std::string figureNumber(double v);

// "mm⁻⁴": the unit to a negative power, as superscripts (power 1 to 9).
std::string perUnit(const std::string& unit, int power);

// The regression's two lines in the legend: its slope and intercept; its characteristic
// length (−1/slope) and goodness of fit Q.
std::string regressionLegend(const core::RegressionLine& line, const std::string& unit);

}  // namespace app

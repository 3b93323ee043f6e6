#pragma once
// An ImageJ results table of ellipses in pixels, sizes spread as in a rock (lengths from 6
// px up, exponentially), over an image of 2000 x 1500 px.
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

inline std::string ellipseTable(int rows, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::ostringstream table;
  table.precision(8);
  table << " ,Area,X,Y,Major,Minor,Angle\n";
  for (int r = 1; r <= rows; ++r) {
    const double a = 3 + 10 * -std::log(1 - unit(random)), b = a * (0.4 + 0.5 * unit(random));
    table << r << ',' << 3.14159265 * a * b << ',' << 20 + 1960 * unit(random) << ',' << 20 + 1460 * unit(random)
          << ',' << 2 * a << ',' << 2 * b << ',' << 180 * unit(random) << '\n';
  }
  return table.str();
}

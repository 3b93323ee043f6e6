/*
 * Draws the class totals as one continuous line of triangular sectors, each ending at the origin,
 * where the next begins.
 */
#include "core/rose_diagram.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

float roseRange(const OrientationCounts& counts) {
  float largest = 0;
  for (int c = 1; c <= OrientationClasses; ++c) largest = std::max(largest, static_cast<float>(counts.total(c)));
  return largest;
}

namespace {

void addSector(LineSeries& rose, double radius, double fromDegrees, double toDegrees) {
  const double from = fromDegrees * std::numbers::pi / 180.0;
  const double to = toDegrees * std::numbers::pi / 180.0;
  rose.add(radius * std::cos(from), radius * std::sin(from));
  rose.add(radius * std::cos(to), radius * std::sin(to));
  rose.add(0, 0);
}

}  // namespace

LineSeries roseSeries(const OrientationCounts& counts) {
  LineSeries rose;
  for (double turn : {0.0, 180.0})
    for (int c = 1; c <= OrientationClasses; ++c) addSector(rose, counts.total(c), 10.0 * (c - 1) + turn, 10.0 * c + turn);
  // The series starts on the rim, so the first sector lacks its edge at 0 degrees. Running it
  // backwards, from 10 to 0, draws that edge on the way home.
  addSector(rose, counts.total(1), 10.0, 0.0);
  return rose;
}

}  // namespace core

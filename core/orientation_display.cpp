/*
 * Turns the class counts into what is displayed: table rows, the rose outline and cell hints. The
 * table and the rose both take their numbers from OrientationCounts, and roseRange gives the
 * radius of the longest sector, so axes scaled by it hold the whole rose.
 */
#include "core/orientation_display.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace core {

void writeOrientationTable(const OrientationCounts& counts, bool ds2HasAngles, TextGrid& orient_table) {
  orient_table.clear();
  orient_table.set(1, 0, "0");
  for (int c = 1; c <= ORIENTATION_CLASSES; ++c) {
    // Class c sits in row c + 1 beside its upper limit: class 3, angles from 20 up to 30, is in
    // row 4 labelled "30".
    orient_table.set(c + 1, 0, std::to_string(10 * c));
    orient_table.set(c + 1, 1, std::to_string(counts.ds1[static_cast<size_t>(c)]));
    if (ds2HasAngles) orient_table.set(c + 1, 2, std::to_string(counts.ds2[static_cast<size_t>(c)]));
    orient_table.set(c + 1, 3, std::to_string(counts.total(c)));
  }
}

float roseRange(const OrientationCounts& counts) {
  float largest = 0;
  for (int c = 1; c <= ORIENTATION_CLASSES; ++c) largest = std::max(largest, static_cast<float>(counts.total(c)));
  return largest;
}

namespace {

// Adds two rim points and then the centre, so the next sector starts from the centre. The rim is a
// straight chord, not an arc.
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
    for (int c = 1; c <= ORIENTATION_CLASSES; ++c) addSector(rose, counts.total(c), 10.0 * (c - 1) + turn, 10.0 * c + turn);
  // The series begins on the rim at 0 degrees, so the spoke from there to the centre is still
  // undrawn; running the first sector backwards adds it.
  addSector(rose, counts.total(1), 10.0, 0.0);
  return rose;
}

std::string orient_gridGetCellHint(int row, int) {
  static const char* const hints[] = {"Mean value of orientation(degrees)",
                                      "Ratio = 1.0 for massive rocks and 0 for perfectly foliated rocks",
                                      "Alignment factor = 0 for massive rocks and 1 for perfectly foliated rocks"};
  return row >= 0 && row < 3 ? hints[row] : "";
}

std::string orient_tableGetCellHint(int row, int column) {
  static const char* const hints[] = {"Upper limit of angle interval", "Number of crystals in dataset 1",
                                      "Number of crystals in dataset 2", "Total number of crystals"};
  // Hints belong to the heading row; the column check keeps the index inside the array.
  return row == 0 && column >= 0 && column < 4 ? hints[column] : "";
}

}  // namespace core

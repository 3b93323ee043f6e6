/*
 * Writes the counted grains of all images as one comma-separated text, a line for each grain.
 * Grains that the image's selection does not count are skipped, and the rest are scaled by their
 * own image's pixel size, so images of known and unknown size can stand in one table. The row
 * number runs on across the images, while the label stays the one from the image.
 */
#include "app/image_import/grain_table.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_text.hpp"

namespace app {

namespace {

constexpr int Digits = 9;

// The titles must keep the order in which the rows are put together: row number, label, image
// name, the entries of values, pieces, edge. A new measure needs its place in both.
const char* const Header =
    " ,Label,Image,Area,X,Y,Perim.,BX,BY,Width,Height,Major,Minor,Angle,Circ.,Feret,FeretX,FeretY,FeretAngle,MinFeret,"
    "AR,Round,MinFeretAngle,RectLength,RectWidth,RectAngle,ECD,FilledArea,Pieces,Edge\n";

}  // namespace

std::string grainTableCsv(const std::vector<LoadedImage>& images) {
  std::string out = Header;
  size_t row = 0;
  for (const LoadedImage& image : images) {
    // Lengths and positions take s, areas s2. Without a pixel size both are 1 and the figures stay
    // in pixels.
    const double s = image.pixelSize > 0 ? image.pixelSize : 1, s2 = s * s;
    const auto& grains = image.grains.grains.grains;
    for (size_t k = 0; k < grains.size(); ++k) {
      if (!image.selection.counts(k)) continue;
      const core::GrainMeasures& g = grains[k];
      // Kept in pixels because the ratios need no scale: it cancels out. Circularity is capped at
      // 1, since a short pixel perimeter can exceed it: area 100 and perimeter 34 give 1.087.
      const double area = double(g.area);
      std::vector<double> values = {area * s2,
                                    g.x * s,
                                    g.y * s,
                                    g.perimeter * s,
                                    g.left * s,
                                    g.top * s,
                                    (g.right - g.left) * s,
                                    (g.bottom - g.top) * s,
                                    g.major * s,
                                    g.minor * s,
                                    g.angle,
                                    std::min(1.0, 4 * std::numbers::pi * area / (g.perimeter * g.perimeter)),
                                    g.feret * s,
                                    g.feretX * s,
                                    g.feretY * s,
                                    g.feretAngle,
                                    g.minFeret * s,
                                    g.major / g.minor,
                                    4 * area / (std::numbers::pi * g.major * g.major),
                                    g.minFeretAngle,
                                    g.boxLength * s,
                                    g.boxWidth * s,
                                    g.boxAngle,
                                    std::sqrt(4 * area / std::numbers::pi) * s,
                                    double(g.filledArea) * s2};
      out += std::to_string(++row) + "," + std::to_string(g.label) + ",";
      // A name with a comma or a quote is quoted, its quotes doubled.
      std::string name = image.grains.name;
      if (name.find_first_of(",\"") != std::string::npos) {
        std::string quoted = "\"";
        for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        name = quoted + "\"";
      }
      out += name;
      // No decimal separator is handed over: a decimal comma would split a value into two fields.
      for (double v : values) out += "," + core::formatGeneral(v, Digits);
      out += "," + std::to_string(g.pieces) + "," + (g.touchesEdge ? "1" : "0") + "\n";
    }
  }
  return out;
}

}  // namespace app

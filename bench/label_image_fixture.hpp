#pragma once
// The benchmarks' large label image: 10 000 x 10 000 pixels holding 100 000 grains, an
// ellipse of random size, shape and direction in each cell of 25 x 40 pixels (a grain a
// cell), labelled from 1 in rows, written once as an uncompressed 32-bit TIFF file (its own
// memory: 400 MB) into the temporary folder, and removed at the end.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/grains/shape_raster.hpp"
#include "files/images/tiff_writer.hpp"

namespace bench {

inline constexpr int LargeSide = 10000;
inline constexpr int LargeGrains = 100000;

inline core::LabelGrid largeLabelGrid() {
  core::LabelGrid grid;
  grid.width = grid.height = LargeSide;
  grid.values.assign(static_cast<size_t>(LargeSide) * LargeSide, 0);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  uint32_t label = 0;
  for (int cy = 0; cy < LargeSide / 40; ++cy)
    for (int cx = 0; cx < LargeSide / 25; ++cx) {
      const uint32_t l = ++label;
      const double a = 4 + 7 * unit(random), b = a * (0.35 + 0.6 * unit(random)), t = 3.14159265 * unit(random);
      core::rasterEllipse({cx * 25 + 12.5, cy * 40 + 20.0}, a, std::min(b, 11.5), {std::cos(t), std::sin(t)},
                          [&](int y, int x0, int x1) {
                            for (int x = std::max(x0, cx * 25); x < std::min(x1, cx * 25 + 25); ++x) grid.row(y)[x] = l;
                          });
    }
  return grid;
}

struct LargeLabelImage {
  std::string path = (std::filesystem::temp_directory_path() / "granostereo-bench-labels.tif").string();
  uintmax_t imageBytes = uintmax_t{4} * LargeSide * LargeSide;
  LargeLabelImage() {
    const auto bytes = files::encodeTiff(largeLabelGrid(), {32, false, 0, 2.0});
    std::ofstream(path, std::ios::binary).write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  }
  ~LargeLabelImage() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  LargeLabelImage(const LargeLabelImage&) = delete;
  LargeLabelImage& operator=(const LargeLabelImage&) = delete;
};

}  // namespace bench

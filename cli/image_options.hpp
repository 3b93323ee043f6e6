#pragma once
// The options that say how segmented images become a data set, shared by "import IMAGE"
// and "calc IMAGE": what the image is (a label image or a mask and its values), the edge
// rule, the minimum size in pixels, the measure and the page; the pixel size comes with the
// table options' --pixel-size.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "app/image_import/image_import.hpp"
#include "cli/table_options.hpp"

namespace cli {

struct ImageOptions {
  bool labelImage = false;
  std::optional<std::string> grainValue, boundaryValue;  // a value, or red,green,blue
  std::string edge = "frame";
  std::optional<int64_t> minimumPixels;
  std::string measure = "ellipse";
  std::optional<int> page;
};

void addImageOptions(CLI::App& command, ImageOptions& options);

// The options as the import of that many images takes them, with the table options that
// apply to images (--pixel-size, --unit px, --data-set); a table's own option given for
// images is a usage error that says so.
core::Checked<app::ImageImportOptions> imageImportOptions(const ImageOptions& image, const TableOptions& table,
                                                          size_t images);

}  // namespace cli

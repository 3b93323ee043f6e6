/*
 * Declares the command-line options that describe segmented images and turns what was parsed into
 * the settings of an image import. The parser fills an ImageOptions first, refusing a bad value of
 * a single option; imageImportOptions then checks what depends on several options, or on the
 * number of images, and builds the result. The first problem found is returned as an error status,
 * so a caller gets either complete settings or one message.
 */
#include "cli/image_options.hpp"

#include <charconv>

namespace cli {

namespace {

// "255" as a value, "255,0,0" as a colour.
core::Status readValue(const std::string& option, const std::string& text, std::optional<uint32_t>& value,
                       std::optional<files::RgbColour>& colour) {
  // The number must fill the whole text: from_chars takes no sign or leading blank for an unsigned
  // type, and for "12px" it stops at the p, so end falls short and the text is refused.
  auto whole = [](std::string_view t, uint64_t most, uint64_t& v) {
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
    return error == std::errc() && end == t.data() + t.size() && !t.empty() && v <= most;
  };
  // "255,0,0" puts first at 3 and second at 5. One comma leaves second at npos, which is an error
  // below, and a fourth number stays in the last part, where its comma fails the parse.
  const size_t first = text.find(','), second = first == std::string::npos ? first : text.find(',', first + 1);
  uint64_t v = 0, g = 0, b = 0;
  if (first == std::string::npos) {
    if (whole(text, UINT32_MAX, v)) {
      value = static_cast<uint32_t>(v);
      return {};
    }
  } else if (second != std::string::npos && whole(std::string_view(text).substr(0, first), 255, v) &&
             whole(std::string_view(text).substr(first + 1, second - first - 1), 255, g) &&
             whole(std::string_view(text).substr(second + 1), 255, b)) {
    // A successful reading fills either value or colour, never both; the comparison of the two
    // mask options further down relies on that.
    colour = files::RgbColour{static_cast<uint8_t>(v), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    return {};
  }
  return core::Status::error(
      option + " is a whole number from 0, or a colour as red,green,blue (0 to 255 each), not '" + text + "'");
}

}  // namespace

void addImageOptions(CLI::App& command, ImageOptions& o) {
  const std::string group = "Segmented images (TIFF, PNG)";
  auto* labels =
      command.add_flag("--label-image", o.labelImage, "The image is a label image: each grain its own value")
          ->group(group);
  command.add_option("--grain-value", o.grainValue, "The image is a mask: the grains' value, or colour as R,G,B")
      ->group(group)
      ->type_name("V")
      ->excludes(labels);
  command
      .add_option("--boundary-value", o.boundaryValue, "The mask's value (or colour) of the boundaries between grains")
      ->group(group)
      ->type_name("V")
      ->excludes(labels);
  command
      .add_option("--edge", o.edge,
                  "Grains cut by the image's edge: frame (the unbiased counting frame, default), drop or keep")
      ->check(CLI::IsMember({"frame", "drop", "keep"}))
      ->group(group);
  command
      .add_option("--min-area-px", o.minimumPixels,
                  "Leave out grains of fewer pixels (default " + std::to_string(app::DefaultMinimumPixels) + ")")
      ->check(CLI::NonNegativeNumber)
      ->group(group)
      ->type_name("N");
  command
      .add_option("--measure", o.measure,
                  "Length and Width of a grain: ellipse (ImageJ's Fit ellipse, default), feret (Feret and minimum "
                  "width), rectangle (the smallest enclosing one) or equivalent-diameter (sizes from the area with "
                  "holes filled, the ellipse's Length and Width beside them)")
      ->check(CLI::IsMember({"ellipse", "feret", "rectangle", "equivalent-diameter"}))
      ->group(group);
  command.add_option("--page", o.page, "The page of a multi-page TIFF (default the first)")
      ->check(CLI::PositiveNumber)
      ->group(group);
}

core::Checked<app::ImageImportOptions> imageImportOptions(const ImageOptions& image, const TableOptions& table,
                                                          size_t images) {
  // Only whether an option was given counts, not its value. The bool conversions give every pair
  // the same type, which the braced list needs, and the first match in this order is the one
  // named.
  for (auto [name, given] : {std::pair{"--length", bool(table.length)},
                             {"--width", bool(table.width)},
                             {"--aspect-ratio", bool(table.aspectRatio)},
                             {"--angle", bool(table.angle)},
                             {"--x", bool(table.x)},
                             {"--y", bool(table.y)},
                             {"--area", bool(table.area)},
                             {"--semi-axes", table.semiAxes},
                             {"--measured-area", !table.measuredAreas.empty()},
                             {"--image-size", !table.imageSizes.empty()},
                             {"--min-size", bool(table.minimumSize)}})
    if (given)
      return core::Status::error(std::string(name) +
                                 " is an option of results tables; an image's grains are measured from its pixels "
                                 "(its area is the counting frame's or the image's)");
  if (table.unit && *table.unit != "px")
    return core::Status::error("An image is in pixels: --unit px, with --pixel-size in micrometres, not --unit " +
                               *table.unit);
  // None, one, or exactly one per image: three images accept one or three sizes and refuse two.
  if (table.pixelSizes.size() > 1 && table.pixelSizes.size() != images)
    return core::Status::error("--pixel-size is given " + std::to_string(table.pixelSizes.size()) + " times for " +
                               std::to_string(images) + (images == 1 ? " image" : " images") +
                               ": give it once for all images, or once for each in their order");

  app::ImageImportOptions o;
  o.reading.kind = image.labelImage ? app::ImageKind::Labels : app::ImageKind::Guess;
  o.reading.page = image.page;
  // A grain value turns Guess into Mask. Labels cannot be overwritten here, as the parser refuses
  // the two options together.
  if (image.grainValue) {
    o.reading.kind = app::ImageKind::Mask;
    if (auto s = readValue("--grain-value", *image.grainValue, o.reading.grainValue, o.reading.grainColour); !s.ok())
      return s;
  }
  if (image.boundaryValue) {
    if (!image.grainValue) return core::Status::error("--boundary-value goes with the mask's --grain-value");
    if (auto s = readValue("--boundary-value", *image.boundaryValue, o.reading.boundaryValue, o.reading.boundaryColour);
        !s.ok())
      return s;
    // Since each reading filled one member, comparing the colours is enough: "255" with "0,0,0" is
    // refused, two numbers or two colours pass.
    if (bool(o.reading.grainColour) != bool(o.reading.boundaryColour))
      return core::Status::error("--grain-value and --boundary-value are both values or both colours");
  }
  // The parser admits only the listed words, so the last branch stands for the default, here and
  // for the measure below. A new word needs a branch here as well as a place in its IsMember list,
  // or it would be taken as the default.
  o.edge = image.edge == "drop"   ? core::EdgeRule::DropEdgeGrains
           : image.edge == "keep" ? core::EdgeRule::KeepAll
                                  : core::EdgeRule::CountingFrame;
  // A given 0 is kept; only a missing option takes the default.
  o.minimumPixels = image.minimumPixels.value_or(app::DefaultMinimumPixels);
  o.measure = image.measure == "feret"                 ? app::GrainMeasure::FeretDiameters
              : image.measure == "rectangle"           ? app::GrainMeasure::SmallestRectangle
              : image.measure == "equivalent-diameter" ? app::GrainMeasure::EquivalentDiameter
                                                       : app::GrainMeasure::EllipseAxes;
  o.pixelSizes = table.pixelSizes;
  o.dataSet = table.dataSet;
  return o;
}

}  // namespace cli

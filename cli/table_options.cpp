#include "cli/table_options.hpp"

#include <algorithm>
#include <cctype>

#include "core/number_text.hpp"

namespace cli {

namespace {

app::ColumnChoice columnChoice(const std::optional<std::string>& option) {
  if (!option) return std::nullopt;
  std::string lower = *option;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "none" ? std::string() : *option;
}

// "2048x1536" (or with "X", "*" or ",") as two numbers.
bool readImageSize(const std::string& text, double& width, double& height) {
  const size_t at = text.find_first_of("xX*,");
  if (at == std::string::npos) return false;
  auto w = core::parseNumber(std::string_view(text).substr(0, at), '.');
  auto h = core::parseNumber(std::string_view(text).substr(at + 1), '.');
  if (!w || !h) return false;
  width = *w;
  height = *h;
  return true;
}

}  // namespace

void addTableOptions(CLI::App& command, TableOptions& o, TableOptionSet set) {
  const std::string group = "Results tables";
  auto column = [&](const char* name, std::optional<std::string>& target, const char* what) {
    command.add_option(name, target, what)->group(group)->type_name("COL");
  };
  column("--length", o.length, "Column of the lengths (default: Major, else Feret)");
  column("--width", o.width, "Column of the widths (default: the partner of the lengths: Minor, MinFeret)");
  column("--aspect-ratio", o.aspectRatio, "Column of aspect ratios: lengths and widths of the ellipse of that area");
  column("--angle", o.angle, "Column of the angles (default: Angle, or FeretAngle with Feret lengths)");
  column("--x", o.x, "Column of the X-centres (default: X, else XM)");
  column("--y", o.y, "Column of the Y-centres (default: Y, else YM)");
  column("--area", o.area, "Column of the outline areas (default: Area)");
  command.add_flag("--semi-axes", o.semiAxes, "The lengths and widths are semi-axes: both are doubled")->group(group);
  command
      .add_option(
          "--unit", o.unit,
          "Unit of the table's lengths: px, um or mm (default mm; px with --pixel-size; px without it keeps the sample in pixels)")
      ->check(CLI::IsMember({"px", "um", "\u00B5m", "mm"}))
      ->group(group);
  command.add_option("--pixel-size", o.pixelSize, "Micrometres per pixel, for a table in pixels")
      ->check(CLI::PositiveNumber)
      ->group(group);
  command
      .add_option("--measured-area", o.measuredArea,
                  "Measured area of the sections together, in mm\u00B2 (px\u00B2 for a sample in pixels)")
      ->check(CLI::PositiveNumber)
      ->group(group);
  command
      .add_option("--image-size", o.imageSize, "Size WxH of each table's image, in the table's unit: the measured area")
      ->group(group);
  if (set.minimumSize) {
    command
        .add_option("--min-size", o.minimumSize,
                    "Leave out outlines smaller than this, in mm (px for a sample in pixels)")
        ->check(CLI::NonNegativeNumber)
        ->group(group);
    command
        .add_option("--min-size-of", o.minimumSizeOf,
                    "What --min-size compares: diameter (equivalent circle) or length")
        ->check(CLI::IsMember({"diameter", "length"}))
        ->group(group);
  }
  command
      .add_option("--settings", o.settings, "Sample file whose shape, fabric, scale and corrections the sample takes")
      ->group(group)
      ->type_name("SAMPLE");
  if (set.dataSet)
    command.add_option("--data-set", o.dataSet, "1: a new sample; 2: data set 2 of the existing output sample")
        ->check(CLI::IsMember({1, 2}))
        ->group(group);
}

core::Checked<app::TableImportOptions> tableImportOptions(const TableOptions& o) {
  app::TableImportOptions options;
  options.columns = {columnChoice(o.length), columnChoice(o.width), columnChoice(o.aspectRatio), columnChoice(o.angle),
                     columnChoice(o.x),      columnChoice(o.y),     columnChoice(o.area)};
  options.semiAxes = o.semiAxes;
  const std::string unit = o.unit.value_or(o.pixelSize ? "px" : "mm");
  options.unit = unit == "px"   ? app::TableUnit::Pixel
                 : unit == "mm" ? app::TableUnit::Millimetre
                                : app::TableUnit::Micrometre;
  // Pixels of unknown size stay pixels: the sample is in px.
  if (options.unit == app::TableUnit::Pixel && !o.pixelSize) options.sampleUnit = app::SampleUnit::Pixel;
  if (options.unit != app::TableUnit::Pixel && o.pixelSize)
    return core::Status::error("--pixel-size goes with a table in pixels (--unit px), not in " + unit);
  options.pixelSize = o.pixelSize.value_or(0);
  if (o.measuredArea && o.imageSize)
    return core::Status::error("Give either --measured-area or --image-size, not both");
  if (o.measuredArea) {
    options.areaSource = app::MeasuredAreaSource::Typed;
    options.measuredArea = *o.measuredArea;
  }
  if (o.imageSize) {
    options.areaSource = app::MeasuredAreaSource::ImageSize;
    if (!readImageSize(*o.imageSize, options.imageWidth, options.imageHeight))
      return core::Status::error("--image-size is the width and height, as 2048x1536, not '" + *o.imageSize + "'");
  }
  options.minimumSize = o.minimumSize.value_or(0);
  options.minimumMeasure =
      o.minimumSizeOf == "length" ? app::MinimumSizeMeasure::Length : app::MinimumSizeMeasure::EquivalentDiameter;
  options.dataSet = o.dataSet;
  if (auto status = app::checkOptions(options); !status.ok()) return status;
  return options;
}

}  // namespace cli

/*
 * Declares the options that describe results tables and turns them into the import's options.
 * Parsing checks single values; tableImportOptions checks what depends on several options or on
 * the number of tables, and returns the first conflict as a usage error. Pixel sizes and areas are
 * first worked out for each table, then either kept as a list or, when one value serves all
 * tables, moved to the common fields. The import's own check on the finished options comes last.
 */
#include "cli/table_options.hpp"

#include <algorithm>
#include <cctype>

#include "core/number_text.hpp"

namespace cli {

namespace {

// Keeps three cases apart: no option gives nullopt, none in any letter case gives an empty string,
// and other text is passed on as typed. Major stays Major, since the lower-case copy serves the
// comparison alone.
app::ColumnChoice columnChoice(const std::optional<std::string>& option) {
  if (!option) return std::nullopt;
  std::string lower = *option;
  // tolower is undefined for negative values, which a plain char of a non-ASCII name can have,
  // hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "none" ? std::string() : *option;
}

}  // namespace

void addTableOptions(CLI::App& command, TableOptions& o, TableOptionSet set) {
  const std::string group = "Results tables";
  // The target is bound by reference and filled during parsing, so o has to outlive it.
  auto column = [&](const char* name, std::optional<std::string>& target, const char* what) {
    command.add_option(name, target, what)->group(group)->type_name("COL");
  };
  // Each names its column, or gives its number in the file from 1.
  column("--length", o.length, "Column of the lengths, by name or number (default: Major, else Feret)");
  column("--width", o.width, "Column of the widths (default: the partner of the lengths: Minor, MinFeret)");
  column("--aspect-ratio", o.aspectRatio, "Column of aspect ratios: lengths and widths of the ellipse of that area");
  column("--angle", o.angle, "Column of the angles (default: Angle, or FeretAngle with Feret lengths)");
  column("--x", o.x, "Column of the X-centres (default: X, else XM)");
  column("--y", o.y, "Column of the Y-centres (default: Y, else YM)");
  column("--area", o.area, "Column of the outline areas (default: Area)");
  command.add_flag("--semi-axes", o.semiAxes, "The lengths and widths are semi-axes: both are doubled")->group(group);
  command
      .add_flag("--no-header", o.noHeader,
                "The first row is data, not column names (a first row of numbers only is always data)")
      ->group(group);
  command
      .add_option("--columns", o.columnNames,
                  "Names of the columns of a table without a header row, from the first: Area,X,Y,Major,...")
      ->delimiter(',')
      ->group(group)
      ->type_name("NAME,...");
  command
      .add_option(
          "--unit", o.unit,
          "Unit of the table's lengths: px, um or mm (default mm; px with --pixel-size; px without it keeps the sample in pixels)")
      ->check(CLI::IsMember({"px", "um", "\u00B5m", "mm"}))
      ->group(group);
  command
      .add_option("--pixel-size", o.pixelSizes,
                  "Micrometres per pixel, for a table in pixels: one for all tables, or one for each in their order")
      ->check(CLI::PositiveNumber)
      ->delimiter(',')
      ->group(group)
      ->type_name("S");
  command
      .add_option("--measured-area", o.measuredAreas,
                  "Measured area: one of all tables together, or one for each in their order; in mm\u00B2 (px\u00B2 "
                  "for a sample in pixels), or with its unit: 3145728px, 0.4mm2, 4e5um2; or estimate, from the "
                  "outlines' positions")
      ->delimiter(',')
      ->group(group)
      ->type_name("A");
  command
      .add_option("--image-size", o.imageSizes,
                  "Size WxH of the tables' images, in the table's unit: the measured area; one for all tables, or "
                  "the option once for each")
      ->group(group)
      ->type_name("WxH");
  // A command with a --min-size of its own, as shape has, turns this pair off to avoid declaring
  // the name twice.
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
  // Offered just to commands that ask for it; elsewhere dataSet keeps the value it has in
  // TableOptions.
  if (set.dataSet)
    command.add_option("--data-set", o.dataSet, "1: a new sample; 2: data set 2 of the existing output sample")
        ->check(CLI::IsMember({1, 2}))
        ->group(group);
}

core::Checked<app::TableImportOptions> tableImportOptions(const TableOptions& o, size_t tables) {
  app::TableImportOptions options;
  // The order is that of the fields in the import's column structure. The option names in
  // columnOptions below follow the same order, so that a message about a column can name its
  // option; change both together.
  options.columns = {columnChoice(o.length), columnChoice(o.width), columnChoice(o.aspectRatio), columnChoice(o.angle),
                     columnChoice(o.x),      columnChoice(o.y),     columnChoice(o.area)};
  options.semiAxes = o.semiAxes;
  options.layout = {o.noHeader, o.columnNames};
  options.columnOptions = {"--length", "--width", "--aspect-ratio", "--angle", "--x", "--y", "--area"};
  // A pixel size makes sense just for a table in pixels, so giving one without a unit implies px.
  // With neither, the unit is mm.
  const std::string unit = o.unit.value_or(!o.pixelSizes.empty() ? "px" : "mm");
  // Both spellings of the micrometre, um and the one with the sign, end in the last branch;
  // parsing let no other word through.
  options.unit = unit == "px"   ? app::TableUnit::Pixel
                 : unit == "mm" ? app::TableUnit::Millimetre
                                : app::TableUnit::Micrometre;
  // Pixels of unknown size stay pixels: the sample is in px.
  if (options.unit == app::TableUnit::Pixel && o.pixelSizes.empty()) options.sampleUnit = app::SampleUnit::Pixel;
  // Reached with a unit typed as mm or um, since the default would have become px when a pixel
  // size is given.
  if (options.unit != app::TableUnit::Pixel && !o.pixelSizes.empty())
    return core::Status::error("--pixel-size goes with a table in pixels (--unit px), not in " + unit);
  // Both options set the measured area of a section, so one would overwrite the other.
  if (!o.measuredAreas.empty() && !o.imageSizes.empty())
    return core::Status::error("Give either --measured-area or --image-size, not both");
  // With three tables, one value or three are accepted and two are refused. The check must come
  // before the loop below, which takes the k-th value of a list without testing its length.
  for (auto [name, given] : {std::pair{"--pixel-size", o.pixelSizes.size()},
                             {"--measured-area", o.measuredAreas.size()},
                             {"--image-size", o.imageSizes.size()}})
    if (given > 1 && given != tables)
      return core::Status::error(std::string(name) + " is given " + std::to_string(given) + " times for " +
                                 std::to_string(tables) + (tables == 1 ? " table" : " tables") +
                                 ": give it once for all tables, or once for each in their order");

  // At least one section is made even for zero tables, so that front() below is valid and the
  // typed values are still read and checked.
  std::vector<app::SectionScale> sections(std::max<size_t>(tables, 1));
  for (size_t k = 0; k < sections.size(); ++k) {
    app::SectionScale& section = sections[k];
    // A single value serves every table, otherwise table k takes value k: with 2.5 alone each
    // table gets 2.5, with 2.5,3 the second gets 3. The list must not be empty, which each use
    // tests first.
    auto valueFor = [k](const auto& values) { return values[values.size() == 1 ? 0 : k]; };
    if (!o.pixelSizes.empty()) section.pixelSize = valueFor(o.pixelSizes);
    // The reader writes the area, its source and its unit into the section; its message does not
    // name the option, so the name is put in front.
    if (!o.measuredAreas.empty())
      if (auto status = app::readMeasuredArea(valueFor(o.measuredAreas), section); !status.ok())
        return core::Status::error("--measured-area: " + status.message());
    if (!o.imageSizes.empty()) {
      if (!app::readImageSize(valueFor(o.imageSizes), section))
        return core::Status::error("--image-size is the width and height, as 2048x1536, not '" +
                                   valueFor(o.imageSizes) + "'");
    }
  }
  // One value for all tables keeps the options' own fields, where one typed area is that
  // of all the tables together.
  const bool eachTable = o.pixelSizes.size() > 1 || o.measuredAreas.size() > 1 || o.imageSizes.size() > 1;
  if (eachTable) {
    options.sections = std::move(sections);
  } else {
    // Each option had one value or none, so all sections are equal and the first stands for them.
    // The list in options stays empty, which leaves a single area as the total of the tables
    // instead of an area for each.
    const app::SectionScale& all = sections.front();
    options.pixelSize = all.pixelSize;
    options.areaSource = all.areaSource;
    options.measuredArea = all.measuredArea;
    options.measuredAreaUnit = all.areaUnit;
    options.imageWidth = all.imageWidth;
    options.imageHeight = all.imageHeight;
  }
  // Without the option the limit is 0, which no outline is smaller than.
  options.minimumSize = o.minimumSize.value_or(0);
  // Without --min-size-of the comparison is by diameter, as for the word diameter itself.
  options.minimumMeasure =
      o.minimumSizeOf == "length" ? app::MinimumSizeMeasure::Length : app::MinimumSizeMeasure::EquivalentDiameter;
  options.dataSet = o.dataSet;
  // Needs the finished options, so nothing may be set after it.
  if (auto status = app::checkOptions(options); !status.ok()) return status;
  return options;
}

}  // namespace cli

#pragma once
// Measurements brought in from image analysis: the results tables of ImageJ/Fiji (Analyze
// Particles with Fit ellipse, Feret's diameter and Centroid) or of any program that writes
// a table with a header row, turned into the outlines of one data set. The window's
// "Import table..." and the command line's "import" and "calc TABLE" share this.
#include <optional>
#include <string>
#include <vector>

#include "app/import/section_scale.hpp"
#include "app/window_session.hpp"
#include "core/resolution_floor.hpp"
#include "core/sample.hpp"
#include "core/status.hpp"
#include "files/result_table.hpp"
#include "files/sample_document.hpp"

namespace app {

class SampleFiles;

// What the minimum size is compared with.
enum class MinimumSizeMeasure { EquivalentDiameter, Length };

// One column of the table for one measure: nothing to detect it by ImageJ's names, an
// empty name for none, or the name of a column.
using ColumnChoice = std::optional<std::string>;

struct ColumnChoices {
  ColumnChoice length, width;
  // A column of aspect ratios (length / width): the lengths and widths are those of the
  // ellipse with that aspect ratio and the outline's area. Instead of length and width.
  ColumnChoice aspectRatio;
  ColumnChoice angle, x, y, area;
};

// The columns an import reads; an empty name is a measure the table does not give.
struct ColumnNames {
  std::string length, width, aspectRatio, angle, x, y, area;
  bool operator==(const ColumnNames&) const = default;
};

struct TableImportOptions {
  ColumnChoices columns;
  files::TableLayout layout;  // how the tables' first rows are taken
  ColumnNames columnOptions;  // what chooses each column, for the refusals; none in the window
  bool semiAxes = false;  // the length and width columns hold semi-axes: both x 2
  TableUnit unit = TableUnit::Millimetre;
  double pixelSize = 0;  // micrometres per pixel, for TableUnit::Pixel (0 with SampleUnit::Pixel)
  SampleUnit sampleUnit = SampleUnit::Millimetre;
  // Typed: the area of all tables together; ImageSize and Estimate: each table's.
  MeasuredAreaSource areaSource = MeasuredAreaSource::Empty;
  double measuredArea = 0;  // typed, in measuredAreaUnit
  AreaUnit measuredAreaUnit = AreaUnit::Sample;
  double imageWidth = 0, imageHeight = 0;  // of each table's image or ROI, in the table's unit
  // Each table's own pixel size and measured area, in the tables' order, in place of the
  // pixel size and area above: one for each table, or none. The areas add up.
  std::vector<SectionScale> sections;
  int dataSet = 1;                         // 1 or 2
  double minimumSize = 0;                  // in the sample's unit; 0 keeps every outline
  // The resolution floor of a table in pixels, in pixels of equivalent circle diameter; 0
  // for none.
  double floorPixels = core::DefaultFloorPixels;
  MinimumSizeMeasure minimumMeasure = MinimumSizeMeasure::EquivalentDiameter;
  // The sizes the equivalent circle diameter of the areas (or not), as chosen; unset, as the
  // sample's measurement type has it.
  std::optional<bool> equivalentDiameter;
};

// The options' own consistency: a pixel size for pixels converted to a length, a sample in
// pixels only from a table in pixels, positive sizes, a data set.
core::Status checkOptions(const TableImportOptions& options);

// The columns the choices name in the table: a chosen name as written in the table, the
// others by ImageJ's names (lengths from Major and Minor, else Feret and MinFeret, else
// Area and AR; the angle that goes with the lengths; X and Y, else XM and YM; Area).
// Refused when a chosen column is missing or the table gives no lengths.
// A table without a header row has its lengths chosen by number, or is refused with what
// it needs. options: what chooses each column (--length on the command line), named in the
// refusals when given.
core::Checked<ColumnNames> chooseColumns(const files::ResultTable& table, const std::string& tableName,
                                         const ColumnChoices& choices, const ColumnNames& options = {});

// The measurement type of the imported lengths: the ellipse axes for Major or an aspect
// ratio (or semi-axes), the maximum length for Feret, the box for ImageJ's Width and
// Height; the minor axis or box width when kept asks for the width instead; kept (the
// sample's type) for any other column.
core::MeasurementType measurementOf(const ColumnNames& columns, bool semiAxes,
                                    std::optional<core::MeasurementType> kept);

// The same with the options' choice of the equivalent circle diameter over kept.
core::MeasurementType measurementOf(const ColumnNames& columns, const TableImportOptions& options,
                                    std::optional<core::MeasurementType> kept);

// ImageJ's angle of an axis (degrees counter-clockwise from +X as the image is shown, its
// Y axis downwards, 0..180) as this program's Angle (clockwise from the axis to +X, Y
// downwards, 0 <= angle < 180). Both turn the same way on the screen: only 180 becomes 0.
double angleFromImageJ(double degrees);

struct NamedTable {
  std::string fileName;
  files::ResultTable table;
};

// One outline in the sample's unit.
struct ImportedOutline {
  double length = 0, width = 0, area = 0, angle = 0, x = 0, y = 0;
};

// What the tables give one data set.
struct ImportedDataSet {
  std::vector<ImportedOutline> outlines;
  bool hasWidth = false, hasArea = false, hasAngle = false, hasPosition = false;
  std::optional<double> measuredArea;  // in the sample's unit squared
  bool areaEstimated = false;          // from the outlines' positions, not measured
  std::optional<double> resolutionFloor;  // in the sample's unit, for tables in pixels
  core::MeasurementType measurement = core::MeasurementType::BoxLength;
  std::vector<std::string> notes;  // lines for the sample's notes
  int dropped = 0;                 // outlines below the minimum size
};

// The outlines of the tables, in that order, converted to the sample's unit. The sections
// are placed side by side along X so that they do not overlap, each a twentieth of its
// width right of the one before. Refused, with the message, for a missing or non-numeric
// cell (named by row and column), a size that is not positive, more outlines than a data
// set holds, or no outline at all. decimalSeparator writes the numbers in the notes.
core::Checked<ImportedDataSet> importOutlines(const std::vector<NamedTable>& tables, const TableImportOptions& options,
                                              std::optional<core::MeasurementType> kept, char decimalSeparator);

// Writes the outlines into data set 1 or 2 of the sample, in place of the ones there, with
// its measured area (empty when none) and the measurement type; the notes are added.
void placeOutlines(const ImportedDataSet& imported, int dataSet, files::SampleDocument& sample);

// Shape, fabric, scale and corrections (and the measurement type) of one sample for another.
void takeSampleSettings(const files::SampleDocument& from, files::SampleDocument& to);

struct ImportSummary {
  int outlines = 0;
  int dropped = 0;
  int tables = 0;
  int dataSet = 1;
  double minimumSize = 0;
  SampleUnit sampleUnit = SampleUnit::Millimetre;
  core::MeasurementType measurement = core::MeasurementType::BoxLength;
};

// The warning of an area estimated from the outlines' positions.
std::string estimatedAreaWarning(double area, SampleUnit unit, char decimalSeparator);

// "523 outlines from 2 tables imported into data set 1 (Ellipse Major axis); 12 outlines
// below 0.05 mm dropped."
std::string summaryText(const ImportSummary& summary, char decimalSeparator);

// The window's job: tables into the sample on the screen.
class TableImport {
 public:
  TableImport(WindowSession& session, SampleFiles& sampleFiles) : s_(session), files_(sampleFiles) {}

  // The table at path for a preview, or nothing (its message shown).
  std::optional<files::ResultTable> preview(const std::string& path);

  // Shape, fabric, scale and corrections from the sample file at path into the window;
  // false, with the file's messages shown, when it cannot be read.
  bool takeSettingsFrom(const std::string& path);

  // Reads the tables and puts their outlines into the data set the options name. Into
  // data set 1 the window starts a new sample with its shape, fabric, scale and
  // corrections; into data set 2 everything else stays. Nothing changes when a table
  // cannot be read or the import is refused: false, the message shown.
  bool importTables(const std::vector<std::string>& paths, const TableImportOptions& options);

  const ImportSummary& lastImport() const { return last_; }

  // Refused when data set 2 is chosen while data set 1 is empty.
  core::Status checkDataSet(int dataSet) const;

  // Puts the outlines imported from files (tables or images) into the data set as
  // importTables does: into data set 1 a new sample named after the first file, with the
  // window's shape, fabric, scale and corrections; into data set 2 beside what is there.
  void takeOutlines(const ImportedDataSet& imported, int dataSet, const std::string& firstPath, SampleUnit unit);

 private:
  WindowSession& s_;
  SampleFiles& files_;
  ImportSummary last_;
};

}  // namespace app

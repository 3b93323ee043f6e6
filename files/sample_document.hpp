#pragma once
// The sample as the "Data input" page and the .csd file hold it: every value as the user
// typed it or a file stored it, every choice as made. Calculate reads its numbers from
// these texts; the sample files write and read them as they stand.
#include <optional>
#include <string>
#include <vector>

#include "core/sample.hpp"
#include "core/size_scale.hpp"
#include "core/text_grid.hpp"

namespace files {

using core::TextGrid;

// The data page a sample is calculated from: the outlines (with error bounds only from the
// first data set's page), or the binned frequency data.
enum class DataPage { FirstDataSet = 0, SecondDataSet = 1, FrequencyData = 2 };

// Columns of an outline grid; column 0 holds the row numbers.
enum OutlineColumn { LengthColumn = 1, WidthColumn, AreaColumn, AngleColumn, XColumn, YColumn, NotesColumn };

// The data rows an outline grid shows however few outlines it holds, for a user to type or
// paste into; a grid grows beyond them to hold more.
inline constexpr int ShownOutlineRows = 20001;
// Rows of an outline grid as laid out: the caption row and the shown data rows.
inline constexpr int OutlineGridRows = ShownOutlineRows + 1;

// Makes room in an outline grid for data rows 1..dataRows, each new row numbered.
void growOutlineGrid(TextGrid& grid, int dataRows);
// Empties the data cells of an outline grid (captions and row numbers stay), and gives up
// the rows it grew beyond the shown ones.
void emptyOutlineGrid(TextGrid& grid);

// The column that holds the intersection size for a measurement type.
inline int sizeColumn(core::MeasurementType t) {
  if (t == core::MeasurementType::EquivalentDiameter) return AreaColumn;
  return core::isWidthMeasure(t) ? WidthColumn : LengthColumn;
}

struct SampleDocument {
  SampleDocument();

  char decimalSeparator = '.';  // of the user's locale

  // Nothing after a file that names a measurement the program does not know.
  std::optional<core::MeasurementType> measurement = core::MeasurementType::BoxLength;
  TextGrid dimensions{4, 2};  // rows 1..3 "Short", "Inter", "Long"; column 1 the values
  int roundness = 0;          // 0 block .. 10 ellipsoid
  core::FabricType fabric = core::FabricType::Massive;
  int fabricQuality = 10;
  core::SectionOrientation sectionOrientation = core::SectionOrientation::Parallel;
  bool correctToPhaseAbundance = false;
  std::string phaseAbundance = "0";
  std::string vesiclePercent = "0";
  core::SizeScaleKind scale = core::SizeScaleKind::Log10;
  std::string binsPerDecade = "5";
  int log2Step = 1;  // the item "0.5 phi", "1.0 phi" or "2.0 phi"; -1 when none is chosen
  std::string linearInterval = "0";
  TextGrid customLimits{51, 1};
  std::vector<std::string> notes;  // one item per line
  core::CorrectionKind correctionMethod = core::CorrectionKind::Standard;
  // The size below which the images' sections are too few pixels across to be measured, in
  // the sample's length unit; empty when the sample does not know its pixel size.
  std::string resolutionFloor;

  DataPage dataPage = DataPage::FirstDataSet;
  std::string measuredArea1, measuredArea2, frequencyArea;
  TextGrid outlines1{OutlineGridRows, 8};
  TextGrid outlines2{OutlineGridRows, 8};
  TextGrid frequencyData{core::MaxFrequencyRows + 1, 2};

  // Writes the captions and row numbers of the input grids.
  void layOutInputGrids();
};

}  // namespace files

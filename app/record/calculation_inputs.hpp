#pragma once
// The inputs a Calculate was made from, kept with its results: the print, the export and
// the figures show these beside the numbers, never the form as it stands later, and the
// window compares them with the form to say what has changed since.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/sample.hpp"
#include "core/size_scale.hpp"
#include "core/text_grid.hpp"
#include "files/sample_document.hpp"

namespace app {

struct WindowState;

// Stands for the texts of a grid: equal texts give equal fingerprints, and rows of empty
// cells add nothing, so a grid that only grows by empty rows keeps its fingerprint.
std::uint64_t gridFingerprint(const core::TextGrid& grid, int firstColumn, int lastColumn);

struct CalculationInputs {
  std::optional<core::MeasurementType> measurement;
  std::array<std::string, 3> dimensions;  // Short, Inter, Long as typed
  int roundness = 0;                      // 0 block .. 10 ellipsoid
  core::FabricType fabric = core::FabricType::Massive;
  int fabricQuality = 10;
  core::SectionOrientation sectionOrientation = core::SectionOrientation::Parallel;
  bool correctToPhaseAbundance = false;
  std::string phaseAbundance, vesiclePercent;
  core::SizeScaleKind scale = core::SizeScaleKind::Log10;
  std::string binsPerDecade, linearInterval;
  int log2Step = 1;
  std::vector<std::string> customLimits;
  core::CorrectionKind correctionMethod = core::CorrectionKind::Standard;
  std::string resolutionFloor;
  files::DataPage dataPage = files::DataPage::FirstDataSet;
  std::string measuredArea1, measuredArea2, frequencyArea;
  std::uint64_t outlines1 = 0, outlines2 = 0, frequencyData = 0;
  bool secondDataSet = false;             // data set 2 has outlines
  std::optional<std::string> lengthUnit;  // as the notes name it
  double smoothing = 0.04;
  bool calculateProximity = false;

  bool raw() const { return dataPage != files::DataPage::FrequencyData; }
  // The unit as the window names it beside sizes.
  std::string lengthUnitText() const;
};

// The inputs on the form now.
CalculationInputs inputsOnScreen(const WindowState& window);

// What of the inputs a result depends on.
enum class InputKind {
  Measurement,
  Shape,
  Roundness,
  Fabric,
  Corrections,
  SizeScale,
  Method,
  DataPage,
  Areas,
  Outlines,
  FrequencyData,
  LengthUnit,
  Smoothing,
  Proximity
};

struct InputChange {
  InputKind kind;
  std::string text;  // "the crystal shape (1 : 3 : 5 → 1 : 6 : 6)"
};

// The inputs that differ between the record and the form, in the order of the form; only
// those a Calculate reads on the form's data page count (the frequency data do not matter
// to outlines, nor the outlines to frequency data).
std::vector<InputChange> inputChanges(const CalculationInputs& made, const CalculationInputs& now,
                                      char decimalSeparator);

// "Changed since the last Calculate: …", each change with what it was and what it is;
// empty when nothing changed.
std::string changedSinceText(const std::vector<InputChange>& changes);

// The crystal shape as the report and the changes write it: "1 : 3 : 5".
std::string dimensionsText(const std::array<std::string, 3>& dimensions);

}  // namespace app

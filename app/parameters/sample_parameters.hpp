#pragma once
// Sample parameters given beside a sample file or results table (on the command line, or
// by the browser page): each one given replaces what the file, the settings sample or the
// import set; the others stay as they are.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sample.hpp"
#include "core/size_scale.hpp"
#include "files/sample_document.hpp"

namespace app {

// A size scale with its parameter, as the input page's scale pages hold it.
struct ScaleChoice {
  core::SizeScaleKind kind = core::SizeScaleKind::Log10;
  int binsPerDecade = 5;            // Log 10
  int log2Step = 1;                 // Log 2: the item "0.5 phi", "1.0 phi" or "2.0 phi"
  std::string linearInterval;       // Linear, a number written with "."
  std::vector<std::string> limits;  // Custom, upper limits written with "."
  bool operator==(const ScaleChoice&) const = default;
};

// Numbers are texts written with "." as decimal separator, already checked to be numbers:
// the sample holds them as typed.
struct SampleParameters {
  std::optional<std::array<std::string, 3>> shape;  // short, intermediate, long
  std::optional<int> roundness;                     // 0 block .. 10 ellipsoid
  std::optional<core::FabricType> fabric;
  std::optional<int> fabricQuality;  // 0 weak .. 10 strong
  std::optional<core::SectionOrientation> sectionOrientation;
  std::optional<core::MeasurementType> measurement;
  std::optional<ScaleChoice> scale;
  std::optional<std::string> vesiclePercent;
  // Above 0: the correction to this phase abundance; 0 turns the correction off.
  std::optional<std::string> phaseAbundance;
  std::optional<core::CorrectionKind> method;
  // The resolution floor in the sample's unit; empty for none.
  std::optional<std::string> resolutionFloor;
  // The floor in pixels of equivalent circle diameter, for the import of tables in pixels,
  // which know their pixel size; a sample file does not.
  std::optional<double> resolutionFloorPixels;

  bool empty() const;
};

// Writes every given parameter into the sample, its numbers with the sample's decimal
// separator.
void applyParameters(const SampleParameters& parameters, files::SampleDocument& sample);

}  // namespace app

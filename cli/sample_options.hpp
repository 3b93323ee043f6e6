#pragma once
// The sample parameters as options of import, calc, shape and plot: the crystal shape, the
// fabric, the measurement type, the size scale, the corrections and the correction method.
// Each option given replaces the value of the file, of --settings or of the import.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "app/parameters/sample_parameters.hpp"
#include "app/table_import.hpp"
#include "core/status.hpp"

namespace cli {

struct SampleOptions {
  std::optional<std::string> shape, scale, vesicles, phaseAbundance, resolutionFloor;
  std::optional<int> roundness, fabricQuality;
  std::optional<core::FabricType> fabric;
  std::optional<core::SectionOrientation> sectionOrientation;
  std::optional<core::MeasurementType> measurement;
  std::optional<core::CorrectionKind> method;
};

// Which options a command takes: every one, or those that say how the sections were cut
// and measured (what a shape estimate needs).
enum class SampleOptionSet { All, Sections };

void addSampleOptions(CLI::App& command, SampleOptions& options, SampleOptionSet set = SampleOptionSet::All);

// The options as parameters; a usage error names the option and what it takes.
core::Checked<app::SampleParameters> sampleParameters(const SampleOptions& options);

// The resolution floor the parameters name, into the import of tables or images: in pixels
// it is the import's; in the sample's unit, or none, it replaces the import's after it.
template <class ImportOptions>
void takeResolutionFloor(const app::SampleParameters& p, ImportOptions& import) {
  if (p.resolutionFloorPixels) import.floorPixels = *p.resolutionFloorPixels;
  if (p.resolutionFloor) import.floorPixels = 0;
}

}  // namespace cli

/*
 * Copies the parameters that were given into a sample document and leaves the rest of it alone. An
 * unset optional means "keep", so each field is tested before it is written. Number texts arrive
 * with "." and are rewritten with the sample's own decimal separator on the way in.
 */
#include "app/parameters/sample_parameters.hpp"

#include <algorithm>

#include "core/number_text.hpp"

namespace app {

namespace {

// A number written with "." in the sample's decimal separator.
std::string withSeparator(std::string number, char decimalSeparator) {
  // With a comma as separator, "1.5" becomes "1,5".
  std::replace(number.begin(), number.end(), '.', decimalSeparator);
  return number;
}

// Sets the scale kind and only the parameter belonging to it; the values of the other kinds stay
// in the sample.
void applyScale(const ScaleChoice& scale, files::SampleDocument& sample) {
  const char sep = sample.decimalSeparator;
  sample.scale = scale.kind;
  switch (scale.kind) {
    case core::SizeScaleKind::Log10:
      sample.binsPerDecade = std::to_string(scale.binsPerDecade);
      break;
    case core::SizeScaleKind::Log2:
      sample.log2Step = scale.log2Step;
      break;
    case core::SizeScaleKind::Linear:
      sample.linearInterval = withSeparator(scale.linearInterval, sep);
      break;
    case core::SizeScaleKind::Custom:
      // Cleared first, or two new limits over five old ones would leave the old ones in rows 3 to
      // 5. The new limits start at row 1.
      sample.customLimits.clearColumn(0);
      for (int row = 1; const std::string& limit : scale.limits)
        sample.customLimits.set(row++, 0, withSeparator(limit, sep));
      break;
  }
}

}  // namespace

bool SampleParameters::empty() const {
  // Counts the pixel floor as given, although applyParameters does not write it to the sample. A
  // new field has to be added here as well.
  return !shape && !roundness && !fabric && !fabricQuality && !sectionOrientation && !measurement && !scale &&
         !vesiclePercent && !phaseAbundance && !method && !resolutionFloor && !resolutionFloorPixels;
}

void applyParameters(const SampleParameters& p, files::SampleDocument& sample) {
  const char sep = sample.decimalSeparator;
  if (p.shape)
    for (int row = 1; row <= 3; ++row) sample.dimensions.set(row, 1, withSeparator((*p.shape)[row - 1], sep));
  if (p.roundness) sample.roundness = *p.roundness;
  if (p.fabric) sample.fabric = *p.fabric;
  if (p.fabricQuality) sample.fabricQuality = *p.fabricQuality;
  if (p.sectionOrientation) sample.sectionOrientation = *p.sectionOrientation;
  if (p.measurement) sample.measurement = *p.measurement;
  if (p.scale) applyScale(*p.scale, sample);
  if (p.vesiclePercent) sample.vesiclePercent = withSeparator(*p.vesiclePercent, sep);
  if (p.phaseAbundance) {
    sample.phaseAbundance = withSeparator(*p.phaseAbundance, sep);
    // Parsed from the text with ".", not from the converted one. "0" stores the number and
    // switches the correction off.
    sample.correctToPhaseAbundance = core::parseNumber(*p.phaseAbundance).value_or(0) > 0;
  }
  if (p.method) sample.correctionMethod = *p.method;
  if (p.resolutionFloor) sample.resolutionFloor = withSeparator(*p.resolutionFloor, sep);
}

}  // namespace app

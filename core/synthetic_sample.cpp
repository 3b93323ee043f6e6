/*
 * Turns a generated rock into the values and texts of a sample's controls, as if it had been
 * entered by hand. The recipe supplies the shape, fabric and notes, the rock supplies the measured
 * area, and each section becomes one row of fixed-decimal text.
 */
#include "core/synthetic_sample.hpp"

#include <stdexcept>

#include "core/intake.hpp"
#include "core/number_text.hpp"

namespace core {

namespace {

constexpr int ROW_DECIMALS = 4;

// The orientation classes run from 0 up to but not including 180.
double angleForText(double angle) { return angle >= 180 - 0.5e-4 ? 0 : angle; }

// Foliation is tested first, so a recipe with both fabrics counts as foliated.
int fabricIndex(const CrystalFabric& fabric) {
  if (fabric.foliation) return static_cast<int>(FabricType::Foliated);
  if (fabric.lineation) return static_cast<int>(FabricType::Lineated);
  return static_cast<int>(FabricType::Massive);
}

}  // namespace

void writeSyntheticSample(const SyntheticRockSpec& recipe, const SyntheticRock& rock, MeasurementType measurement,
                          SampleControls& controls) {
  // This check precedes every assignment, so a rock that is too large throws with the controls
  // unchanged. It counts all sections, including those the loop later skips.
  if (rock.sections.size() > static_cast<size_t>(MAX_OUTLINES))
    throw std::length_error("The synthetic sample has more outlines than a data set can hold (" +
                            std::to_string(MAX_OUTLINES) + ")");
  const char sep = controls.decimalSeparator;
  controls.Measurement = static_cast<int>(measurement);
  controls.Model_Dim.set(1, 1, formatGeneral(recipe.S, 7, sep));
  controls.Model_Dim.set(2, 1, formatGeneral(recipe.I, 7, sep));
  controls.Model_Dim.set(3, 1, formatGeneral(recipe.L, 7, sep));
  controls.roundness = recipe.form == CrystalForm::Block ? 0 : 10;
  controls.FabricRadio = fabricIndex(recipe.fabric);
  controls.OrientationRadio = static_cast<int>(SectionOrientation::Parallel);
  controls.QualityFabric = 10;
  controls.rawfreq = 0;
  controls.AreaMM = formatGeneral(rock.measuredArea, 10, sep);
  controls.areamm2.clear();
  controls.lengths.clear(1, 1);
  controls.lengths2.clear(1, 1);
  int row = 1;
  for (const SyntheticSection& section : rock.sections) {
    const OutlineRecord r = outlineRecord(section.outline, measurement);
    // A section below the resolution of the written numbers is one nobody could measure.
    if (formatFixed(r.length, ROW_DECIMALS) == formatFixed(0, ROW_DECIMALS) ||
        formatFixed(r.width, ROW_DECIMALS) == formatFixed(0, ROW_DECIMALS))
      continue;
    // The order must follow the table's columns from ColLength on, since the column is simply
    // counted up. An angle of 179.99996 would be written as 180.0000, so it becomes 0.
    const double values[] = {r.length, r.width, r.area, angleForText(r.angle), r.x, r.y};
    int column = ColLength;
    for (double v : values) controls.lengths.set(row, column++, formatFixed(v, ROW_DECIMALS, sep));
    // Only a written section advances the row, so skipped ones leave no gaps.
    ++row;
  }
  controls.notes = {describeSyntheticRock(recipe)};
}

}  // namespace core

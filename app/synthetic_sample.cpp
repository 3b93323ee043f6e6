#include "app/synthetic_sample.hpp"

#include "core/number_text.hpp"

namespace app {

using namespace core;

namespace {

constexpr int RowDecimals = 4;

// The orientation classes run from 0 up to but not including 180.
double angleForText(double angle) { return angle >= 180 - 0.5e-4 ? 0 : angle; }

FabricType fabricOf(const CrystalFabric& fabric) {
  if (fabric.foliation) return FabricType::Foliated;
  if (fabric.lineation) return FabricType::Lineated;
  return FabricType::Massive;
}

}  // namespace

void writeSyntheticSample(const SyntheticRockSpec& recipe, const SyntheticRock& rock, MeasurementType measurement,
                          files::SampleDocument& sample) {
  const char sep = sample.decimalSeparator;
  sample.measurement = measurement;
  sample.dimensions.set(1, 1, formatGeneral(recipe.S, 7, sep));
  sample.dimensions.set(2, 1, formatGeneral(recipe.I, 7, sep));
  sample.dimensions.set(3, 1, formatGeneral(recipe.L, 7, sep));
  sample.roundness = recipe.form == CrystalForm::Block ? 0 : 10;
  sample.fabric = fabricOf(recipe.fabric);
  sample.sectionOrientation = SectionOrientation::Parallel;
  sample.fabricQuality = 10;
  sample.dataPage = files::DataPage::FirstDataSet;
  sample.measuredArea1 = formatGeneral(rock.measuredArea, 10, sep);
  sample.measuredArea2.clear();
  files::emptyOutlineGrid(sample.outlines1);
  files::emptyOutlineGrid(sample.outlines2);
  int row = 1;
  for (const SyntheticSection& section : rock.sections) {
    const OutlineRecord r = outlineRecord(section.outline, measurement);
    // A section below the resolution of the written numbers is one nobody could measure.
    const bool byArea = measurement == MeasurementType::EquivalentDiameter;
    if (formatFixed(r.length, RowDecimals) == formatFixed(0, RowDecimals) ||
        formatFixed(r.width, RowDecimals) == formatFixed(0, RowDecimals) ||
        (byArea && formatFixed(r.area, RowDecimals) == formatFixed(0, RowDecimals)))
      continue;
    const double values[] = {r.length, r.width, r.area, angleForText(r.angle), r.x, r.y};
    files::growOutlineGrid(sample.outlines1, row);
    int column = files::LengthColumn;
    for (double v : values) sample.outlines1.set(row, column++, formatFixed(v, RowDecimals, sep));
    ++row;
  }
  sample.notes = {describeSyntheticRock(recipe)};
}

}  // namespace app

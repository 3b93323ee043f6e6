/*
 * Turns a synthetic rock into the texts of a sample document. writeSyntheticSample takes the shape
 * and fabric from the recipe and the area from the rock, then makes an outline record of each
 * section and writes it as a grid row, in the document's own decimal separator. A section that is
 * left out uses up no row, so the rows have no gaps.
 */
#include "app/synthetic_sample.hpp"

#include <array>
#include <string>

#include "core/number_text.hpp"

namespace app {

using namespace core;

namespace {

// The limit in angleForText belongs to this number: with 4 decimals, 179.99995 would be written as
// 180.0000.
constexpr int RowDecimals = 4;

// The orientation classes run from 0 up to but not including 180.
double angleForText(double angle) { return angle >= 180 - 0.5e-4 ? 0 : angle; }

// Foliation is asked first, so a fabric with both counts as Foliated.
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
  // Sections are compared with zero as written: a length of 0.00004 becomes 0.0000 and is left
  // out, 0.00006 becomes 0.0001 and stays.
  const std::string zero = formatFixed(0, RowDecimals, sep);
  const bool byArea = measurement == MeasurementType::EquivalentDiameter;
  std::array<std::string, 6> texts;
  int row = 1;
  for (const SyntheticSection& section : rock.sections) {
    const OutlineRecord r = outlineRecord(section.outline, measurement);
    const double values[] = {r.length, r.width, r.area, angleForText(r.angle), r.x, r.y};
    for (size_t k = 0; k < texts.size(); ++k) texts[k] = formatFixed(values[k], RowDecimals, sep);
    // A section below the resolution of the written numbers is one nobody could measure.
    if (texts[0] == zero || texts[1] == zero || (byArea && texts[2] == zero)) continue;
    files::growOutlineGrid(sample.outlines1, row);
    // The texts go into neighbouring columns, so the order of `values` has to be that of the grid.
    int column = files::LengthColumn;
    for (const std::string& text : texts) sample.outlines1.set(row, column++, text);
    ++row;
  }
  sample.notes = {describeSyntheticRock(recipe)};
}

}  // namespace app

/*
 * Checks the shape estimate against synthetic rocks whose true shape is known. runShapeValidation
 * checks the options, then runs the draws of all rows in parallel; each draw calculates a sample,
 * estimates its shape and compares the result with the truth. When a row's draws are done they are
 * condensed into counts, means and spreads, and the row is handed to the caller's callback. The
 * table functions turn such rows into fixed-width text.
 */
#include "app/shape_validation.hpp"

#include <cmath>
#include <cstdlib>

#include "app/formatted_text.hpp"
#include "core/parallel_for.hpp"
#include "files/processors.hpp"

namespace app {

core::ShapeCandidate trueShape(const ValidationScenario& scenario) {
  const core::SyntheticRockSpec& rock = scenario.rock;
  // Axes are taken relative to S, as in the estimate's candidates. A block has roundness 0 and any
  // other form 10, the two ends of the scale.
  return {rock.I / rock.S, rock.L / rock.S, rock.form == core::CrystalForm::Block ? 0 : 10};
}

ShapeValidationDraw validateShapeDraw(const ValidationScenario& scenario, int outlines, uint32_t seed) {
  ShapeValidationDraw draw;
  CalculatedDraw calculated(scenario, outlines, seed, core::CorrectionKind::Standard, {});
  // The draws run side by side, so each estimate keeps to one thread.
  const core::Checked<core::ShapeEstimate> estimate = calculated.workbench().shapeChoice().estimate(0, 1);
  // A refused estimate returns the draw without setting estimated, and summariseShapeDraws counts
  // it as refused.
  if (!estimate.ok()) return draw;
  draw.estimated = true;
  draw.outlines = estimate->outlines;
  const core::ShapeCandidate truth = trueShape(scenario);
  const core::ShapeEstimationOptions options = shapeEstimationOptions(calculated.calculation().sample, seed);
  const core::ShapeFit atTruth = core::fitShape(estimate->sampleBins, truth, options);
  // The true shape counts as held when its log-likelihood lies within reach of the best one: with
  // -100 for the best, -102 for the truth and a reach of 3, the gap of 2 is held.
  draw.truthHeld = estimate->best.logLikelihood - atTruth.logLikelihood <= estimate->reach;
  const core::ShapeCandidate& best = estimate->best.shape;
  // Relative and signed: an estimate of 4.4 for a true 4.0 gives 0.1, which the table prints as
  // +10.0.
  draw.intermediateDeviation = best.intermediate / truth.intermediate - 1;
  draw.longDeviation = best.longest / truth.longest - 1;
  draw.roundnessDifference = best.roundness - truth.roundness;
  // A fit that could not be tested has no p value and does not count as poor.
  draw.poorFit = estimate->goodness.pValue && *estimate->goodness.pValue < 0.05;
  draw.regionCutShort = estimate->regionCutShort;
  return draw;
}

ShapeValidationRow summariseShapeDraws(const std::string& shape, int outlines,
                                       const std::vector<ShapeValidationDraw>& draws) {
  ShapeValidationRow row;
  row.shape = shape;
  row.outlines = outlines;
  std::vector<double> intermediate, longest;
  for (const ShapeValidationDraw& d : draws) {
    if (!d.estimated) {
      // Refused draws stay out of the means and the other counts.
      ++row.refused;
      continue;
    }
    ++row.estimated;
    row.truthHeld += d.truthHeld ? 1 : 0;
    intermediate.push_back(d.intermediateDeviation);
    longest.push_back(d.longDeviation);
    // Summed as absolute values, so that draws too round and too angular do not cancel out; the
    // sum becomes a mean after the loop.
    row.roundnessDifference += std::abs(d.roundnessDifference);
    row.poorFits += d.poorFit ? 1 : 0;
    row.cutShort += d.regionCutShort ? 1 : 0;
  }
  row.intermediate = meanAndSpread(intermediate);
  row.longest = meanAndSpread(longest);
  // With no estimate at all the sum is left as it is, which avoids dividing by zero.
  if (row.estimated > 0) row.roundnessDifference /= row.estimated;
  return row;
}

core::Checked<std::vector<ShapeValidationRow>> runShapeValidation(
    const ShapeValidationOptions& options, const std::function<void(const ShapeValidationRow&)>& rowDone) {
  if (options.draws < 1) return core::Status::error("The number of draws must be at least 1");
  for (int outlines : options.outlineCounts)
    if (outlines < 1) return core::Status::error("The number of outlines must be at least 1");
  const auto scenarios = chosenScenarios(options.shapes);
  if (!scenarios.ok()) return scenarios.status();
  // A row for each shape and number of outlines, all their draws in one batch.
  const auto counts = static_cast<int>(options.outlineCounts.size());
  const int rowCount = static_cast<int>(scenarios->size()) * counts;
  // Sized in full before the parallel run: each draw writes to its own element and nothing is
  // resized, so the writes need no lock.
  std::vector<std::vector<ShapeValidationDraw>> draws(
      static_cast<size_t>(rowCount), std::vector<ShapeValidationDraw>(static_cast<size_t>(options.draws)));
  std::vector<ShapeValidationRow> rows(static_cast<size_t>(rowCount));
  // The number of outlines varies fastest: with three counts, row 7 is scenario 2 with count 1,
  // both from zero.
  auto scenarioOf = [&](int row) -> const ValidationScenario& {
    return (*scenarios)[static_cast<size_t>(row / counts)];
  };
  auto outlinesOf = [&](int row) { return options.outlineCounts[static_cast<size_t>(row % counts)]; };
  core::parallelForRows(
      rowCount, options.draws, files::threadsFor(rowCount * options.draws, options.threads),
      [&](int row, int d) {
        // The seed depends on the draw and not on the row or thread, so draw d uses the same seed
        // in every row.
        draws[static_cast<size_t>(row)][static_cast<size_t>(d)] =
            validateShapeDraw(scenarioOf(row), outlinesOf(row), options.seed + static_cast<uint32_t>(d));
      },
      [&](int row) {
        // Reads all draws of the row, so it must run after the last of them is stored.
        rows[static_cast<size_t>(row)] =
            summariseShapeDraws(scenarioOf(row).name, outlinesOf(row), draws[static_cast<size_t>(row)]);
        if (rowDone) rowDone(rows[static_cast<size_t>(row)]);
      });
  return rows;
}

// The column widths are matched by hand to the formats in shapeValidationTableRow; change both
// together.
std::string shapeValidationTableHeader() {
  return "shape                  outlines  draws   truth among   best I %         best L %         roundness   "
         "p < 0.05   cut short\n"
         "                                         the likely    mean   spread    mean   spread    mean |dev|\n";
}

std::string shapeValidationTableRow(const ShapeValidationRow& r) {
  // The draws column holds the estimated draws; refused ones are added at the end of the line.
  std::string line = formatted("%-22s %8d  %5d", r.shape.c_str(), r.outlines, r.estimated);
  // With no estimated draw the result columns are left out, as the percentage would divide by
  // zero.
  if (r.estimated > 0)
    line += formatted("   %5.0f %%     %+6.1f %6.1f   %+6.1f %6.1f    %6.1f      %5d   %5d",
                      100.0 * r.truthHeld / r.estimated, 100 * r.intermediate.mean, 100 * r.intermediate.spread,
                      100 * r.longest.mean, 100 * r.longest.spread, r.roundnessDifference, r.poorFits, r.cutShort);
  if (r.refused > 0) line += formatted("   (%d refused)", r.refused);
  return line + "\n";
}

}  // namespace app

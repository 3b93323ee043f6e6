/*
 * Measures how far the corrections stray from known truth over many seeded draws of synthetic
 * rocks. runValidation resolves the shape names, sizes each shape's rock once, then types and
 * calculates the draws in parallel. The results lie in one vector indexed by shape * methods +
 * method, an order that the workers and the summary share. summariseDraws folds the draws of one
 * shape and method into a row of plain numbers, and the table functions turn such rows into text,
 * one at a time or all together.
 */
#include "app/validation_run.hpp"

#include <cmath>
#include <utility>

#include "app/formatted_text.hpp"
#include "core/parallel_for.hpp"
#include "files/processors.hpp"

namespace app {

namespace {

// A name without a space counts as its own first word: find gives npos and substr returns the
// whole. Case matters, so "tablet" finds "tablet 1:4:5" but "Tablet" does not.
bool names(const std::string& shape, const std::string& query) {
  return query == shape || query == shape.substr(0, shape.find(' '));
}

}  // namespace

// The spread divides by n - 1 and so needs two values; one value gives spread 0, and none gives 0
// for both. {0.1, 0.3} has mean 0.2, squares 0.02 and spread sqrt(0.02 / 1) = 0.141.
MeanAndSpread meanAndSpread(const std::vector<double>& values) {
  MeanAndSpread m;
  if (values.empty()) return m;
  for (double v : values) m.mean += v;
  m.mean /= static_cast<double>(values.size());
  if (values.size() < 2) return m;
  double squares = 0;
  for (double v : values) squares += (v - m.mean) * (v - m.mean);
  m.spread = std::sqrt(squares / static_cast<double>(values.size() - 1));
  return m;
}

// A query given twice yields its scenario twice, and the first unknown one refuses the whole list.
core::Checked<std::vector<ValidationScenario>> chosenScenarios(const std::vector<std::string>& queries) {
  const std::vector<ValidationScenario> all = defaultScenarios();
  if (queries.empty()) return all;
  std::vector<ValidationScenario> chosen;
  for (const std::string& query : queries) {
    const ValidationScenario* found = nullptr;
    // The search runs to the end, so the last of several matching names is taken.
    for (const ValidationScenario& s : all)
      if (names(s.name, query)) found = &s;
    if (!found) {
      std::string known;
      for (const ValidationScenario& s : all) known += (known.empty() ? "" : ", ") + s.name;
      return core::Status::error("Unknown shape \"" + query + "\"; the shapes are: " + known);
    }
    chosen.push_back(*found);
  }
  return chosen;
}

ValidationRow summariseDraws(const std::string& shape, core::CorrectionKind method,
                             const std::vector<ValidationDraw>& draws) {
  ValidationRow row;
  row.shape = shape;
  row.method = method;
  std::vector<double> slopes, intercepts, volumes;
  for (const ValidationDraw& d : draws) {
    // A line needs two points, so a draw with fewer fitted intervals only counts as unfitted; its
    // deviations and error bars stay out of the row.
    if (!d.calculated || d.intervalsFitted < 2) {
      ++row.unfitted;
      continue;
    }
    ++row.fitted;
    slopes.push_back(d.slopeDeviation);
    intercepts.push_back(d.interceptDeviation);
    volumes.push_back(d.volumeDeviation);
    row.intervalsWithErrorBars += d.intervalsWithErrorBars;
    row.errorBarsHoldingTruth += d.errorBarsHoldingTruth;
  }
  std::vector<double> lowest;
  // The smallest interval gets its own pass because it is judged even in a draw without a fit: the
  // draw need only be calculated and have that interval selected. lowestSelected can therefore
  // exceed fitted.
  for (const ValidationDraw& d : draws) {
    if (!d.calculated || !d.lowestSelected) continue;
    lowest.push_back(d.lowestDeviation);
    row.lowestHeld += d.lowestHeld ? 1 : 0;
  }
  row.lowestSelected = static_cast<int>(lowest.size());
  row.lowestDeviation = meanAndSpread(lowest);
  row.slope = meanAndSpread(slopes);
  row.intercept = meanAndSpread(intercepts);
  row.volume = meanAndSpread(volumes);
  return row;
}

core::Checked<std::vector<ValidationRow>> runValidation(const ValidationOptions& options,
                                                        const std::function<void(const ValidationRow&)>& rowDone) {
  if (options.draws < 1) return core::Status::error("The number of draws must be at least 1");
  if (options.outlines < 1) return core::Status::error("The number of outlines must be at least 1");
  const auto scenarios = chosenScenarios(options.shapes);
  if (!scenarios.ok()) return scenarios.status();
  // A row for each shape and method, all their draws in one batch. A draw is typed once
  // and calculated with each method, from one sizing of its shape's rock.
  const auto methods = static_cast<int>(options.methods.size());
  const auto shapes = static_cast<int>(scenarios->size());
  // Every draw has its slot before the workers start, so they write to separate elements without a
  // lock and nothing is reallocated under them. With 2 methods, shape 1 and method 1 use element 1
  // * 2 + 1 = 3.
  std::vector<std::vector<ValidationDraw>> draws(static_cast<size_t>(shapes * methods),
                                                 std::vector<ValidationDraw>(static_cast<size_t>(options.draws)));
  std::vector<ValidationRow> rows(draws.size());
  std::vector<core::SyntheticRockSpec> sized(static_cast<size_t>(shapes));
  core::parallelFor(shapes, files::threadsFor(shapes, options.threads), [&](int shape) {
    sized[static_cast<size_t>(shape)] = sizedRecipe((*scenarios)[static_cast<size_t>(shape)], options.outlines);
  });
  core::parallelForRows(
      shapes, options.draws, files::threadsFor(shapes * options.draws, options.threads),
      [&](int shape, int d) {
        const ValidationScenario& scenario = (*scenarios)[static_cast<size_t>(shape)];
        const uint32_t seed = options.seed + static_cast<uint32_t>(d);
        TypedDraw typed = typeDraw(scenario, sized[static_cast<size_t>(shape)], options.outlines, seed, options.measuring);
        // The move has to wait for the last round: any earlier, and the methods after it would
        // calculate a moved-from sample.
        for (int m = 0; m < methods; ++m) {
          // The last method takes the typed sample itself, the others a copy.
          const CalculatedDraw calculated(m + 1 == methods ? std::move(typed) : typed, seed,
                                          options.methods[static_cast<size_t>(m)], options.measuring);
          draws[static_cast<size_t>(shape * methods + m)][static_cast<size_t>(d)] = validateDraw(calculated);
        }
      },
      [&](int shape) {
        // The summary reads every draw of the shape, so it belongs in this per-shape step and not
        // in the per-draw one. An empty rowDone is skipped, as calling it would throw.
        for (int m = 0; m < methods; ++m) {
          ValidationRow& row = rows[static_cast<size_t>(shape * methods + m)];
          row = summariseDraws((*scenarios)[static_cast<size_t>(shape)].name, options.methods[static_cast<size_t>(m)],
                               draws[static_cast<size_t>(shape * methods + m)]);
          if (rowDone) rowDone(row);
        }
      });
  return rows;
}

std::string validationTableHeader() {
  return "shape                  method       draws   slope %         intercept       volume %        error bars     "
         "smallest selected\n"
         "                                            mean   spread   mean   spread   mean   spread   hold truth     "
         "ln n dev   holds\n";
}

std::string validationTableRow(const ValidationRow& r) {
  std::string line = formatted("%-22s %-12s %5d", r.shape.c_str(), core::correctionCaption(r.method), r.fitted);
  // With no fitted draw the means are mere zeros and would read as perfect agreement, so the
  // figures are left out. Slope and volume are stored as fractions and shown in percent (0.034 as
  // +3.4); the intercept stays in ln units.
  if (r.fitted > 0) {
    line += formatted("   %+6.1f %6.1f   %+6.2f %6.2f   %+6.1f %6.1f", 100 * r.slope.mean, 100 * r.slope.spread,
                      r.intercept.mean, r.intercept.spread, 100 * r.volume.mean, 100 * r.volume.spread);
    if (r.intervalsWithErrorBars > 0)
      line += formatted("   %3.0f %% of %-4d", 100.0 * r.errorBarsHoldingTruth / r.intervalsWithErrorBars,
                        r.intervalsWithErrorBars);
    if (r.lowestSelected > 0)
      line += formatted("   %+6.2f   %3.0f %%", r.lowestDeviation.mean, 100.0 * r.lowestHeld / r.lowestSelected);
  }
  if (r.unfitted > 0) line += formatted("   (%d without a fit)", r.unfitted);
  return line + "\n";
}

std::string validationTable(const std::vector<ValidationRow>& rows) {
  std::string table = validationTableHeader();
  for (const ValidationRow& r : rows) table += validationTableRow(r);
  return table;
}

}  // namespace app

#include "core/shape_estimation.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <set>

#include "core/parallel_for.hpp"
#include "core/regression.hpp"
#include "core/shape_model.hpp"

namespace core {

namespace {

constexpr int MinimumRatios = 10;
constexpr double ExpectedPerMergedBin = 5;
constexpr int MaximumStepsPerDecade = 256;

// 95 % points of the chi-square distribution with 1, 2 and 3 degrees of freedom.
double chiSquare95(int degreesOfFreedom) {
  static constexpr double points[] = {3.841, 5.991, 7.815};
  return points[std::clamp(degreesOfFreedom, 1, 3) - 1];
}

WidthLengthBins binsOf(const std::vector<float>& ratios) {
  WidthLengthBins bins{};
  for (float r : ratios)
    if (const int g = widthLengthBin(r); g >= 1) ++bins[static_cast<size_t>(g)];
  return bins;
}

template <class Bins>
double total(const Bins& bins) {
  return std::accumulate(bins.begin() + 1, bins.end(), 0.0);
}

// The outlines' log-likelihood under the model's bin shares, each share taken half a
// section up so that a bin no model section reached is unlikely rather than impossible.
double logLikelihood(const WidthLengthBins& sample, const ModelRatioBins& model) {
  const double sections = total(model) + 0.5 * WidthLengthBinCount;
  double sum = 0;
  for (int g = 1; g <= WidthLengthBinCount; ++g) {
    const size_t i = static_cast<size_t>(g);
    if (sample[i] > 0) sum += sample[i] * std::log((model[i] + 0.5) / sections);
  }
  return sum;
}

// A point of a grid with `steps` per decade: I = 10^(i / steps), L = 10^(l / steps), with
// 0 <= i <= l <= steps, and a roundness of 0 to 10.
struct GridPoint {
  int i = 0;
  int l = 0;
  int roundness = 0;
  auto operator<=>(const GridPoint&) const = default;
};

std::vector<GridPoint> neighbours(const GridPoint& p) {
  std::vector<GridPoint> around;
  for (int di = -1; di <= 1; ++di)
    for (int dl = -1; dl <= 1; ++dl)
      for (int dr = -1; dr <= 1; ++dr)
        if (di || dl || dr) around.push_back({p.i + di, p.l + dl, p.roundness + dr});
  return around;
}

// The shapes tried so far and their fits; a shape met again on another grid is not
// modelled twice.
class ShapeSearch {
 public:
  ShapeSearch(const WidthLengthBins& sample, const ShapeEstimationOptions& options)
      : sample_(sample), options_(options) {}

  // Fits the grid's points not tried yet, on every core; each writes only its own place,
  // so the result never depends on the threads.
  void tryPoints(const std::vector<GridPoint>& points, int steps) {
    std::vector<ShapeCandidate> fresh;
    for (const GridPoint& p : points) {
      if (!onGrid(p, steps)) continue;
      const ShapeCandidate shape = shapeAt(p, steps);
      if (!fits_.contains(key(shape)) && std::find(fresh.begin(), fresh.end(), shape) == fresh.end())
        fresh.push_back(shape);
    }
    std::vector<ShapeFit> results(fresh.size());
    parallelFor(static_cast<int>(fresh.size()), options_.threads, [&](int k) {
      results[static_cast<size_t>(k)] = fitShape(sample_, fresh[static_cast<size_t>(k)], options_);
    });
    for (ShapeFit& fit : results) fits_.emplace(key(fit.shape), std::move(fit));
  }

  const ShapeFit& fitAt(const GridPoint& p, int steps) const { return fits_.at(key(shapeAt(p, steps))); }

  // The best of the grid's points tried; equal likelihoods go to the first in grid order.
  GridPoint bestPoint(int steps) const {
    std::optional<GridPoint> best;
    for (int r = 0; r <= 10; ++r)
      for (int i = 0; i <= steps; ++i)
        for (int l = i; l <= steps; ++l) {
          const auto fit = fits_.find(key(shapeAt({i, l, r}, steps)));
          if (fit != fits_.end() && (!best || fit->second.logLikelihood > fitAt(*best, steps).logLikelihood))
            best = GridPoint{i, l, r};
        }
    return best.value();
  }

  int tried() const { return static_cast<int>(fits_.size()); }

  // The fits within `reach` of the best, best first.
  std::vector<ShapeFit> within(double reach) const {
    std::vector<ShapeFit> close;
    const double best = std::max_element(fits_.begin(), fits_.end(), [](const auto& a, const auto& b) {
                          return a.second.logLikelihood < b.second.logLikelihood;
                        })->second.logLikelihood;
    for (const auto& [shape, fit] : fits_)
      if (best - fit.logLikelihood <= reach) close.push_back(fit);
    std::stable_sort(close.begin(), close.end(),
                     [](const ShapeFit& a, const ShapeFit& b) { return a.logLikelihood > b.logLikelihood; });
    return close;
  }

  static bool onGrid(const GridPoint& p, int steps) {
    return 0 <= p.i && p.i <= p.l && p.l <= steps && 0 <= p.roundness && p.roundness <= 10;
  }

 private:
  // The same shape on grids of 32 and 64 steps gives the same sizes: i / 32 and 2i / 64 are equal.
  static ShapeCandidate shapeAt(const GridPoint& p, int steps) {
    auto size = [steps](int step) { return static_cast<float>(std::pow(10.0, double(step) / steps)); };
    return {size(p.i), size(p.l), p.roundness};
  }
  static std::tuple<float, float, int> key(const ShapeCandidate& s) { return {s.intermediate, s.longest, s.roundness}; }

  WidthLengthBins sample_;
  ShapeEstimationOptions options_;
  std::map<std::tuple<float, float, int>, ShapeFit> fits_;
};

// The first fine grid's steps per decade. Cut by a perfect fabric, all sections of a shape
// share one ratio, and the grid must place a shape in every ratio bin (5 % wide) to find them.
int firstFineSteps(const ShapeEstimationOptions& o) {
  if (o.fineStepsPerDecade > 0) return o.fineStepsPerDecade;
  const bool perfectFabric = o.fabric != FabricType::Massive && o.fabricQuality >= 10;
  return perfectFabric ? 8 * o.coarseStepsPerDecade : 2 * o.coarseStepsPerDecade;
}

// The region of a grid around its best point whose points are within reach of the best.
struct Region {
  bool complete = true;  // false: the candidates ran out before its border
  GridPoint best;
  GridPoint low, high;   // its extent along each axis
};

// Climbs from the start to the best point of the grid, then fills out the region around it.
// A region that outgrows the candidates (a shape the sections cannot tell, such as a tablet
// cut along its foliation) is left partly unexplored.
Region fillRegion(ShapeSearch& search, GridPoint start, int steps, double reach, int maximumCandidates) {
  Region region;
  GridPoint& best = region.best;
  best = start;
  for (GridPoint climbed = best;; best = climbed) {
    search.tryPoints(neighbours(best), steps);
    climbed = search.bestPoint(steps);
    if (climbed == best) break;
  }
  region.low = region.high = best;
  std::set<GridPoint> filled{best};
  std::vector<GridPoint> frontier = neighbours(best);
  while (!frontier.empty()) {
    if (search.tried() + static_cast<int>(frontier.size()) > maximumCandidates) {
      region.complete = false;
      break;
    }
    search.tryPoints(frontier, steps);
    const double floor = search.fitAt(search.bestPoint(steps), steps).logLikelihood - reach;
    std::vector<GridPoint> next;
    for (const GridPoint& p : frontier) {
      if (!ShapeSearch::onGrid(p, steps) || filled.contains(p) || search.fitAt(p, steps).logLikelihood < floor) continue;
      filled.insert(p);
      region.low = {std::min(region.low.i, p.i), std::min(region.low.l, p.l), std::min(region.low.roundness, p.roundness)};
      region.high = {std::max(region.high.i, p.i), std::max(region.high.l, p.l),
                     std::max(region.high.roundness, p.roundness)};
      for (const GridPoint& q : neighbours(p))
        if (ShapeSearch::onGrid(q, steps) && !filled.contains(q)) next.push_back(q);
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    frontier = std::move(next);
  }
  region.best = search.bestPoint(steps);
  return region;
}

// Whether the grid is fine enough for the region: across each of I and L it spans two steps
// or more, or one step where it meets the grid's edge (I = 1, I = L or L = 10) and is cut by it.
bool resolves(const Region& region, int steps) {
  const int acrossI = region.high.i - region.low.i, acrossL = region.high.l - region.low.l;
  const bool edgeI = region.low.i == 0 || region.high.i == region.high.l;
  const bool edgeL = region.high.l == steps || region.low.l == region.low.i;
  return (acrossI >= 2 || (edgeI && acrossI >= 1)) && (acrossL >= 2 || (edgeL && acrossL >= 1));
}

}  // namespace

std::vector<float> widthLengthRatios(const DataSet& ds1, const DataSet* ds2, SizeWindow window,
                                     double minimumDiameter) {
  std::vector<float> ratios;
  for (const DataSet* ds : {&ds1, ds2}) {
    if (!ds || !ds->hasWidth) continue;
    for (const OutlineRecord& o : ds->outlines())
      if (window.contains(o.length) && o.width > 0 &&
          equivalentDiameter(o.length, o.width, o.area, ds->hasArea, true) >= minimumDiameter)
        ratios.push_back(static_cast<float>(widthLengthRatio(o)));
  }
  return ratios;
}

ModelRatioBins modelRatioBins(const ShapeCandidate& shape, const ShapeEstimationOptions& o) {
  ShapeModelParameters parameters;
  parameters.shape = {1, shape.intermediate, shape.longest, shape.roundness};
  parameters.roundnessFactor = roundnessFactor(shape.roundness);
  parameters.fabricWeakness = fabricWeakness(o.fabricQuality);
  parameters.fabric = o.fabric;
  parameters.orientation = o.orientation;
  parameters.measurement = o.measurement;
  // Outlines are measured exactly, by image analysis or by hand.
  parameters.exactEllipsoidCaliper = true;
  parameters.rectangle = RectangleSearch::Exact;
  RandomSource random(o.seed);
  ModelRatioBins bins{};
  double weights = 0, squaredWeights = 0;
  for (const WeightedRatio& section : cutWeightedSections(parameters, o.sections, random)) {
    weights += section.weight;
    squaredWeights += section.weight * section.weight;
    if (const int g = widthLengthBin(section.widthOverLength); g >= 1) bins[static_cast<size_t>(g)] += section.weight;
  }
  if (weights > 0)
    for (double& bin : bins) bin *= weights / squaredWeights;
  return bins;
}

RatioTest testRatios(const WidthLengthBins& n, const ModelRatioBins& m, int fittedParameters) {
  const double N = total(n), M = total(m);
  // Merge neighbouring bins until each expects enough outlines for the chi-square law.
  std::vector<std::pair<double, double>> merged;
  std::pair<double, double> open{0, 0};
  for (int g = 1; g <= WidthLengthBinCount; ++g) {
    open.first += n[static_cast<size_t>(g)];
    open.second += m[static_cast<size_t>(g)];
    if ((open.first + open.second) * N / (N + M) >= ExpectedPerMergedBin) {
      merged.push_back(open);
      open = {0, 0};
    }
  }
  if (open.first + open.second > 0) {
    if (merged.empty()) merged.push_back(open);
    else merged.back() = {merged.back().first + open.first, merged.back().second + open.second};
  }
  RatioTest test;
  for (auto [sample, model] : merged) {
    const double expectedSample = (sample + model) * N / (N + M), expectedModel = (sample + model) * M / (N + M);
    if (sample > 0) test.g += 2 * sample * std::log(sample / expectedSample);
    if (model > 0) test.g += 2 * model * std::log(model / expectedModel);
  }
  test.degreesOfFreedom = std::max(0, static_cast<int>(merged.size()) - 1 - fittedParameters);
  if (test.degreesOfFreedom > 0)
    test.pValue = incompleteGammaQ(0.5 * test.degreesOfFreedom, 0.5 * test.g, [](const std::string&) {});
  return test;
}

RatioTest testModelShape(const ShapeAnalysis& analysis) {
  ModelRatioBins model{};
  std::copy(analysis.modelBins.begin(), analysis.modelBins.end(), model.begin());
  return testRatios(analysis.sampleBins, model, 0);
}

ShapeFit fitShape(const WidthLengthBins& sampleBins, const ShapeCandidate& shape, const ShapeEstimationOptions& o) {
  ShapeFit fit;
  fit.shape = shape;
  fit.modelBins = modelRatioBins(shape, o);
  fit.logLikelihood = logLikelihood(sampleBins, fit.modelBins);
  return fit;
}

Checked<ShapeEstimate> estimateShape(const std::vector<float>& ratios, const ShapeEstimationOptions& o) {
  ShapeEstimate e;
  e.sampleBins = binsOf(ratios);
  e.outlines = static_cast<int>(total(e.sampleBins));
  if (e.outlines < MinimumRatios)
    return Status::error("The shape needs the widths and lengths of at least " + std::to_string(MinimumRatios) +
                         " outlines");
  ShapeSearch search(e.sampleBins, o);
  const int coarse = o.coarseStepsPerDecade;
  std::vector<GridPoint> coarseGrid;
  for (int roundness : o.coarseRoundnesses)
    for (int i = 0; i <= coarse; ++i)
      for (int l = i; l <= coarse; ++l) coarseGrid.push_back({i, l, roundness});
  search.tryPoints(coarseGrid, coarse);
  const GridPoint coarseBest = search.bestPoint(coarse);

  // The model's own sections are a sample too: their spread adds to the outlines' in the
  // ratio of their numbers, and the likelihood-ratio reach widens with it.
  const int fittedParameters = 3;
  const double modelSections = total(search.fitAt(coarseBest, coarse).modelBins);
  e.reach = chiSquare95(fittedParameters) / 2 * (1 + e.outlines / modelSections);
  // Finer grids until neighbours differ by less than the estimate's spread.
  GridPoint start = coarseBest;
  for (int steps = firstFineSteps(o), previous = coarse;; previous = steps, steps *= 2) {
    const int scale = steps / previous;
    start = {start.i * scale, start.l * scale, start.roundness};
    const Region region = fillRegion(search, start, steps, e.reach, o.maximumCandidates);
    e.fineStepsPerDecade = steps;
    e.regionCutShort = !region.complete;
    if (!region.complete || resolves(region, steps) || steps >= MaximumStepsPerDecade) break;
    start = region.best;
  }
  e.candidates = search.tried();
  e.notWorse = search.within(e.reach);
  e.best = e.notWorse.front();
  e.goodness = testRatios(e.sampleBins, e.best.modelBins, fittedParameters);
  return e;
}

}  // namespace core

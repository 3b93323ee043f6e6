#include "core/full_kernel.hpp"

#include <algorithm>
#include <cmath>

#include "core/section_kernel.hpp"

namespace core {

namespace {

constexpr int MaxBins = IntervalTable::Capacity;
constexpr int MaxClasses = IntervalTable::Capacity - 1;
constexpr int Patience = 20;
constexpr int IterationCap = 200;
constexpr double StartFloorCount = 0.1;  // EM never moves a zero: empty intervals start here
constexpr double LambdaMin = -5, LambdaMax = 10;
constexpr int SlopeReach = 2;              // classes on either side in a local slope
constexpr double NoSectionCount = 1e-6;  // a class that explains fewer sections is empty

size_t at(int i) { return static_cast<size_t>(i); }

// Bin 0 holds the sizes at or above the largest limit, observed empty; bin j >= 1 the
// sizes that interval j counts, down to the end of the observed run. Below it nothing was
// measured (a size under the image's resolution is not a crystal that is absent), so
// those bins are neither counted nor predicted; the lowest observed bin reaches down only
// to the smallest size counted in it.
Status readObservations(const IntervalTable& table, FullKernelWorkspace& w) {
  for (int j = 1; j < table.limitCount; ++j) {
    const double y = table.at(j).numberPerArea;
    if (!(y >= 0) || !std::isfinite(y)) return Status::error("The full-kernel correction needs numbers per area of 0 or more");
  }
  w.run = observedRun(table);
  const int bins = w.run.empty() ? table.limitCount : w.run.last + 1;
  w.bounds.assign(at(bins), 0.0);
  w.observed.assign(at(bins), 0.0);
  w.bounds[0] = table.limit(1);
  for (int j = 1; j < bins; ++j) {
    w.bounds[at(j)] = 0.999 * table.limit(j + 1);
    w.observed[at(j)] = table.at(j).numberPerArea;
  }
  if (!w.run.empty()) {
    const double smallest = table.at(w.run.last).smallestSize;
    if (smallest > w.bounds[at(w.run.last)]) w.bounds[at(w.run.last)] = smallest;
  }
  return {};
}

// The crystals just below the observed run: those of the next interval, or below the
// table's smallest limit a class as wide in log size as the run's last one.
ClassDensity classBelow(const IntervalTable& table, const ObservedRun& run, double beta) {
  const int n = table.limitCount - 1, r = run.last;
  const double b = table.limit(r + 1);
  const double a = r + 1 <= n ? table.limit(r + 2) : b * b / table.limit(r);
  return a > 0 && b > a ? ClassDensity(a, b, -beta * (b - a)) : ClassDensity();
}

// The pass's iterate, from the no-unfolding estimate. A class below the observed run would
// be fitted to the tails of its sections alone, so it is left out. In the second pass the
// crystals just below the run come back tied to the run's last class by its local slope:
// their larger sections reach into the observed sizes, and without them the last class
// would take their sections for its own.
const EmIterate& runPass(const IntervalTable& table, double meanCaliper, double area, bool tieBelow,
                         FullKernelWorkspace& w) {
  const int n = table.limitCount - 1, bins = static_cast<int>(w.observed.size());
  const int r = w.run.last;
  w.classes.clear();
  for (int i = 1; i <= n; ++i)
    w.classes.push_back(w.run.empty() || i <= r ? ClassDensity(table.limit(i + 1), table.limit(i), w.lambda[at(i - 1)])
                                               : ClassDensity());
  buildSectionKernel(w.sortedSizes, meanCaliper, w.classes, w.bounds, w.K);
  if (tieBelow && !w.run.empty()) {
    const ClassDensity& last = w.classes[at(r - 1)];
    const double beta = -last.lambda() / (last.upper() - last.lower());
    const ClassDensity below = classBelow(table, w.run, beta);
    if (!below.empty() && !last.empty()) {
      // Crystals per unit volume below for each one in the last class, under n ~ exp(beta x).
      auto integral = [&](double from, double to) {
        const double origin = last.lower();
        return std::fabs(beta) < 1e-12 ? to - from
                                       : (std::exp(beta * (to - origin)) - std::exp(beta * (from - origin))) / beta;
      };
      const double kappa = integral(below.lower(), below.upper()) / integral(last.lower(), last.upper());
      buildSectionKernel(w.sortedSizes, meanCaliper, std::span(&below, 1), w.bounds, w.belowK);
      for (int j = 0; j < bins; ++j) w.K(j, r - 1) += kappa * w.belowK(j, 0);
    }
  }

  w.start.assign(at(n), 0.0);
  w.startJacobian.reshape(n, bins);
  for (int i = 1; i <= n; ++i) {
    const double sectionsPerCrystal = meanCaliper * w.classes[at(i - 1)].meanSize();
    if (!(sectionsPerCrystal > 0)) continue;
    const double count = i < bins ? area * w.observed[at(i)] : 0;
    w.start[at(i - 1)] = std::max(count, StartFloorCount) / (area * sectionsPerCrystal);
    if (count > StartFloorCount) w.startJacobian(i - 1, i) = 1 / sectionsPerCrystal;
  }
  w.em.start(w.K, w.observed, area, w.start, w.startJacobian);
  const EmIterate& best = w.em.fitByAic(Patience, IterationCap);

  // Poisson variance of every bin's count, taken from the fit.
  w.sigma.assign(at(n), 0.0);
  for (int i = 0; i < n; ++i) {
    const double* J = best.J.row(i);
    double variance = 0;
    for (int j = 0; j < bins; ++j) variance += J[j] * J[j] * best.predicted[at(j)];
    w.sigma[at(i)] = std::sqrt(variance / area);
  }
  return best;
}

// The slope of ln(N_V / width) against the mid size over the neighbouring classes,
// weighted by the inverse relative variance, as the exponent across each class.
void localSlopes(const IntervalTable& table, const std::vector<double>& x, FullKernelWorkspace& w) {
  const int n = table.limitCount - 1;
  for (int i = 1; i <= n; ++i) {
    double weights = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    int points = 0;
    for (int j = std::max(1, i - SlopeReach); j <= std::min(n, i + SlopeReach); ++j) {
      const double value = x[at(j - 1)], sigma = w.sigma[at(j - 1)];
      const double width = table.limit(j) - table.limit(j + 1);
      if (!(value > 0 && sigma > 0 && width > 0)) continue;
      const double weight = (value / sigma) * (value / sigma);
      const double mid = table.at(j).midSize, lnDensity = std::log(value / width);
      weights += weight;
      sx += weight * mid;
      sy += weight * lnDensity;
      sxx += weight * mid * mid;
      sxy += weight * mid * lnDensity;
      ++points;
    }
    double& lambda = w.lambda[at(i - 1)];
    lambda = 0;
    const double spread = sxx - sx * sx / weights;
    if (points < 2 || !(spread > 0)) continue;
    const double slope = (sxy - sx * sy / weights) / spread;
    const double delta = table.limit(i) - table.limit(i + 1);
    if (std::isfinite(slope)) lambda = std::clamp(-slope * delta, LambdaMin, LambdaMax);
  }
}

UnfoldingResult writeResults(IntervalTable& table, const FullKernelParameters& p, const EmIterate& fit,
                             const FullKernelWorkspace& w) {
  UnfoldingResult result;
  const double k3 = p.sizeFactor * p.sizeFactor * p.sizeFactor;
  for (int i = 1; i <= table.limitCount - 1; ++i) {
    SizeInterval& central = table.at(i);
    central.width = table.limit(i) - table.limit(i + 1);
    const double x = fit.x[at(i - 1)], sigma = w.sigma[at(i - 1)];
    const double explained = p.countingArea * w.em.sectionsPerCrystal(i - 1) * x;
    // An interval that holds no outline gets no value: nothing was measured there, as the
    // interval-by-interval unfolding has it.
    const bool measured = central.observedNumberPerArea != 0;
    const double Nv = explained < NoSectionCount || !measured ? 0 : x;
    const double crystalVolume = p.volumeFactor * k3 * w.classes[at(i - 1)].meanCube();
    central.numberPerVolume = Nv;
    central.volumeFraction = Nv > 0 ? crystalVolume * Nv : 0;
    if (p.errorVariants) {
      table.lower[i].numberPerVolume = measured ? Nv - sigma : 0;
      table.upper[i].numberPerVolume = measured ? Nv + sigma : 0;
      table.upper[i].volumeFraction = Nv > 0 ? crystalVolume * (Nv + sigma) : 0;
    }
    const bool observed = i < static_cast<int>(fit.predicted.size());
    const double predicted = observed ? fit.predicted[at(i)] : 0;
    central.correctionFactor = predicted > 0 ? 1 - w.K(i, i - 1) * x / predicted : 0;
    // Only the run of intervals with outlines from the largest down is chosen: an interval
    // below an empty one holds outlines the fit did not use.
    result.selected[i] = w.run.contains(i) && Nv > 0 && central.observedNumberPerArea != 0 && Nv - sigma > 0;
  }
  return result;
}

}  // namespace

ObservedRun observedRun(const IntervalTable& table) {
  ObservedRun run;
  int mode = 0;
  for (int i = 1; i < table.limitCount; ++i) {
    if (!(table.at(i).numberPerArea > 0)) continue;
    if (run.first == 0) run.first = i;
    if (mode == 0 || table.at(i).numberPerArea > table.at(mode).numberPerArea) mode = i;
  }
  if (mode == 0) return run;
  // Above the most populated interval an empty interval is an observation of no crystals;
  // below it the first empty one marks the smallest size measured.
  int i = mode;
  while (i + 1 < table.limitCount && table.at(i + 1).numberPerArea > 0) ++i;
  // An interval whose outlines fill less than half of it, in log size, was cut by the
  // smallest size measured: a sliver that says little of its own crystals.
  const double smallest = table.at(i).smallestSize, top = table.limit(i), bottom = table.limit(i + 1);
  if (i > mode && smallest > 0 && bottom > 0 && std::log(top / smallest) < 0.5 * std::log(top / bottom)) --i;
  run.last = i;
  return run;
}

FullKernelWorkspace::FullKernelWorkspace()
    : K(MaxBins, MaxClasses), belowK(MaxBins, 1), startJacobian(MaxClasses, MaxBins), em(MaxBins, MaxClasses) {
  sortedSizes.reserve(ModelSampleCount);
  for (auto* v : {&bounds, &observed, &lambda, &start, &sigma}) v->reserve(MaxBins);
  classes.reserve(MaxClasses);
}

Checked<UnfoldingResult> unfoldFullKernel(IntervalTable& table, const ModelSamples& model,
                                          const FullKernelParameters& parameters, FullKernelWorkspace& w) {
  const int n = table.limitCount - 1;
  if (n < 1) return UnfoldingResult{};
  if (Status status = readObservations(table, w); !status.ok()) return status;
  w.sortedSizes.clear();
  if (model.sortedSizes.size() == model.samples.size()) {
    // Every size is a number, and the model has them in order already.
    w.sortedSizes.assign(model.sortedSizes.begin(), model.sortedSizes.end());
  } else {
    for (const ModelSample& s : model.samples) w.sortedSizes.push_back(s.modelSize);
    std::sort(w.sortedSizes.begin(), w.sortedSizes.end());
  }

  // Pass 1 with uniform classes gives the local slopes that shape the classes of pass 2.
  w.lambda.assign(at(n), 0.0);
  const double area = parameters.countingArea, Dh = model.harmonicMeanCaliper;
  for (int pass = 0; pass < 2; ++pass) {
    const EmIterate& fit = runPass(table, Dh, area, pass == 1, w);
    w.keptIteration[at(pass)] = fit.iteration;
    w.lastIteration[at(pass)] = w.em.current().iteration;
    if (pass == 0) localSlopes(table, fit.x, w);
  }
  return writeResults(table, parameters, w.em.best(), w);
}

double countingArea(const Sample& sample, const IntervalTable& table) {
  if (sample.inputMode == InputMode::Frequency) return sample.frequencyArea;
  const double area = sample.dataSets[0].effectiveArea;
  if (!sample.dataSets[1].present) return area;
  double counts = 0, perArea = 0;
  for (int i = 1; i <= table.limitCount; ++i) {
    counts += table.at(i).countDS1 + table.at(i).countDS2;
    perArea += table.at(i).numberPerArea;
  }
  return perArea > 0 ? counts / perArea : area;
}

}  // namespace core

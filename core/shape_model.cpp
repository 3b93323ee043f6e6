#include "core/shape_model.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <span>
#include <stdexcept>

#include "core/messages.hpp"
#include "core/plane_direction.hpp"
#include "core/rounded_crystal.hpp"
#include "core/section_geometry.hpp"
#include "core/sort_doubles.hpp"

namespace core {

namespace {

double modelSize(MeasurementType measurement, const BlendedSection& s, double I) {
  // The ellipse of equal area and equal aspect ratio.
  auto major = [&s] { return s.wid > 0 ? std::sqrt(4 * s.area * s.len / (std::numbers::pi * s.wid)) : 0; };
  switch (measurement) {
    case MeasurementType::BoxLength:
      return s.len;
    case MeasurementType::BoxWidth:
      return s.wid * I;
    case MeasurementType::EllipseMajor:
      return major();
    case MeasurementType::EllipseMinor:
      return major() * s.wid / s.len * I;
    case MeasurementType::MaxLength:
      return s.maxlen;
    case MeasurementType::EquivalentDiameter:
      // The area is per unit I squared: the diameter is per unit I, as the lengths are.
      return std::sqrt(4 * s.area / std::numbers::pi);
  }
  return s.len;
}

// The model sizes that are numbers, in ascending order, into sorted (its room and the
// sort's reused).
const std::vector<double>& sortSizes(const std::vector<ModelSample>& samples, std::vector<double>& sorted,
                                     std::vector<uint64_t>& room) {
  sorted.clear();
  for (const ModelSample& s : samples)
    if (!std::isnan(s.modelSize)) sorted.push_back(s.modelSize);
  sortDoubles(sorted, room);
  return sorted;
}

}  // namespace

std::array<double, 3> fabricAxisFactors(FabricType fabric, SectionOrientation orientation, double q) {
  std::array<double, 3> f = {1, 1, 1};
  const bool parallel = orientation == SectionOrientation::Parallel;
  if (fabric == FabricType::Lineated) {
    if (parallel) {
      f[0] = q;
    } else {
      f[1] = f[2] = q;
    }
  } else if (fabric == FabricType::Foliated) {
    if (parallel) {
      f[0] = f[1] = q;
    } else {
      f[2] = q;
    }
  }
  return f;
}

void buildModelSamples(const ShapeModelParameters& parameters, RandomSource& random, ModelSamples& model) {
  const ModelCrystal crystal = modelCrystal(parameters.shape);
  const double q = parameters.fabricWeakness;
  if (!(q > 0 && q <= 1)) throw std::invalid_argument("The fabric weakness must lie above 0 and at most 1");
  const std::array<double, 3> f = fabricAxisFactors(parameters.fabric, parameters.orientation, q);
  const double r = std::clamp(parameters.roundnessFactor, 0.0, 1.0);
  const double I = crystal.I;

  model.samples.resize(ModelSampleCount);
  // Width sizes are in units of S, length sizes in units of I.
  const double unit = isWidthMeasure(parameters.measurement) ? 1 : I;
  double caliperSum = 0, inverseCaliperSum = 0;
  RandomRoundedSections planes(parameters, crystal, r, f);
  RandomRoundedSections::Sections sections;
  for (size_t taken = 0; taken < model.samples.size();) {
    const size_t count = planes.next(random, model.samples.size() - taken, sections);
    for (size_t k = 0; k < count; ++k) {
      const BlendedSection& section = sections[k];
      ModelSample& sample = model.samples[taken + k];
      sample.modelSize = modelSize(parameters.measurement, section, I);
      sample.normalisedLength = static_cast<float>(section.len);
      sample.widthOverS = static_cast<float>(section.wid * I);
      sample.widthOverLength = static_cast<float>(section.wid / section.len);
      sample.caliper = section.caliper / unit;
      caliperSum += section.caliper;
      inverseCaliperSum += 1 / sample.caliper;
    }
    taken += count;
  }
  const double samples = static_cast<double>(model.samples.size());
  // The mean over the accepted sections, as the correction has always used it.
  model.meanCaliper = static_cast<float>(caliperSum / samples / unit);
  model.harmonicMeanCaliper = samples / inverseCaliperSum;
  sortSizes(model.samples, model.sortedSizes, model.sortRoom);
}

std::vector<WeightedRatio> cutWeightedSections(const ShapeModelParameters& parameters, int planes, RandomSource& random) {
  const ModelCrystal crystal = modelCrystal(parameters.shape);
  const std::array<double, 3> f = fabricAxisFactors(parameters.fabric, parameters.orientation, parameters.fabricWeakness);
  const double r = std::clamp(parameters.roundnessFactor, 0.0, 1.0);
  const bool maximumLength = parameters.measurement == MeasurementType::MaxLength;
  std::vector<WeightedRatio> ratios;
  ratios.reserve(static_cast<size_t>(planes));
  BlendedSection section;
  for (int k = 0; k < planes; ++k) {
    const Direction n = drawDirection(f, random);
    const double norm = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
    const double blockCaliper =
        (std::fabs(n.x) * crystal.L + std::fabs(n.y) * crystal.I + std::fabs(n.z) * crystal.S) / norm;
    const double caliper = (1 - r) * blockCaliper + r * exactEllipsoidCaliper(crystal, n);
    const float d = static_cast<float>(random.next() * caliper);
    if (cutRoundedCrystal(crystal, r, parameters, n, d, section))
      ratios.push_back({static_cast<float>(section.wid / (maximumLength ? section.maxlen : section.len)), caliper});
  }
  return ratios;
}

void modelDistribution(const ModelSamples& model, const IntervalTable& table, int i, ModelDistributionFractions& P) {
  P.fill(0);
  if (i < 1 || i > table.limitCount) return;
  const double top = table.limit(i);
  const double base = table.limit(i + 1);
  // The crystal of interval i is taken at the arithmetic mean of its limits; sizes are
  // expressed in units of the interval's lower limit.
  const double rho = base > 0 ? (top + base) / (2 * base) : top / 1e-7;
  const int last = std::min({table.limitCount + 1, i + ModelDistributionFractions::last() - 1, IntervalTable::Slots - 1});
  const int bins = last - i + 1;
  ModelDistributionFractions upper, lower;
  for (int j = 1; j <= bins; ++j) {
    const int k = i + j - 1;
    // The crystal's own interval also takes every section larger than its top.
    upper[j] = k == i ? 100000 : table.limit(k) / (base == 0 ? 1e-7 : base);
    lower[j] = base > 0 ? table.limit(k + 1) / base : 0;
  }
  // A size counts in the first bin strictly between its limits. The bins follow each
  // other, boundaries b[j] = lower[j] = upper[j + 1] falling, and a scaled size falls as
  // its size does (rounding keeps the order): then each bin's count is the run of the
  // sorted sizes between its limits, found by bisection. Otherwise (limits left over from
  // a longer table) size by size.
  std::array<double, ModelDistributionFractions::last() + 1> b{};
  b[0] = upper[1];
  for (int j = 1; j <= bins; ++j) b[static_cast<size_t>(j)] = lower[j];
  const auto boundaries = std::span(b).first(static_cast<size_t>(bins) + 1);
  auto scaled = [rho](double size) { return static_cast<float>(size * rho); };
  OneBasedArray<int, ModelDistributionFractions::last()> counts;
  // The iterator forms of is_sorted, partition_point and sort: the browser's C++ library
  // has no ranges forms of them.
  if (rho > 0 && std::isfinite(rho) && std::is_sorted(boundaries.begin(), boundaries.end(), std::greater<>())) {
    std::vector<double> ownSizes;
    std::vector<uint64_t> ownRoom;
    const std::vector<double>* sizes = &model.sortedSizes;
    if (sizes->size() != model.samples.size()) sizes = &sortSizes(model.samples, ownSizes, ownRoom);
    // The sorted sizes whose scaled sizes lie below a boundary, or at or below it, make a
    // run from the first.
    auto below = [&](double boundary) {
      return std::partition_point(sizes->begin(), sizes->end(), [&](double size) { return scaled(size) < boundary; });
    };
    auto atOrBelow = [&](double boundary) {
      return std::partition_point(sizes->begin(), sizes->end(),
                                  [&](double size) { return !(boundary < scaled(size)); });
    };
    for (int j = 1; j <= bins; ++j)
      counts[j] = static_cast<int>(
          std::max<std::ptrdiff_t>(below(b[static_cast<size_t>(j - 1)]) - atOrBelow(b[static_cast<size_t>(j)]), 0));
  } else {
    for (const ModelSample& sample : model.samples) {
      const float v = scaled(sample.modelSize);
      for (int j = 1; j <= bins; ++j) {
        if (lower[j] < v && v < upper[j]) {
          ++counts[j];
          break;
        }
      }
    }
  }
  for (int j = 1; j <= bins; ++j) P[j] = static_cast<double>(counts[j]) / ModelSampleCount;
}

}  // namespace core

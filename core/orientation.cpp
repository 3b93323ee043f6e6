#include "core/orientation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_text.hpp"

namespace core {

namespace {

// Single-precision sums; each term is computed in double and added in single precision.
struct AngleSums {
  float n = 0, sinSq = 0, sinCos = 0, cosSq = 0, sin2a = 0, cos2a = 0;

  void add(double degrees) {
    const float a = static_cast<float>(degrees * std::numbers::pi / 180.0);
    const float twoA = a * 2.0f;
    const double s = std::sin(static_cast<double>(a));
    const double c = std::cos(static_cast<double>(a));
    sinSq = static_cast<float>(sinSq + s * s);
    sinCos = static_cast<float>(sinCos + s * c);
    cosSq = static_cast<float>(cosSq + c * c);
    sin2a = static_cast<float>(sin2a + std::sin(static_cast<double>(twoA)));
    cos2a = static_cast<float>(cos2a + std::cos(static_cast<double>(twoA)));
    n += 1.0f;
  }

  void divideByCount() {
    for (float* sum : {&sinSq, &sinCos, &cosSq, &sin2a, &cos2a}) *sum /= n;
  }
};

void countDataSet(const DataSet& ds, SizeWindow window, OrientationClassCounts& classes, AngleSums& sums) {
  for (const OutlineRecord& o : ds.outlines()) {
    if (!(o.angle >= 0 && o.angle < 180) || !window.contains(o.length)) continue;
    classes[static_cast<int>(std::floor(o.angle / 10)) + 1] += 1;
    sums.add(o.angle);
  }
}

OrientationStatistics statisticsOf(AngleSums means) {
  OrientationStatistics result;
  result.counted = static_cast<int>(means.n);
  float phi = static_cast<float>(std::atan2(static_cast<double>(means.sin2a), static_cast<double>(means.cos2a)) * 90.0 /
                                 std::numbers::pi);
  if (phi < 0) phi += 180.0f;
  // Axes 0 and 180 are the same axis: a mean just below 180 (two angles either side of 0,
  // summed in single precision) is the axis 0, not a second value "180".
  if (roundHalfEven(phi) >= 180) phi = 0;
  result.meanOrientation = phi;

  const float g = means.sinSq + means.cosSq;
  const float h = static_cast<float>(static_cast<double>(means.sinSq) * means.cosSq -
                                     static_cast<double>(means.sinCos) * means.sinCos);
  // The discriminant and the smaller eigenvalue are never negative in exact arithmetic;
  // rounding must not turn a perfect alignment into a square root of a negative number.
  const double root = std::sqrt(std::max(0.0, static_cast<double>(g) * g - 4.0 * h));
  const float lambda1 = static_cast<float>((g + root) / 2);
  const float lambda2 = std::max(0.0f, static_cast<float>((g - root) / 2));
  result.alignment = (lambda1 - 0.5f) * 2.0f;
  result.ratio = std::sqrt(lambda2 / lambda1);
  return result;
}

}  // namespace

OrientationAnalysis analyseOrientation(const DataSet& ds1, const DataSet* ds2, SizeWindow window) {
  OrientationAnalysis analysis;
  AngleSums sums;
  countDataSet(ds1, window, analysis.counts.ds1, sums);
  if (ds2) countDataSet(*ds2, window, analysis.counts.ds2, sums);
  if (sums.n > 0) {
    sums.divideByCount();
    analysis.statistics = statisticsOf(sums);
  }
  return analysis;
}

}  // namespace core

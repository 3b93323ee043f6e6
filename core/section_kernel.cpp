#include "core/section_kernel.hpp"

#include <algorithm>

namespace core {

namespace {

// The share of the class's sections whose size lies at or above u: the model sizes with
// m >= u/a count whole, those with m <= u/b not at all, and only those in between need
// the density.
double shareAtOrAbove(std::span<const double> sizes, const ClassDensity& c, double u) {
  const auto whole = std::lower_bound(sizes.begin(), sizes.end(), u / c.lower());
  const auto partial = std::upper_bound(sizes.begin(), whole, u / c.upper());
  const double sum = c.addSharesAtOrAbove(u, &*partial, &*partial + (whole - partial),
                                          static_cast<double>(sizes.end() - whole));
  return sum / static_cast<double>(sizes.size());
}

}  // namespace

void buildSectionKernel(std::span<const double> sortedModelSizes, double meanCaliper,
                        std::span<const ClassDensity> classes, std::span<const double> bounds, DenseMatrix& K) {
  const int bins = static_cast<int>(bounds.size()), n = static_cast<int>(classes.size());
  K.reshape(bins, n);
  if (sortedModelSizes.empty()) return;
  for (int i = 0; i < n; ++i) {
    const ClassDensity& c = classes[static_cast<size_t>(i)];
    if (c.empty()) continue;
    const double sectionsPerCrystal = meanCaliper * c.meanSize();
    double above = 0;  // share at or above the bound of the previous bin
    for (int j = 0; j < bins; ++j) {
      const double share = shareAtOrAbove(sortedModelSizes, c, bounds[static_cast<size_t>(j)]);
      K(j, i) = sectionsPerCrystal * (share - above);
      above = share;
    }
  }
}

}  // namespace core

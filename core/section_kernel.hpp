#pragma once
// The kernel of the full-kernel correction: how many sections per unit area each size
// class of crystals puts into each observation bin.
#include <span>

#include "core/class_density.hpp"
#include "core/dense_matrix.hpp"

namespace core {

// K[j][i]: the expected number of sections per unit area in bin j per crystal per unit
// volume of class i, Dh E_i[x] P_i(j). Bin 0 holds the sizes at or above bounds[0], bin j
// (j >= 1) the sizes in [bounds[j], bounds[j-1]); sizes below the last bound are not
// observed. The model sizes, per unit x, must be sorted ascending; Dh is the mean caliper
// per unit x. K is reshaped to bins x classes.
void buildSectionKernel(std::span<const double> sortedModelSizes, double meanCaliper,
                        std::span<const ClassDensity> classes, std::span<const double> bounds, DenseMatrix& K);

}  // namespace core

#pragma once
// The grains of a mask: the pieces of the grain value, each its own label, numbered from 1
// in the order of their top left pixels (as ImageJ numbers particles). Pixels join across
// their sides only, so grains that touch at a corner stay apart. Where the mask has a
// boundary class between the grains, its pixels are shared out to the grains they border,
// each to the nearest through the boundary (ties to the grain reached first), so that the
// grains keep the size the boundary took from them; boundary pixels that reach no grain
// stay background.
#include <cstdint>
#include <optional>

#include "core/grains/label_grid.hpp"

namespace core {

LabelGrid labelMask(const LabelGrid& mask, uint32_t grainValue, std::optional<uint32_t> boundaryValue);

}  // namespace core

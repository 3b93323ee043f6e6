/*
 * The constructor picks one of two lookups, and grainOf tells them apart by whether table_ is
 * empty. Grain numbers are positions in the measured grains, so an index fits only the grains it
 * was built from.
 */
#include "app/image_import/label_index.hpp"

#include <algorithm>

namespace app {

LabelIndex::LabelIndex(const core::MeasuredGrains& grains) {
  const auto& g = grains.grains;
  if (g.empty()) return;
  const uint64_t largest = g.back().label;  // the grains come in the order of their labels
  // The table may cost four entries per grain plus 65536: 1000 grains allow labels up to 69536.
  if (largest <= 4 * uint64_t{g.size()} + 65536) {
    table_.assign(static_cast<size_t>(largest) + 1, -1);
    for (size_t k = 0; k < g.size(); ++k) table_[g[k].label] = static_cast<int32_t>(k);
  } else {
    labels_.reserve(g.size());
    for (const core::GrainMeasures& m : g) labels_.push_back(m.label);
  }
}

std::optional<size_t> LabelIndex::grainOf(uint32_t label) const {
  if (label == 0) return std::nullopt;
  if (!table_.empty()) {
    if (label >= table_.size() || table_[label] < 0) return std::nullopt;
    return static_cast<size_t>(table_[label]);
  }
  const auto at = std::lower_bound(labels_.begin(), labels_.end(), label);
  if (at == labels_.end() || *at != label) return std::nullopt;
  return static_cast<size_t>(at - labels_.begin());
}

}  // namespace app

#pragma once
// From a label to its grain, fast enough to look up every pixel of a view: a table by
// label where the labels are dense (as segmenters number them), else a search in the
// grains' labels, which are sorted.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/grains/grain_measures.hpp"

namespace app {

class LabelIndex {
 public:
  LabelIndex() = default;
  explicit LabelIndex(const core::MeasuredGrains& grains);

  // The grain of the label, or nothing for 0 and for labels no grain has.
  std::optional<size_t> grainOf(uint32_t label) const;

 private:
  std::vector<int32_t> table_;    // by label: the grain, or -1
  std::vector<uint32_t> labels_;  // the grains' labels, sorted, when there is no table
};

}  // namespace app

#pragma once
// A picture of whole numbers, row by row from the top left: the labels of a label image or
// the classes of a mask, as an image reader hands them over. It knows nothing of the file
// it came from; the grains are measured from it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

struct LabelGrid {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> values;  // width * height, row after row

  uint32_t at(int x, int y) const {
    return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
  const uint32_t* row(int y) const { return values.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  uint32_t* row(int y) { return values.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
};

}  // namespace core

#pragma once

namespace core {

// The sizes (Length) that take part in the size-filtered analyses: lower < L < upper.
struct SizeWindow {
  float lower = 0;
  float upper = 1.0e11f;
  bool contains(double length) const { return lower < length && length < upper; }
};

}  // namespace core

#pragma once
// A fixed-size array numbered from 1, as size intervals, interval-table rows, orientation
// classes and outline rows are: element i is the thing numbered i, with no unused slot 0.
#include <array>
#include <cassert>
#include <cstddef>

namespace core {

template <class T, int Last>
class OneBasedArray {
 public:
  static constexpr int last() { return Last; }

  T& operator[](int i) {
    assert(i >= 1 && i <= Last);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= Last);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  // An index outside 1..Last reads as a default value, for loops that look one past the end.
  T valueAt(int i) const { return i >= 1 && i <= Last ? items_[static_cast<std::size_t>(i - 1)] : T{}; }

  void fill(const T& value) { items_.fill(value); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const OneBasedArray&) const = default;

 private:
  std::array<T, Last> items_{};
};

}  // namespace core

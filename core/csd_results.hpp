#pragma once
// The per-interval results of the last Calculate as the result pages use them: every size
// multiplied by the size factor k and the phase-abundance factor f, every population
// density divided by them, and only the selected intervals taking part.
#include "core/interval_selection.hpp"
#include "core/size_scale.hpp"

namespace core {

// What the results say of one interval.
enum class IntervalState {
  Ok,              // crystals per unit volume from counted sections, with error bounds above 0
  UnboundedBelow,  // as Ok, but the lower error bound is 0 or less: ln n has no lower bound
  Overcorrected,   // sections were counted, but the larger crystals explain them all and more
  Empty,           // no crystals: nothing counted, or nothing left after the correction
};

class CsdResults {
 public:
  CsdResults(const IntervalTable& table, double sizeFactor, float phaseFactor, bool hasErrorBounds,
             const IntervalSelection& selection)
      : table_(table), k_(sizeFactor), f_(phaseFactor), hasErrorBounds_(hasErrorBounds), selection_(selection) {}

  const IntervalTable& table() const { return table_; }
  int limitCount() const { return table_.limitCount; }  // intervals 1..limitCount-1
  const SizeInterval& interval(int i) const { return table_.at(i); }
  double sizeFactor() const { return k_; }
  float phaseFactor() const { return f_; }
  // Every size is shown multiplied by this.
  double sizeScale() const { return k_ * f_; }
  double volumeScale() const { return static_cast<double>(f_) * f_ * f_; }
  // N_V min and max exist: the counting errors of the first data set's page.
  bool hasErrorBounds() const { return hasErrorBounds_; }
  bool isSelected(int i) const { return core::isSelected(selection_, i); }
  const IntervalSelection& selection() const { return selection_; }

  double numberPerVolume(int i) const { return table_.at(i).numberPerVolume; }
  double minNumberPerVolume(int i) const { return table_.lower[i].numberPerVolume; }
  double maxNumberPerVolume(int i) const { return table_.upper[i].numberPerVolume; }
  bool hasSections(int i) const { return table_.at(i).observedNumberPerArea > 0; }
  // Population density of a number per volume (N_V, or one of its bounds) in interval i.
  double density(double numberPerVolume, int i) const { return numberPerVolume / (table_.at(i).width * k_ * f_); }
  double shownMidSize(int i) const { return table_.at(i).midSize * sizeScale(); }
  double shownLimit(int i) const { return table_.limit(i) * sizeScale(); }

  IntervalState state(int i) const;

 private:
  const IntervalTable& table_;
  double k_;
  float f_;
  bool hasErrorBounds_;
  IntervalSelection selection_;
};

inline IntervalState CsdResults::state(int i) const {
  const double n = numberPerVolume(i);
  if (n > 0) {
    if (!hasSections(i)) return IntervalState::Empty;
    return hasErrorBounds_ && !(minNumberPerVolume(i) > 0) ? IntervalState::UnboundedBelow : IntervalState::Ok;
  }
  return table_.at(i).observedNumberPerArea != 0 ? IntervalState::Overcorrected : IntervalState::Empty;
}

}  // namespace core

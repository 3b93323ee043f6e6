#pragma once
// Size scales, the interval table they generate, and the checks the correction
// makes on that table.
#include <string>
#include <vector>

#include "core/one_based_array.hpp"
#include "core/status.hpp"

namespace core {

enum class SizeScaleKind { Log10 = 0, Log2 = 1, Linear = 2, Custom = 3 };

struct SizeScale {
  SizeScaleKind kind = SizeScaleKind::Log10;
  int binsPerDecade = 5;       // Log 10
  int log2Item = 1;            // Log 2: 0.5, 1.0 or 2.0 phi
  double interval = 0;         // Linear
  std::vector<double> customLimits;  // Custom, largest first as typed
};

// Steps per doubling of the Log 2 items.
double log2StepsPerDoubling(int item);

// One size interval in one copy of the table: what the intake counts and what the
// correction finds for it.
struct SizeInterval {
  double upperLimit = 0;
  double countDS1 = 0;
  double countDS2 = 0;
  double numberPerArea = 0;
  double observedNumberPerArea = 0;
  double smallestSize = 0;  // of the outlines counted in the interval (central copy); 0 for none known
  double midSize = 0;
  double width = 0;
  // Results: in the central copy N_V and v, in the lower copy N_V min, in the upper
  // copy N_V max and v max.
  double numberPerVolume = 0;
  double volumeFraction = 0;
  double correctionFactor = 0;
};

// Intervals numbered 1..limitCount-1, largest first; interval i spans from the upper
// limit of i+1 to its own upper limit. Limits and mid sizes live in the central copy.
struct IntervalTable {
  static constexpr int Capacity = 51;  // limits a table can hold
  // Limits 1..Capacity and the lower limit of the last interval.
  static constexpr int Slots = Capacity + 1;
  int limitCount = 0;
  OneBasedArray<SizeInterval, Slots> central;
  OneBasedArray<SizeInterval, Slots> lower;
  OneBasedArray<SizeInterval, Slots> upper;

  void clear();
  int intervalCount() const { return limitCount > 0 ? limitCount - 1 : 0; }
  double limit(int i) const { return central[i].upperLimit; }
  double& limit(int i) { return central[i].upperLimit; }
  SizeInterval& at(int i) { return central[i]; }
  const SizeInterval& at(int i) const { return central[i]; }
};

// The most intervals a scale generates; more are cut down to this with a warning.
inline constexpr int MaxGeneratedIntervals = 49;
// A table of this many limits or more is refused by the correction.
inline constexpr int MaxLimits = 50;

struct ScaleOutcome {
  bool capped = false;  // "Cut down to 49" warning to show
  Status status;        // Calculate stops with this message when not ok
};

// Fills the limits, N and the mid sizes from the range of the measured sizes.
ScaleOutcome generateLimits(const SizeScale& scale, double largest, double smallest, IntervalTable& table);

// Mid sizes of intervals 1..N-1 for frequency data (its own zero rule).
void frequencyMidSizes(IntervalTable& table);

// The interval that counts a size x, or 0 when none does.
int intervalOfSize(const IntervalTable& table, double x);

// The checks the correction runs before unfolding, in this order.
Status checkIntervalCount(const IntervalTable& table);
Status checkDescendingOrder(const IntervalTable& table);
Status checkSmallestIntervalEmpty(const IntervalTable& table);

}  // namespace core

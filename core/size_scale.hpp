#pragma once
// Size scales, the interval table they generate, and the checks the correction
// makes on that table.
#include <array>
#include <optional>
#include <string>
#include <vector>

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
  double midSize = 0;
  double width = 0;
  // Results: in the central copy N_V and v, in the lower copy N_V min, in the upper
  // copy N_V max and v max.
  double numberPerVolume = 0;
  double volumeFraction = 0;
  double correctionFactor = 0;
};

// Intervals numbered 1..N, largest first; interval i spans from the upper limit of
// i+1 to its own upper limit. Limits and mid sizes live in the central copy.
struct IntervalTable {
  static constexpr int CAPACITY = 51;
  static constexpr int SLOTS = CAPACITY + 2;  // 1..51 and the lower limit of 51
  int N = 0;
  std::array<SizeInterval, SLOTS> central{};
  std::array<SizeInterval, SLOTS> lower{};
  std::array<SizeInterval, SLOTS> upper{};

  void clear();
  double limit(int i) const { return central[static_cast<size_t>(i)].upperLimit; }
  double& limit(int i) { return central[static_cast<size_t>(i)].upperLimit; }
  SizeInterval& at(int i) { return central[static_cast<size_t>(i)]; }
  const SizeInterval& at(int i) const { return central[static_cast<size_t>(i)]; }
};

struct ScaleOutcome {
  bool capped = false;               // "Cut down to 49" warning to show
  std::optional<std::string> error;  // Calculate stops with this error box
};

// Fills the limits, N and the mid sizes from the range of the measured sizes.
ScaleOutcome generateLimits(const SizeScale& scale, double largest, double smallest, IntervalTable& table);

// Mid sizes of intervals 1..N-1 for frequency data (its own zero rule).
void frequencyMidSizes(IntervalTable& table);

// The interval that counts a size x, or 0 when none does.
int intervalOfSize(const IntervalTable& table, double x);

// The checks the correction runs before unfolding, in this order.
std::optional<std::string> checkIntervalCount(const IntervalTable& table);
std::optional<std::string> checkDescendingOrder(const IntervalTable& table);
std::optional<std::string> checkSmallestIntervalEmpty(const IntervalTable& table);

}  // namespace core

#include "core/size_scale.hpp"

#include <cmath>

#include "core/messages.hpp"
#include "core/number_text.hpp"

namespace core {

namespace {

constexpr int MAX_GENERATED = 49;
constexpr double LN10 = 2.302585;  // the scale constants as the limits have always been made
constexpr double LN2 = 0.693147;

bool capCount(int& N) {
  if (N < 50) return false;
  N = MAX_GENERATED;
  return true;
}

// Mid sizes of intervals 1..N-1; a zero lower limit (linear and custom scales) is
// replaced by a thousandth of the upper one.
void midSizes(IntervalTable& table) {
  for (int i = 1; i <= table.N - 1; ++i) {
    double a = table.limit(i);
    double b = table.limit(i + 1);
    if (b != 0) {
      table.at(i).midSize = (a - b) / std::log(a / b);
    } else {
      table.at(i).midSize = a / 2;
      table.limit(i + 1) = a / 1000;
    }
  }
}

ScaleOutcome logScale(double k, double lnBase, double largest, double smallest, IntervalTable& table) {
  ScaleOutcome outcome;
  auto logBase = [lnBase](double v) { return lnBase == LN10 ? std::log10(v) : std::log2(v); };
  double top = std::ceil(k * logBase(largest)) / k;
  double bottom = std::floor(k * logBase(smallest / 0.999)) / k;
  // A largest size on (or just above) the top limit would be counted nowhere:
  // the scale reaches one step higher instead.
  if (largest >= std::exp(top * lnBase)) top += 1 / k;
  int N = static_cast<int>(roundHalfEven((top - bottom) * k)) + 1;
  outcome.capped = capCount(N);
  table.N = N;
  for (int i = 1; i <= N; ++i) table.limit(i) = std::exp((top - (i - 1) / k) * lnBase);
  midSizes(table);
  return outcome;
}

ScaleOutcome linearScale(double delta, double largest, IntervalTable& table) {
  ScaleOutcome outcome;
  if (!(delta > 0)) {
    outcome.error = msg::LinearIntervalNotPositive;
    return outcome;
  }
  double steps = std::ceil(largest / delta);
  if (steps > 1e6) steps = 1e6;  // capped below anyway
  int N = static_cast<int>(steps) + 1;
  // The largest size on the top limit would be counted nowhere: one more interval.
  if (largest >= (N - 1) * delta) ++N;
  outcome.capped = capCount(N);
  table.N = N;
  for (int i = 1; i <= N; ++i) table.limit(i) = (N - i) * delta;
  midSizes(table);
  return outcome;
}

ScaleOutcome customScale(const std::vector<double>& limits, IntervalTable& table) {
  ScaleOutcome outcome;
  int count = static_cast<int>(std::min<size_t>(limits.size(), IntervalTable::CAPACITY));
  for (int k = 1; k <= count; ++k) table.limit(k) = limits[static_cast<size_t>(k - 1)];
  int N = count + 1;
  outcome.capped = capCount(N);
  if (N == 1) {
    outcome.error = msg::NoCustomBins;
    return outcome;
  }
  table.N = N;
  midSizes(table);
  return outcome;
}

}  // namespace

double log2StepsPerDoubling(int item) {
  static const double steps[] = {2.0, 1.0, 0.5};
  return item >= 0 && item <= 2 ? steps[item] : 1.0;
}

void IntervalTable::clear() {
  N = 0;
  central.fill({});
  lower.fill({});
  upper.fill({});
}

ScaleOutcome generateLimits(const SizeScale& scale, double largest, double smallest, IntervalTable& table) {
  switch (scale.kind) {
    case SizeScaleKind::Log10:
      return logScale(scale.binsPerDecade, LN10, largest, smallest, table);
    case SizeScaleKind::Log2:
      return logScale(log2StepsPerDoubling(scale.log2Item), LN2, largest, smallest, table);
    case SizeScaleKind::Linear:
      return linearScale(scale.interval, largest, table);
    case SizeScaleKind::Custom:
      return customScale(scale.customLimits, table);
  }
  return {};
}

void frequencyMidSizes(IntervalTable& table) {
  for (int i = 1; i <= table.N - 1; ++i) {
    double a = table.limit(i);
    double b = table.limit(i + 1);
    if (b > 0) {
      table.at(i).midSize = (a - b) / std::log(a / b);
    } else {
      table.at(i).midSize = (a + b) / 2;
      table.limit(i + 1) = a / 100;
    }
  }
}

int intervalOfSize(const IntervalTable& table, double x) {
  for (int i = 1; i <= table.N; ++i)
    if (x < table.limit(i) && x >= 0.999 * table.limit(i + 1)) return i;
  return 0;
}

std::optional<std::string> checkIntervalCount(const IntervalTable& table) {
  if (table.N >= 50) return std::string(msg::MaximumIntervals);
  return std::nullopt;
}

std::optional<std::string> checkDescendingOrder(const IntervalTable& table) {
  // Equal limits are refused too: they would make an interval of zero width.
  for (int i = 1; i <= table.N; ++i)
    if (table.limit(i + 1) >= table.limit(i)) return std::string(msg::DescendingOrder);
  return std::nullopt;
}

std::optional<std::string> checkSmallestIntervalEmpty(const IntervalTable& table) {
  if (table.at(table.N).numberPerArea != 0) return std::string(msg::SmallestIntervalEmpty);
  return std::nullopt;
}

}  // namespace core

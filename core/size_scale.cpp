#include "core/size_scale.hpp"

#include <cmath>

#include "core/messages.hpp"
#include "core/number_text.hpp"

namespace core {

namespace {

constexpr double Ln10 = 2.302585;  // the scale constants as the limits have always been made
constexpr double Ln2 = 0.693147;

bool capCount(int& limitCount) {
  if (limitCount < MaxLimits) return false;
  limitCount = MaxGeneratedIntervals;
  return true;
}

// Mid sizes of intervals 1..limitCount-1; a zero lower limit (linear and custom scales) is
// replaced by a thousandth of the upper one.
void midSizes(IntervalTable& table) {
  for (int i = 1; i <= table.limitCount - 1; ++i) {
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
  auto logBase = [lnBase](double v) { return lnBase == Ln10 ? std::log10(v) : std::log2(v); };
  double top = std::ceil(k * logBase(largest)) / k;
  double bottom = std::floor(k * logBase(smallest / 0.999)) / k;
  // A largest size on (or just above) the top limit would be counted nowhere:
  // the scale reaches one step higher instead.
  if (largest >= std::exp(top * lnBase)) top += 1 / k;
  int limits = static_cast<int>(roundHalfEven((top - bottom) * k)) + 1;
  outcome.capped = capCount(limits);
  table.limitCount = limits;
  for (int i = 1; i <= limits; ++i) table.limit(i) = std::exp((top - (i - 1) / k) * lnBase);
  midSizes(table);
  return outcome;
}

ScaleOutcome linearScale(double delta, double largest, IntervalTable& table) {
  ScaleOutcome outcome;
  if (!(delta > 0)) {
    outcome.status = Status::error(msg::LinearIntervalNotPositive);
    return outcome;
  }
  double steps = std::ceil(largest / delta);
  if (steps > 1e6) steps = 1e6;  // capped below anyway
  int limits = static_cast<int>(steps) + 1;
  // The largest size on the top limit would be counted nowhere: one more interval.
  if (largest >= (limits - 1) * delta) ++limits;
  outcome.capped = capCount(limits);
  table.limitCount = limits;
  for (int i = 1; i <= limits; ++i) table.limit(i) = (limits - i) * delta;
  midSizes(table);
  return outcome;
}

ScaleOutcome customScale(const std::vector<double>& typed, IntervalTable& table) {
  ScaleOutcome outcome;
  int count = static_cast<int>(std::min<size_t>(typed.size(), IntervalTable::Capacity));
  for (int k = 1; k <= count; ++k) table.limit(k) = typed[static_cast<size_t>(k - 1)];
  int limits = count + 1;
  outcome.capped = capCount(limits);
  if (limits == 1) {
    outcome.status = Status::error(msg::NoCustomBins);
    return outcome;
  }
  table.limitCount = limits;
  midSizes(table);
  return outcome;
}

}  // namespace

double log2StepsPerDoubling(int item) {
  static const double steps[] = {2.0, 1.0, 0.5};
  return item >= 0 && item <= 2 ? steps[item] : 1.0;
}

void IntervalTable::clear() {
  limitCount = 0;
  central.fill({});
  lower.fill({});
  upper.fill({});
}

ScaleOutcome generateLimits(const SizeScale& scale, double largest, double smallest, IntervalTable& table) {
  switch (scale.kind) {
    case SizeScaleKind::Log10:
      return logScale(scale.binsPerDecade, Ln10, largest, smallest, table);
    case SizeScaleKind::Log2:
      return logScale(log2StepsPerDoubling(scale.log2Item), Ln2, largest, smallest, table);
    case SizeScaleKind::Linear:
      return linearScale(scale.interval, largest, table);
    case SizeScaleKind::Custom:
      return customScale(scale.customLimits, table);
  }
  return {};
}

void frequencyMidSizes(IntervalTable& table) {
  for (int i = 1; i <= table.limitCount - 1; ++i) {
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
  for (int i = 1; i <= table.limitCount; ++i)
    if (x < table.limit(i) && x >= 0.999 * table.limit(i + 1)) return i;
  return 0;
}

Status checkIntervalCount(const IntervalTable& table) {
  if (table.limitCount >= MaxLimits) return Status::error(msg::MaximumIntervals);
  return {};
}

Status checkDescendingOrder(const IntervalTable& table) {
  // Equal limits are refused too: they would make an interval of zero width.
  for (int i = 1; i <= table.limitCount; ++i)
    if (table.limit(i + 1) >= table.limit(i)) return Status::error(msg::DescendingOrder);
  return {};
}

Status checkSmallestIntervalEmpty(const IntervalTable& table) {
  if (table.at(table.limitCount).numberPerArea != 0) return Status::error(msg::SmallestIntervalEmpty);
  return {};
}

}  // namespace core

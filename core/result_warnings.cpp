/*
 * Holds the results of a calculation against the data they came from and lists what a user should
 * be told. uncountedOutlines and areaFraction work out figures of the kinds that WarningInputs
 * carries; resultWarnings runs its checks one after another over those inputs, the results and the
 * summary, and appends a warning for each finding. The order of the checks is the order of the
 * list. fromPartOfTheData then reads such a list back.
 */
#include "core/result_warnings.hpp"

#include <algorithm>
#include <cmath>

#include "core/spatial_statistics.hpp"

namespace core {

UncountedOutlines uncountedOutlines(const DataSet& ds, MeasurementType measurement, const IntervalTable& table) {
  UncountedOutlines uncounted;
  // Without limits there is no largest one to compare with below.
  if (table.limitCount < 1) return uncounted;
  for (const OutlineRecord& o : ds.outlines()) {
    const double size = intersectionSize(o, measurement);
    if (intervalOfSize(table, size) != 0) continue;
    // Limits fall as their index rises, so limit(1) is the largest. An unplaced size equal to it
    // counts as above.
    if (size >= table.limit(1)) ++uncounted.above;
    else ++uncounted.below;
  }
  return uncounted;
}

namespace {

// The window is tested on the outline's length, whatever measurement the sizes use. Areas 3 and 4
// on an effective area of 100 give 7 % with an error of 5 %, the root of 9 + 16.
std::optional<AreaFraction> dataSetAreaFraction(const DataSet& ds, const SizeWindow& window) {
  if (!ds.hasArea || !(ds.effectiveArea > 0)) return std::nullopt;
  double sum = 0, squares = 0;
  for (const OutlineRecord& o : ds.outlines()) {
    if (!window.contains(o.length)) continue;
    sum += o.area;
    squares += o.area * o.area;
  }
  // No outline area in the window gives no fraction rather than 0 %, so nothing is compared with
  // it later.
  if (!(sum > 0)) return std::nullopt;
  return AreaFraction{100 * sum / ds.effectiveArea, 100 * std::sqrt(squares) / ds.effectiveArea};
}

}  // namespace

// The first data set is required; the second only joins in when it has a fraction of its own. Both
// then count equally, however large their areas: errors of 3 and 4 give hypot(3, 4) / 2 = 2.5.
std::optional<AreaFraction> areaFraction(const DataSet& ds1, const DataSet& ds2, const SizeWindow& window) {
  const auto first = dataSetAreaFraction(ds1, window);
  if (!first) return std::nullopt;
  const auto second = ds2.present ? dataSetAreaFraction(ds2, window) : std::nullopt;
  if (!second) return first;
  return AreaFraction{(first->percent + second->percent) / 2, std::hypot(first->error, second->error) / 2};
}

std::vector<ResultWarning> resultWarnings(const CsdResults& r, const CsdSummary& summary, const WarningInputs& in) {
  using Kind = ResultWarning::Kind;
  std::vector<ResultWarning> warnings;
  // The reference points into the vector, and the next add may move its elements: fill in a
  // warning before adding another.
  auto add = [&](Kind kind, int interval, int outlines) -> ResultWarning& {
    ResultWarning& w = warnings.emplace_back();
    w.kind = kind;
    w.interval = interval;
    w.outlines = outlines;
    return w;
  };
  // What was left out first: it says what all the others are about.
  for (const DataLeftOut& leftOut : in.leftOut) add(Kind::DataLeftOut, 0, leftOut.count).leftOut = leftOut;
  // Then the intervals, which every count is made in.
  if (in.intervalsCutDown) add(Kind::IntervalsCutDown, 0, 0);
  // Then the measured area, which every number per area and volume is divided by: the area
  // check of the spatial statistics, and outlines that cover more than the whole area.
  for (const AreaCheck& check : in.areaChecks)
    if (check.spanned > 0 && check.measured > AreaCheckFactor * check.spanned) {
      ResultWarning& w = add(Kind::AreaLargerThanPositions, 0, 0);
      w.dataSet = check.dataSet;
      w.measuredArea = check.measured;
      w.spannedArea = check.spanned;
    }
  if (in.measured && in.measured->percent > 100) add(Kind::AreaFractionAboveHundred, 0, 0).measured = *in.measured;
  if (in.overcorrectedAt > 0) add(Kind::Overcorrected, in.overcorrectedAt, 0);

  // Crystals cannot take more room than the whole rock.
  const bool csdAbove = summary.intervalsSummed > 0 && summary.volumePercent > 100;
  const bool regressionAbove = in.regressionVolume && *in.regressionVolume > 100;
  // One warning serves both volumes. Only the one above 100 is filled in, so volumePercent stays 0
  // when the regression alone exceeds it.
  if (csdAbove || regressionAbove) {
    ResultWarning& w = add(Kind::VolumeAboveHundred, 0, 0);
    if (csdAbove) {
      w.volumePercent = summary.volumePercent;
      w.volumeError = summary.volumePercentError;
    }
    if (regressionAbove) w.regressionVolume = in.regressionVolume;
  }

  // A volume made to match a typed abundance says nothing about the measured fraction, so it is
  // not compared.
  if (in.measured && !in.correctedToPhaseAbundance && summary.intervalsSummed > 0) {
    const double combined = std::hypot(summary.volumePercentError, in.measured->error);
    // Errors of 3 and 4 combine to 5: a volume of 30 against a fraction of 24 is warned of, one of
    // 28 is not.
    if (std::fabs(summary.volumePercent - in.measured->percent) > combined) {
      ResultWarning& w = add(Kind::VolumeDiffersFromAreaFraction, 0, 0);
      w.volumePercent = summary.volumePercent;
      w.volumeError = summary.volumePercentError;
      w.measured = *in.measured;
      w.method = in.method;
    }
  }

  if (in.uncounted.above > 0) add(Kind::OutlinesNotCounted, 0, in.uncounted.above).above = true;
  if (in.uncounted.below > 0) add(Kind::OutlinesNotCounted, 0, in.uncounted.below).above = false;

  if (in.resolutionFloor) {
    ResultWarning used;
    // Only the ends of the range are kept, so an interval between them may be unselected or
    // without crystals.
    for (int i = 1; i <= std::min(SelectableRows, r.limitCount() - 1); ++i)
      if (r.isSelected(i) && r.numberPerVolume(i) > 0 && r.table().limit(i + 1) < *in.resolutionFloor) {
        if (used.interval == 0) used.interval = i;
        used.lastInterval = i;
      }
    ResultWarning left;
    // With nothing deselected first is 0, and i >= 1 ends the loop at once. An interval ticked
    // again since then is passed over here; the loop above takes it if it holds crystals.
    for (int i = in.floorDeselected.first; i >= 1 && i <= in.floorDeselected.last; ++i)
      if (!r.isSelected(i)) {
        if (left.interval == 0) left.interval = i;
        left.lastInterval = i;
      }
    // The intervals left out come before those used, and the address tells the two apart.
    for (ResultWarning* w : {&left, &used})
      if (w->interval > 0) {
        ResultWarning& added = add(Kind::BelowResolutionFloor, w->interval, 0);
        added.lastInterval = w->lastInterval;
        added.floor = *in.resolutionFloor;
        added.used = w == &used;
      }
  }

  if (in.countsKnown) {
    auto outlinesIn = [&](int i) {
      const SizeInterval& interval = r.interval(i);
      // The counts of both data sets are added before rounding, so fractions are not lost one by
      // one.
      return static_cast<int>(std::lround(interval.countDS1 + interval.countDS2));
    };
    for (int i = 1; i <= std::min(SelectableRows, r.limitCount() - 1); ++i) {
      if (!r.isSelected(i) || !(r.numberPerVolume(i) > 0)) continue;
      if (const int n = outlinesIn(i); n < FewOutlines) add(Kind::FewOutlines, i, n);
      // Interval i - 1 is the next larger one, and it need not be selected. An interval of 2
      // outlines below an empty one gets both warnings.
      if (i > 1 && outlinesIn(i - 1) == 0 && outlinesIn(i) > 0) add(Kind::BelowEmptyInterval, i, outlinesIn(i));
    }
  }
  // A test may be present without a p-value, so both are checked before the comparison.
  if (in.shapeTest && in.shapeTest->pValue && *in.shapeTest->pValue < ShapeRejectedBelow) {
    ResultWarning& w = add(Kind::ShapeRejected, 0, 0);
    w.shapeTest = *in.shapeTest;
    w.shape = in.shape;
  }
  for (const std::string& note : in.convergenceNotes) add(Kind::SlowConvergence, 0, 0).note = note;
  return warnings;
}

bool fromPartOfTheData(const std::vector<ResultWarning>& warnings) {
  return std::any_of(warnings.begin(), warnings.end(), [](const ResultWarning& w) {
    // The kind is tested first because leftOut is filled in for that kind alone.
    return w.kind == ResultWarning::Kind::DataLeftOut && leavesResultsPartial(w.leftOut);
  });
}

}  // namespace core

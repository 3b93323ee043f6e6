#pragma once
// Results that should not reach a user without a word: data of the sample left out, size
// intervals cut down to the most there may be, an overcorrected interval, a volume above
// 100 %, a CSD volume that disagrees with the phase's area fraction on the section,
// outlines that were not counted, selected intervals that hold very few outlines or lie
// below an empty one, a model shape the outlines' width/length ratios reject, and a
// goodness of fit whose series converged slowly. They add to the results; nothing is
// changed or unselected for them.
#include <optional>
#include <string>
#include <vector>

#include "core/csd_results.hpp"
#include "core/resolution_floor.hpp"
#include "core/data_left_out.hpp"
#include "core/sample.hpp"
#include "core/shape_estimation.hpp"
#include "core/size_window.hpp"
#include "core/summary_parameters.hpp"

namespace core {

// The outlines whose size no interval counts.
struct UncountedOutlines {
  int above = 0;  // larger than the largest limit
  int below = 0;  // smaller than the lower limit of the smallest interval
};

UncountedOutlines uncountedOutlines(const DataSet& dataSet, MeasurementType measurement, const IntervalTable& table);

// The phase's area fraction on the section in percent, from the outline areas inside the
// size window, with its counting error (the sum of areas of a random set of outlines
// varies as the root of the sum of their squares). Nothing without outline areas.
struct AreaFraction {
  double percent = 0;
  double error = 0;
};
std::optional<AreaFraction> areaFraction(const DataSet& ds1, const DataSet& ds2, const SizeWindow& window);

// Fewer outlines than this make a selected interval's population density unreliable.
inline constexpr int FewOutlines = 3;

// Below this p-value of the G test the outlines' width/length ratios reject the model shape.
inline constexpr double ShapeRejectedBelow = 0.001;

struct ResultWarning {
  enum class Kind {
    Overcorrected,
    VolumeAboveHundred,
    VolumeDiffersFromAreaFraction,
    OutlinesNotCounted,
    FewOutlines,
    BelowEmptyInterval,
    ShapeRejected,
    DataLeftOut,
    AreaLargerThanPositions,
    AreaFractionAboveHundred,
    BelowResolutionFloor,
    IntervalsCutDown,
    SlowConvergence
  };
  Kind kind = Kind::Overcorrected;
  int interval = 0;   // the interval concerned
  int outlines = 0;   // how many outlines (not counted, or in the interval)
  bool above = true;  // outlines not counted: above the largest limit, or below the smallest
  double volumePercent = 0, volumeError = 0;  // the CSD's volume and its error
  AreaFraction measured;                      // the area fraction it is compared with
  core::DataLeftOut leftOut;                  // data left out: what, why, how many
  std::optional<double> regressionVolume;     // above 100 %: the regression line's volume
  RatioTest shapeTest;                        // the model shape rejected by the outlines' ratios
  ShapeModel shape;
  int dataSet = 0;                             // the data set whose area is in doubt
  double measuredArea = 0, spannedArea = 0;    // typed, and spanned by its outlines' positions
  // Intervals interval..lastInterval below the resolution floor: used (ticked), or left
  // out of the automatic selection.
  int lastInterval = 0;
  double floor = 0;
  bool used = false;
  CorrectionKind method = CorrectionKind::Standard;  // that the volume came from
  std::string note;                                  // slow convergence: the routine's own words
};

// A data set's measured area, as typed, and the area its outlines' positions span (the box
// of squares of side Length around their centres) at the last Calculate.
struct AreaCheck {
  int dataSet = 1;
  double measured = 0, spanned = 0;
};

struct WarningInputs {
  int overcorrectedAt = 0;  // the interval where the unfolding stopped, or 0
  UncountedOutlines uncounted;
  std::optional<AreaFraction> measured;
  bool correctedToPhaseAbundance = false;  // the volume was made to match a typed abundance
  bool countsKnown = true;                 // outline counts per interval (not frequency data)
  std::vector<DataLeftOut> leftOut;        // data of the sample that took no part
  std::optional<double> regressionVolume;  // the volume percent of the fitted regression line
  std::optional<RatioTest> shapeTest;      // the model shape against the outlines' ratios
  ShapeModel shape;                        // the model shape
  std::vector<AreaCheck> areaChecks;       // of the data sets with positions
  std::optional<double> resolutionFloor;   // of a sample measured on images
  FloorDeselection floorDeselected;        // what the floor took out of the automatic selection
  CorrectionKind method = CorrectionKind::Standard;
  bool intervalsCutDown = false;              // the size scale asked for more intervals than there may be
  std::vector<std::string> convergenceNotes;  // of the regression's goodness of fit, each once
};

// Whether the warnings say that the results are from part of the data.
bool fromPartOfTheData(const std::vector<ResultWarning>& warnings);

std::vector<ResultWarning> resultWarnings(const CsdResults& results, const CsdSummary& summary,
                                          const WarningInputs& inputs);

}  // namespace core

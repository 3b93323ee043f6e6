#pragma once
// What a Calculate leaves for the derived results, the views and the reports: the sample's
// numbers, the interval table with its results, the shape model, the selection and every
// analysis, kept until the next Calculate or a new sample.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/record/calculation_inputs.hpp"
#include "core/resolution_floor.hpp"
#include "core/full_kernel.hpp"
#include "core/interval_selection.hpp"
#include "core/orientation.hpp"
#include "core/random_source.hpp"
#include "core/regression.hpp"
#include "core/series.hpp"
#include "core/result_warnings.hpp"
#include "core/sample.hpp"
#include "core/shape_estimation.hpp"
#include "core/shape_model.hpp"
#include "core/size_scale.hpp"
#include "core/size_window.hpp"
#include "core/spatial_types.hpp"
#include "files/sample_document.hpp"

namespace app {

struct CalculationState {
  core::Sample sample;
  core::IntervalTable table;
  // The upper limits as the interval table shows them (rounded, or as typed for frequency
  // data): the size window of a selection is taken from these. Nothing for rows without a
  // limit.
  core::OneBasedArray<std::optional<double>, core::IntervalTable::Slots> shownLimits;
  core::IntervalSelection selection;
  core::RandomSource random;          // the shape model
  core::RandomSource spatialRandom;   // the proximity simulation, so the model does not depend on it
  std::optional<uint32_t> fixedSeed;  // tests and --seed; otherwise the tick count
  uint32_t seed = 0;                  // the shape model's seed at the last Calculate

  // The inputs of the results held: set when a Calculate runs to its end, and kept with its
  // results when a later one stops; nothing while no results are held.
  std::optional<CalculationInputs> inputs;

  bool stoppedByAreaQuestion = false;  // the user chose to exit at the spatial statistics' area question
  bool calculationCompleted = false;   // the last Calculate ran to its end
  files::DataPage dataPageAtCalculate = files::DataPage::FirstDataSet;

  // Derived parameters of the last Calculate.
  double sizeFactor = 0;  // 0 until a calculation has run
  double volumeFactor = 0;
  double roundnessFactor = 0.0001;
  double fabricWeakness = 1e-7;
  float phaseFactor = 1;  // f, the phase-abundance size factor
  core::SizeWindow sizeWindow;
  bool errorWeighting = false;  // set by the sample-file readers
  // What of the sample's file its read could not take or passed over (kept until another
  // sample replaces it), and what of all the sample's data the last Calculate left out.
  std::vector<core::DataLeftOut> leftOutByRead;
  std::vector<core::DataLeftOut> leftOut;

  core::ModelSamples model;
  // The model's density curve on the shape page and the smoothing it was drawn with: a
  // change of the selection leaves the model as it is, and so its curve.
  core::LineSeries modelDensityCurve;
  std::optional<double> modelCurveSmoothing;
  // The ratio bins of the model shape's exactly measured sections and the seed they were
  // cut with, kept for the selection changes likewise.
  std::optional<std::pair<uint32_t, core::ModelRatioBins>> exactModelBins;
  core::FullKernelWorkspace kernel;
  core::RegressionLine regression;
  std::array<core::DataSetDistribution, 2> distribution;
  core::OrientationAnalysis orientation;  // counts and statistics of the last orientation analysis
  int overcorrectedAt = 0;                // the interval where the unfolding stopped, or 0
  core::FloorDeselection floorDeselected;  // intervals the resolution floor left unselected
  core::UncountedOutlines uncounted;      // outlines no interval counts
  bool intervalsCutDown = false;          // the size scale gave more intervals than there may be
  std::vector<std::string> convergenceNotes;  // of the last regression's goodness of fit, each once
  std::vector<core::ResultWarning> warnings;
  std::optional<core::RatioTest> shapeTest;  // the model shape against the outlines' ratios, where binned

  // The limits of the last Calculate as the interval table showed them, each cut to 20
  // characters: "Load last size intervals" puts them into the custom limits.
  std::array<std::string, core::SelectableRows> lastLimitTexts;

  bool calculated() const { return sizeFactor != 0; }
  // N_V min and max exist only for the first data set's page.
  bool hasErrorBounds() const { return dataPageAtCalculate == files::DataPage::FirstDataSet; }
  uint32_t nextSeed(uint32_t tickCount) const { return fixedSeed ? *fixedSeed : tickCount; }

  // A state without results that keeps what is not a result: the fixed seed, the error
  // weighting the sample file chose, what its read left out and the working memory of the
  // full kernel.
  CalculationState withoutResults();
};

}  // namespace app

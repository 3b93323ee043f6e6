#pragma once
// The working tables that Calculate fills and the derived results read: everything the
// window keeps between a Calculate and the next one besides its controls.
#include <array>
#include <optional>
#include <string>

#include "core/full_kernel.hpp"
#include "core/orientation.hpp"
#include "core/random_source.hpp"
#include "core/regression.hpp"
#include "core/sample.hpp"
#include "core/shape_model.hpp"
#include "core/spatial_types.hpp"
#include "core/size_scale.hpp"
#include "core/size_window.hpp"

namespace app {

struct CalculationState {
  core::Sample sample;
  core::IntervalTable table;
  core::RandomSource random;          // the shape model
  core::RandomSource spatialRandom;   // the proximity simulation, so the model does not depend on it
  std::optional<uint32_t> fixedSeed;  // tests and --seed; otherwise the tick count

  bool intakeComplete = false;
  bool abortCalculation = false;
  bool running = false;  // Calculate or the proximity simulation is under way
  bool calculationCompleted = false;  // the last Calculate ran to its end
  int inputPageAtCalculate = 0;

  // Derived parameters of the last Calculate.
  double sizeFactor = 0;  // 0 until a calculation has run
  double volumeFactor = 0;
  double roundnessFactor = 0.0001;
  double fabricWeakness = 1e-7;
  float f = 1;  // phase-abundance size factor
  core::SizeWindow sizeWindow;
  bool errorWeighting = false;  // set by the sample-file readers

  core::ModelSamples model;
  core::FullKernelWorkspace kernel;
  core::RegressionResult regression;
  std::array<core::DataSetDistribution, 2> distribution;
  core::OrientationAnalysis orientation;  // counts and statistics of the last orientation analysis

  std::array<std::string, 50> lastIntervalCaptions;

  uint32_t nextSeed(uint32_t tickCount) const { return fixedSeed ? *fixedSeed : tickCount; }
};

}  // namespace app

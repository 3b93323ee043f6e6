#pragma once
// Checks the correction against synthetic rocks whose crystal size distribution is known:
// a rock is generated, typed into a window as a user would, calculated, and the classic
// plot compared with the truth.
#include <cstdint>
#include <string>
#include <vector>

#include "app/scripted_host.hpp"
#include "app/workbench.hpp"
#include "core/sample.hpp"
#include "core/synthetic_rock.hpp"

namespace app {

struct ValidationScenario {
  std::string name;
  core::SyntheticRockSpec rock;  // its side is chosen for the number of outlines
  core::MeasurementType measurement = core::MeasurementType::BoxLength;
};

// How a draw is measured and binned: the outlines below a size are not measured (as below
// an image's resolution), and the size scale.
struct ValidationMeasuring {
  double sizeCut = 0;  // in units of the characteristic length; 0: every outline
  core::SizeScaleKind scale = core::SizeScaleKind::Log10;
  double linearInterval = 0.25;  // in units of the characteristic length
};

// The scenario's rock with its side chosen for the number of outlines: the recipe of every
// draw of it.
core::SyntheticRockSpec sizedRecipe(const ValidationScenario& scenario, int outlines);

// One draw of a rock, measured as the options say and typed into a sample as a user would:
// the same for every method, so that one typing serves them all.
struct TypedDraw {
  core::SyntheticRockSpec recipe;  // the sized recipe
  files::SampleDocument sample;
};
TypedDraw typeDraw(const ValidationScenario& scenario, const core::SyntheticRockSpec& sized, int outlines,
                   uint32_t seed, const ValidationMeasuring& measuring);

// One draw of a scenario's rock, measured as the options say, typed into a window of its
// own as a user would and calculated with the draw's seed.
class CalculatedDraw {
 public:
  CalculatedDraw(const ValidationScenario& scenario, int outlines, uint32_t seed, core::CorrectionKind method,
                 const ValidationMeasuring& measuring);
  // The typed draw of that seed, calculated with the method.
  CalculatedDraw(TypedDraw typed, uint32_t seed, core::CorrectionKind method, const ValidationMeasuring& measuring);
  CalculatedDraw(const CalculatedDraw&) = delete;
  CalculatedDraw& operator=(const CalculatedDraw&) = delete;

  // The rock as drawn: its side chosen for the number of outlines.
  const core::SyntheticRockSpec& recipe() const { return recipe_; }
  Workbench& workbench() { return workbench_; }
  const CalculationState& calculation() const { return workbench_.calculation(); }

 private:
  core::SyntheticRockSpec recipe_;
  WindowState window_;
  ScriptedHost host_;
  Workbench workbench_{window_, host_};
};

struct ValidationDraw {
  bool calculated = false;
  int outlines = 0;
  int intervalsFitted = 0;
  double slopeDeviation = 0;      // relative, as the characteristic length -1/slope: fitted / true - 1
  double interceptDeviation = 0;  // ln units: fitted - true
  double volumeDeviation = 0;     // relative, over the fitted intervals
  int intervalsWithErrorBars = 0;
  int errorBarsHoldingTruth = 0;
  // The smallest selected interval: its ln n against the truth, and whether its error bar
  // holds the truth.
  bool lowestSelected = false;
  double lowestDeviation = 0;  // ln units: fitted - true
  bool lowestHeld = false;
};

// The fit window: intervals whose displayed mid size lies between 0.25 C and 5 C and that
// hold at least five outlines.
ValidationDraw validateDraw(const ValidationScenario& scenario, int outlines, uint32_t seed,
                            core::CorrectionKind method = core::CorrectionKind::Standard,
                            const ValidationMeasuring& measuring = {});
ValidationDraw validateDraw(const CalculatedDraw& calculated);

// The default scenarios: cube, tablet 1:4:5, prism 1:1:3, sphere, ellipsoid 1:2:3, foliated
// tablet 1:4:5 cut parallel, needle 1:1:6, plate 1:6:6.
std::vector<ValidationScenario> defaultScenarios();

}  // namespace app

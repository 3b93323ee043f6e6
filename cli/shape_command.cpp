#include "cli/shape_command.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/shape_estimate_texts.hpp"
#include "cli/command_line.hpp"
#include "cli/sample_run.hpp"
#include "cli/text_report.hpp"

namespace cli {

namespace {

nlohmann::json shapeJson(const core::ShapeFit& fit) {
  return {{"short", 1},
          {"intermediate", fit.shape.intermediate},
          {"long", fit.shape.longest},
          {"roundness", fit.shape.roundness},
          {"logLikelihood", fit.logLikelihood}};
}

nlohmann::json estimateJson(const std::string& file, const core::ShapeEstimate& e, const core::ShapeEstimationOptions& o,
                            double minimumSize) {
  nlohmann::json notWorse = nlohmann::json::array();
  for (const core::ShapeFit& fit : e.notWorse) notWorse.push_back(shapeJson(fit));
  const core::RatioTest& fit = e.goodness;
  return {{"file", file},
          {"outlines", e.outlines},
          {"minimumSize", minimumSize},
          {"fabric", std::string(1, core::fabricLetter(o.fabric))},
          {"fabricQuality", o.fabricQuality},
          {"orientation", std::string(1, core::orientationLetter(o.orientation))},
          {"measurement", core::measurementKey(o.measurement)},
          {"seed", o.seed},
          {"best", shapeJson(e.best)},
          {"fit",
           {{"g", fit.g},
            {"degreesOfFreedom", fit.degreesOfFreedom},
            {"pValue", fit.pValue ? nlohmann::json(*fit.pValue) : nlohmann::json(nullptr)}}},
          {"notWorse", notWorse},
          {"logLikelihoodReach", e.reach},
          {"regionCutShort", e.regionCutShort},
          {"stepsPerDecade", e.fineStepsPerDecade},
          {"candidates", e.candidates}};
}

}  // namespace

CLI::App* addShapeCommand(CLI::App& app, ShapeOptions& o) {
  CLI::App* command = app.add_subcommand(
      "shape", "Estimate the crystal shape (S:I:L and roundness) from a sample's width/length ratios");
  command->add_option("FILE", o.file, "Sample file (.csd or legacy text)")->required();
  command->add_flag("--json", o.json, "The estimate as one JSON object");
  command->add_option("--min-size", o.minimumSize,
                      "Only outlines whose Length is above this size, where small sections are unreliable")
      ->check(CLI::NonNegativeNumber);
  command->add_option("--seed", o.seed, "Seed of the random numbers of the calculation and the shape models (default 1)");
  return command;
}

int estimateShape(const ShapeOptions& o, std::ostream& out, std::ostream& err) {
  auto run = std::make_unique<SampleRun>();
  run->file = o.file;
  CalcOptions calc;
  calc.seed = o.seed.value_or(1);
  calculate(*run, calc);
  if (run->exitCode != Completed) {
    writeDiagnostics(err, *run);
    return run->exitCode;
  }
  const core::Checked<core::ShapeEstimate> estimate = run->workbench.shapeChoice().estimate(o.minimumSize);
  if (!estimate.ok()) {
    err << estimate.status().message() << '\n';
    return Stopped;
  }
  const core::Sample& sample = run->workbench.calculation().sample;
  if (o.json) {
    out << estimateJson(o.file, *estimate, app::shapeEstimationOptions(sample, *calc.seed), o.minimumSize)
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
        << '\n';
    return Completed;
  }
  out << "Sample file: " << o.file << '\n';
  for (const std::string& line : app::shapeEstimateLines(*estimate, '.')) out << line << '\n';
  return Completed;
}

}  // namespace cli

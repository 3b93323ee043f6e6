/*
 * Estimates a crystal shape from the outlines of one sample file or table and prints it as text or
 * as one JSON object. The typed options are first turned into a CalcOptions, so that openInput can
 * load the file just as calc does; the estimate is then made on the open workbench. Input that
 * cannot be used and an estimate that cannot be made end with different exit codes. Results go to
 * out and messages to err.
 */
#include "cli/shape_command.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/shape_estimate_texts.hpp"
#include "cli/command_line.hpp"
#include "cli/sample_run.hpp"
#include "cli/text_report.hpp"

namespace cli {

namespace {

// The intermediate and long axes are given relative to a short axis of 1, so a shape of 1:1.5:3
// has intermediate 1.5 and long 3.
nlohmann::json shapeJson(const core::ShapeFit& fit) {
  return {{"short", 1},
          {"intermediate", fit.shape.intermediate},
          {"long", fit.shape.longest},
          {"roundness", fit.shape.roundness},
          {"logLikelihood", fit.logLikelihood}};
}

// Gathers the estimate with the options that produced it, so that the result can be repeated from
// the JSON alone with the same file. The plain json type sorts its keys, so the order written
// below is not the order printed.
nlohmann::json estimateJson(const std::string& file, const core::ShapeEstimate& e, const core::ShapeEstimationOptions& o,
                            double minimumSize) {
  // Made as an array from the start, so that an empty list is printed as [] and not as null.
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
  command->add_option("FILE", o.file, "Sample file (.csd or legacy text) or results table")->required();
  command->add_flag("--json", o.json, "The estimate as one JSON object");
  command
      ->add_option("--min-size", o.minimumSize,
                   "Only outlines whose equivalent circle diameter reaches this size, in the sample's unit, "
                   "where small sections are unreliable (default 0)")
      ->check(CLI::NonNegativeNumber);
  command->add_option("--seed", o.seed, "Seed of the random numbers of the shape models (default 1)");
  addSampleOptions(*command, o.sample, SampleOptionSet::Sections);
  // The table options leave out their own --min-size, since the command has just declared one with
  // another meaning, and CLI11 refuses the same name twice.
  addTableOptions(*command, o.table, {.minimumSize = false});
  return command;
}

int estimateShape(const ShapeOptions& o, std::ostream& out, std::ostream& err) {
  CalcOptions input;
  const auto tableImport = tableImportOptions(o.table, 1);
  const auto parameters = sampleParameters(o.sample);
  // Both are checked before either is dereferenced below; when both fail, the message about the
  // table options is the one shown.
  for (const core::Status& status : {tableImport.status(), parameters.status()})
    if (!status.ok()) {
      err << status.message() << '\n';
      return Unusable;
    }
  input.tableImport = *tableImport;
  input.settings = o.table.settings;
  input.parameters = *parameters;
  // A fixed default makes repeated runs give the same estimate. The same seed goes into the
  // estimate and into the JSON.
  const uint32_t seed = o.seed.value_or(1);
  auto run = std::make_unique<SampleRun>();
  run->file = o.file;
  if (!openInput(*run, input)) {
    // The reasons were collected in the run while opening, so they are written from there, with
    // the exit code openInput set.
    writeDiagnostics(err, *run);
    return run->exitCode;
  }
  const core::Checked<core::ShapeEstimate> estimate =
      run->workbench.shapeChoice().estimateFromInput(o.minimumSize, seed);
  if (!estimate.ok()) {
    err << estimate.status().message() << '\n';
    // The file was read but gives no estimate, which is Stopped and not Unusable.
    return Stopped;
  }
  if (o.json) {
    // The -1 keeps the object on one line. A file name need not be valid UTF-8, and dump would
    // throw on it by default; with replace, the bad bytes become replacement characters.
    out << estimateJson(o.file, *estimate, app::shapeEstimationOptions(run->window.sample, seed), o.minimumSize)
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
        << '\n';
    return Completed;
  }
  out << "Sample file: " << o.file << '\n';
  for (const std::string& line : app::shapeEstimateLines(*estimate, '.')) out << line << '\n';
  return Completed;
}

}  // namespace cli

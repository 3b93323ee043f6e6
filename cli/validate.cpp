/*
 * Defines the "validate" command and runs it. Parsing fills the options; the run then checks the
 * shapes and goes either to the corrections or to the shape estimate. Both ways print a table
 * header, then each row as the run hands it over, and turn a failed status into a message on the
 * error stream and the exit code Unusable.
 */
#include "cli/validate.hpp"

#include "cli/command_line.hpp"
#include "cli/correction_method_option.hpp"

namespace cli {

// The options and the callback keep references to o, so it must outlive the parsing of the command
// line.
CLI::App* addValidateCommand(CLI::App& app, ValidateOptions& o) {
  CLI::App* command = app.add_subcommand(
      "validate", "Run both corrections on synthetic rocks of known CSD and print their deviations from the truth");
  // The delimiter splits one argument into several names: "cube,tablet" arrives as two entries.
  command->add_option("--shapes", o.run.shapes,
                      "Shapes, by name or first word: cube, tablet, prism, sphere, ellipsoid, foliated, needle, plate "
                      "(default: all)")
      ->delimiter(',');
  command->add_option("--draws", o.run.draws, "Draws of each shape (default 10)")->check(CLI::Range(1, 10000));
  command
      ->add_option("--outlines", o.run.outlines,
                   "About how many outlines a draw holds (default 1500; with --estimate-shape 250, 500 and 1500)")
      ->check(CLI::Range(10, 1000000));
  command->add_option("--seed", o.run.seed, "Seed of the first draw; draw d has seed + d (default 1)");
  command->add_option("--method", o.method, "Run only this correction: standard or full-kernel")
      ->check(CLI::IsMember({"standard", "full-kernel", "both"}));
  command->add_option("--cut", o.run.measuring.sizeCut,
                      "Leave out the outlines smaller than this, in characteristic lengths, as below an image's "
                      "resolution (default 0: none)")
      ->check(CLI::Range(0.0, 10.0));
  command->add_option("--scale", o.scale, "Size scale: log10 (5 bins per decade) or linear (0.25 C)")
      ->check(CLI::IsMember({"log10", "linear"}));
  command->add_flag("--estimate-shape", o.estimateShape,
                    "Check the shape estimate instead: how often its likely shapes hold the true one, and how far its "
                    "best shape lies from it");
  // Runs once the command has been parsed. The number alone cannot tell a typed 1500 from the
  // default, and the shape estimate needs to know which it was.
  command->callback([command, &o] { o.outlinesGiven = command->count("--outlines") > 0; });
  return command;
}

namespace {

// Takes over only shapes, draws, seed and outlines; the method, cut and scale options have no
// effect here.
int validateShapeEstimate(const ValidateOptions& o, std::ostream& out, std::ostream& err) {
  app::ShapeValidationOptions options;
  options.shapes = o.run.shapes;
  options.draws = o.run.draws;
  options.seed = o.run.seed;
  // A given number replaces the whole list of counts, so 800 leads to {800}; otherwise the list
  // keeps its own defaults.
  if (o.outlinesGiven) options.outlineCounts = {o.run.outlines};
  out << app::shapeValidationTableHeader() << std::flush;
  // Flushing after each row shows progress during a long run. Rows printed before a failure stay
  // on the output.
  const auto rows = app::runShapeValidation(
      options, [&out](const app::ShapeValidationRow& row) { out << app::shapeValidationTableRow(row) << std::flush; });
  if (!rows.ok()) {
    err << rows.status().message() << '\n';
    return Unusable;
  }
  return Completed;
}

}  // namespace

// Works on a copy of the run options, in which "both" and "log10" leave the preset methods and
// scale as they are.
int validate(const ValidateOptions& o, std::ostream& out, std::ostream& err) {
  app::ValidationOptions options = o.run;
  if (o.method != "both") options.methods = {correctionKind(o.method)};
  if (o.scale == "linear") options.measuring.scale = core::SizeScaleKind::Linear;
  // Checked before any header is printed and for both kinds of run, so a bad shape choice leaves
  // the output empty.
  if (const auto scenarios = app::chosenScenarios(options.shapes); !scenarios.ok()) {
    err << scenarios.status().message() << '\n';
    return Unusable;
  }
  if (o.estimateShape) return validateShapeEstimate(o, out, err);
  out << app::validationTableHeader() << std::flush;
  const auto rows =
      app::runValidation(options, [&out](const app::ValidationRow& row) { out << app::validationTableRow(row) << std::flush; });
  if (!rows.ok()) {
    err << rows.status().message() << '\n';
    return Unusable;
  }
  return Completed;
}

}  // namespace cli

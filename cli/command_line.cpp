/*
 * Turns the arguments of the program into one run of a subcommand and gives back its exit code.
 * Every subcommand's options are bound to local variables first, then a single parse fills them,
 * and the subcommand found is handed to its own function. For calc the options are checked and
 * gathered into one CalcOptions, with which each file is calculated and printed in turn. Results
 * go to out, diagnostics and errors to err. CSV tables are held back until the last file is done.
 */
#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include "cli/convert.hpp"
#include "cli/import.hpp"
#include "cli/interval_options.hpp"
#include "cli/plot_command.hpp"
#include "cli/plot_program.hpp"
#include "cli/result_output.hpp"
#include "cli/sample_options.hpp"
#include "cli/sample_run.hpp"
#include "cli/shape_command.hpp"
#include "cli/synthesize.hpp"
#include "cli/text_report.hpp"
#include "cli/validate.hpp"
#include "cli/window_grids_json.hpp"
#include "core/messages.hpp"

namespace cli {

namespace {

// An indent of -1 puts the whole object on one line, and line breaks inside strings are escaped,
// so a reader can split the output by lines. Bytes that are not valid UTF-8, as a file name may
// hold, are replaced; the library's default would throw.
template <typename Json>
std::string oneLine(const Json& object) {
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The CSV files of a run into the set, in place of those of an earlier file of the same
// name (said on err).
void addToCsvSet(const SampleRun& run, std::vector<files::FileInSet>& set, std::map<std::string, std::string>& writers,
                 std::ostream& err) {
  for (files::FileInSet& table : csvFiles(run)) {
    auto same = std::find_if(set.begin(), set.end(), [&](const files::FileInSet& f) { return f.name == table.name; });
    if (same == set.end()) {
      // Noted before the move below, which may leave table.name empty.
      writers[table.name] = run.file;
      set.push_back(std::move(table));
      continue;
    }
    // Silent when the same path is given twice, as the tables then replace their own. With a.csd,
    // b.csd and c.csd all holding one sample name, b's warning names a.csd and c's names b.csd,
    // since the writer is updated each time.
    if (writers[table.name] != run.file)
      err << run.file << ": Warning: its table " << table.name << " replaces that of " << writers[table.name]
          << ", whose sample has the same name\n";
    writers[table.name] = run.file;
    *same = std::move(table);
  }
}

// Goes on to the next file whatever the exit code of the last, and returns the largest code met.
int calculateAll(const CalcOptions& options, std::ostream& out, std::ostream& err) {
  int worst = Completed;
  std::vector<files::FileInSet> csvSet;
  std::map<std::string, std::string> csvWriters;
  for (const std::string& file : options.files) {
    // A window of its own for each file, so that no file's run depends on the one before.
    auto run = std::make_unique<SampleRun>();
    run->file = file;
    calculate(*run, options);
    writeDiagnostics(err, *run);
    if (options.json) out << oneLine(resultOf(*run)) << '\n';
    else if (options.jsonGrids) out << oneLine(windowGridsJson(*run)) << '\n';
    else writeTextReport(out, *run);
    worst = std::max(worst, run->exitCode);
    // An unusable run adds no tables, but its code already counts in worst, and the tables of the
    // other files are still written.
    if (options.csvFolder && run->exitCode != Unusable) addToCsvSet(*run, csvSet, csvWriters, err);
  }
  // The tables of every file as one set, written once all are calculated: a run stopped
  // before leaves the folder as it was.
  if (options.csvFolder && !csvSet.empty() && !writeCsvSet(csvSet, *options.csvFolder, err))
    worst = std::max(worst, static_cast<int>(Unusable));
  return worst;
}

// The arguments after the first one that is the word.
std::vector<std::string> argumentsAfter(const std::string& word, int argc, const char* const* argv) {
  // Starts at 1 to pass over the program's name. For "granostereo plot a.csd" i stops at 1 and the
  // result is {"a.csd"}; if the word is absent, i ends at argc and the min keeps the start within
  // the array, giving an empty list.
  int i = 1;
  while (i < argc && argv[i] != word) ++i;
  return std::vector<std::string>(argv + std::min(i + 1, argc), argv + argc);
}

// The parser keeps references to the option variables, so each of them is declared here, in the
// scope that also holds the parse and the dispatch.
int runCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Granostereolab: 3-D crystal size distributions from 2-D measurements of crystal sections", "granostereo"};
  app.require_subcommand(1);

  CalcOptions calc;
  std::string separator = ".";
  CLI::App* calcCommand = app.add_subcommand("calc", "Open sample files, calculate and print the results");
  calcCommand
      ->add_option("FILE", calc.files,
                   "Sample files (.csd or legacy text), results tables or segmented images, processed in turn")
      ->required();
  auto* jsonFlag = calcCommand->add_flag(
      "--json", calc.json, "One JSON object a file, one a line, in the schema granostereo.result/1");
  calcCommand
      ->add_flag("--json-grids", calc.jsonGrids, "One JSON object a file with the window's tables cell by cell, as shown")
      ->excludes(jsonFlag);
  calcCommand->add_option("--csv", calc.csvFolder,
                          "Write the interval table, summary and regression of each file as CSV into this folder");
  IntervalOptions calcIntervals;
  addCalculationOptions(*calcCommand, calc, separator, calcIntervals);
  SampleOptions calcSample;
  addSampleOptions(*calcCommand, calcSample);
  TableOptions calcTables;
  addTableOptions(*calcCommand, calcTables, {});
  ImageOptions calcImages;
  addImageOptions(*calcCommand, calcImages);

  std::string in, converted;
  CLI::App* convertCommand = app.add_subcommand("convert", "Save a sample file (.csd or legacy text) as a .csd file");
  convertCommand->add_option("IN", in, "Sample file to read")->required();
  convertCommand->add_option("OUT", converted, "The .csd file to write")->required();

  SynthesizeOptions synthesizeOptions;
  CLI::App* synthesizeCommand = addSynthesizeCommand(app, synthesizeOptions);

  ShapeOptions shapeOptions;
  CLI::App* shapeCommand = addShapeCommand(app, shapeOptions);

  ValidateOptions validateOptions;
  CLI::App* validateCommand = addValidateCommand(app, validateOptions);

  ImportOptions importOptions;
  CLI::App* importCommand = addImportCommand(app, importOptions);

  PlotOptions plotOptions;
  CLI::App* plotCommand = addPlotCommand(app, plotOptions);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError, for which exit prints the text and returns
    // 0; any other parse error ends as Unusable.
    return app.exit(e, out, err) == 0 ? Completed : Unusable;
  }
  // A subcommand converts to true if it was given on the command line. One is required, so what
  // passes all these tests is calc.
  if (*convertCommand) return convert(in, converted, err);
  if (*synthesizeCommand) return synthesize(synthesizeOptions, out, err);
  if (*validateCommand) return validate(validateOptions, out, err);
  if (*importCommand) return importTables(importOptions, out, err);
  if (*shapeCommand) return estimateShape(shapeOptions, out, err);
  if (*plotCommand) {
    // Checked here, so that a usage error is told without the drawing program.
    for (const core::Status& status :
         {sampleParameters(plotOptions.sample).status(), intervalChoices(plotOptions.intervals).status()})
      if (!status.ok()) {
        err << status.message() << '\n';
        return Unusable;
      }
    // Text still buffered here would otherwise appear after whatever the started program prints.
    out.flush();
    // Passes on the arguments as typed; the parsed plotOptions serve only for the check above.
    return runPlotProgram(argumentsAfter("plot", argc, argv), err);
  }
  calc.decimalSeparator = separator.front();
  const auto tableImport = tableImportOptions(calcTables, 1);
  if (!tableImport.ok()) {
    err << tableImport.status().message() << '\n';
    return Unusable;
  }
  const auto parameters = sampleParameters(calcSample);
  const auto intervals = intervalChoices(calcIntervals);
  for (const core::Status& status : {parameters.status(), intervals.status()})
    if (!status.ok()) {
      err << status.message() << '\n';
      return Unusable;
    }
  // The results may be dereferenced only from here on, after the loop has returned on a failed
  // status.
  calc.intervals = *intervals;
  calc.tableImport = *tableImport;
  takeResolutionFloor(*parameters, calc.tableImport);
  calc.imageImport = imageImportOptions(calcImages, calcTables, 1);
  // Unlike wrong table options, a failure here does not end the command: calc carries the result
  // with its error into the runs. The floor is set on a copy, which then replaces the stored
  // options.
  if (calc.imageImport.ok()) {
    app::ImageImportOptions images = *calc.imageImport;
    takeResolutionFloor(*parameters, images);
    calc.imageImport = images;
  }
  calc.settings = calcTables.settings;
  calc.parameters = *parameters;
  return calculateAll(calc, out, err);
}

}  // namespace

// Running out of memory ends the whole command. Results already printed stay, but the CSV tables
// gathered so far are lost, as they are written only after the last file.
int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // What the window's dispatch does not catch, between one file's run and the next.
  try {
    return runCommand(argc, argv, out, err);
  } catch (const std::bad_alloc&) {
    err << core::msg::NotEnoughMemory << '\n';
    return Unusable;
  }
}

}  // namespace cli

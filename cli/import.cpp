/*
 * Turns results tables or segmented images into a saved sample file. importChoices checks the
 * parsed options and gathers them into one value; importFiles carries that value out on a
 * workbench, whose host collects the messages. importTables joins the two: it keeps the inputs
 * from being overwritten, loads an existing sample when the second data set is wanted, imports,
 * saves, and then writes the measurements if asked. A step that fails keeps the later ones from
 * running.
 */
#include "cli/import.hpp"

#include <algorithm>
#include <filesystem>

#include "app/file_calculation.hpp"
#include "app/image_import/grain_table.hpp"
#include "app/workbench.hpp"
#include "cli/cli_host.hpp"
#include "cli/command_line.hpp"
#include "files/atomic_file.hpp"
#include "files/images/image_reader.hpp"
#include "files/paths.hpp"

namespace cli {

CLI::App* addImportCommand(CLI::App& app, ImportOptions& o) {
  CLI::App* command = app.add_subcommand(
      "import",
      "Write a sample file from results tables of image analysis (ImageJ/Fiji or CSV) or from segmented images "
      "(label images or masks, TIFF or PNG), one section each");
  command
      ->add_option("TABLE", o.tables,
                   "Results tables (.csv, .tsv, .txt) or images (.tif, .png): sections of one data set")
      ->required();
  command->add_option("-o,--output", o.output, "The .csd file to write")->required();
  addTableOptions(*command, o.table, {.dataSet = true});
  addImageOptions(*command, o.image);
  command
      ->add_option("--measurements", o.measurements,
                   "Images: write the counted grains' measures to this CSV file, with ImageJ's column names")
      ->group("Segmented images (TIFF, PNG)")
      ->type_name("OUT.csv");
  addSampleOptions(*command, o.sample);
  return command;
}

core::Checked<ImportChoices> importChoices(const std::vector<std::string>& files, const TableOptions& table,
                                           const ImageOptions& image, const SampleOptions& sample) {
  const size_t images = static_cast<size_t>(std::count_if(files.begin(), files.end(), files::isImageFile));
  // A count strictly between none and all means a mixture: with three files, one or two images are
  // refused.
  if (images > 0 && images < files.size())
    return core::Status::error(
        "Import images or results tables, not both at once: import one kind into data set 2 of the other's sample");
  ImportChoices choices;
  choices.ofImages = images > 0;
  // Converted for images too: importTables takes the data set number from the table options
  // whichever kind is imported, and an error in them stops an image import as well.
  const auto tables = tableImportOptions(table, files.size());
  if (!tables.ok()) return tables.status();
  choices.tables = *tables;
  if (choices.ofImages) {
    const auto imageOptions = imageImportOptions(image, table, files.size());
    if (!imageOptions.ok()) return imageOptions.status();
    choices.images = *imageOptions;
  }
  const auto parameters = sampleParameters(sample);
  if (!parameters.ok()) return parameters.status();
  choices.parameters = *parameters;
  // Comes after both option sets are filled, because they are assigned whole above and a floor set
  // earlier would be lost.
  takeResolutionFloor(choices.parameters, choices.tables);
  takeResolutionFloor(choices.parameters, choices.images);
  choices.settings = table.settings;
  return choices;
}

bool importFiles(app::Workbench& workbench, const std::vector<std::string>& files, const ImportChoices& choices) {
  bool ok = true;
  // The settings go in before the data and the parameters after it, so parameters given on the
  // command line are applied on top of both.
  if (choices.settings) workbench.dispatch([&] { ok = workbench.tableImport().takeSettingsFrom(*choices.settings); });
  if (!ok) return false;
  // Set back to false so that an import which never assigns a result counts as failed and the
  // parameters are not applied.
  ok = false;
  if (choices.ofImages)
    workbench.dispatch([&] { ok = workbench.imageImport().importImages(files, choices.images); });
  else
    workbench.dispatch([&] { ok = workbench.tableImport().importTables(files, choices.tables); });
  if (ok) app::applyParameters(workbench, choices.parameters);
  return ok;
}

int importTables(const ImportOptions& o, std::ostream& out, std::ostream& err) {
  const auto choices = importChoices(o.tables, o.table, o.image, o.sample);
  if (!choices.ok()) {
    err << choices.status().message() << '\n';
    return Unusable;
  }
  const bool ofImages = choices->ofImages;
  if (o.measurements && !ofImages) {
    err << "--measurements writes the measures of an image's grains; a results table has them already\n";
    return Unusable;
  }
  const std::string target = files::withDefaultExtension(o.output, ".csd");
  for (const std::string& table : o.tables) {
    // equivalent compares the files themselves, so "./a.csv" and "a.csv" count as one. An output
    // that does not exist yet sets error instead of throwing, and passes.
    std::error_code error;
    for (const std::string& written : {target, o.measurements.value_or(target)})
      if (std::filesystem::equivalent(table, written, error)) {
        err << "The " << (written == target ? "sample" : "measurements") << " would replace the "
            << (ofImages ? "image" : "table") << " \"" << table << "\": choose another output file\n";
        return Unusable;
      }
  }

  app::WindowState window;
  CliHost host;
  app::Workbench workbench(window, host);
  app::TableImport& tables = workbench.tableImport();
  bool ok = true;
  if (choices->tables.dataSet == 2) {
    // Data set 2 joins the sample that is there; a read that lost anything stops here.
    app::SampleFiles& files = workbench.sampleFiles();
    workbench.dispatch([&] { files.openFromCommandLine(target); });
    // Any message, even one that is not a failure, refuses the file: the save below would replace
    // it with only what was read.
    ok = !files.lastRead().failed() && !window.fileName.empty() && host.messages.empty();
    if (!ok)
      host.showMessage(app::MessageKind::Error, "With --data-set 2 the tables join the sample file \"" + target +
                                                    "\", which must hold data set 1");
  }
  if (ok) ok = importFiles(workbench, o.tables, *choices);
  app::ImageImport& imageImport = workbench.imageImport();
  if (ok) {
    // The path must be queued before the save, which takes it from the host in place of a dialog's
    // answer.
    host.saveChoices.push_back(target);
    workbench.dispatch([&] { workbench.sampleFiles().saveSample(); });
    // A cleared modified mark is the sign that the save worked. Messages from the import do not
    // fail it on their own; they are printed below even on success.
    ok = !window.modified;
  }
  // Written after the sample, so a failed import or save leaves the measurements file as it was.
  if (ok && o.measurements) {
    const std::string path = files::withDefaultExtension(*o.measurements, ".csv");
    if (auto failure = files::replaceFile(path, app::grainTableCsv(imageImport.images()))) {
      host.showMessage(app::MessageKind::Error, "The measurements were not written to \"" + path + "\": " + *failure);
      ok = false;
    }
  }
  for (const app::RecordedMessage& m : host.messages) err << m.text << '\n';
  if (!ok) return Unusable;
  out << "Wrote " << window.fileName << ": "
      << (ofImages ? imageImport.lastSummary() : app::summaryText(tables.lastImport(), window.sample.decimalSeparator))
      << '\n';
  return Completed;
}

}  // namespace cli

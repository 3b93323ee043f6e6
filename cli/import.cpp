#include "cli/import.hpp"

#include <algorithm>
#include <filesystem>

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

int importTables(const ImportOptions& o, std::ostream& out, std::ostream& err) {
  const size_t images = static_cast<size_t>(std::count_if(o.tables.begin(), o.tables.end(), files::isImageFile));
  if (images > 0 && images < o.tables.size()) {
    err << "Import images or results tables, not both at once: import one kind into data set 2 of the other's sample\n";
    return Unusable;
  }
  const bool ofImages = images > 0;
  if (o.measurements && !ofImages) {
    err << "--measurements writes the measures of an image's grains; a results table has them already\n";
    return Unusable;
  }
  const auto options = tableImportOptions(o.table, o.tables.size());
  if (!options.ok()) {
    err << options.status().message() << '\n';
    return Unusable;
  }
  const auto imageOptions = imageImportOptions(o.image, o.table, o.tables.size());
  if (ofImages && !imageOptions.ok()) {
    err << imageOptions.status().message() << '\n';
    return Unusable;
  }
  const auto parameters = sampleParameters(o.sample);
  if (!parameters.ok()) {
    err << parameters.status().message() << '\n';
    return Unusable;
  }
  app::TableImportOptions importOptions = *options;
  takeResolutionFloor(*parameters, importOptions);
  app::ImageImportOptions imageImportChoices = imageOptions.ok() ? *imageOptions : app::ImageImportOptions{};
  takeResolutionFloor(*parameters, imageImportChoices);
  const std::string target = files::withDefaultExtension(o.output, ".csd");
  for (const std::string& table : o.tables) {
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
  if (importOptions.dataSet == 2) {
    // Data set 2 joins the sample that is there; a read that lost anything stops here.
    app::SampleFiles& files = workbench.sampleFiles();
    workbench.dispatch([&] { files.openFromCommandLine(target); });
    ok = !files.lastRead().failed() && !window.fileName.empty() && host.messages.empty();
    if (!ok)
      host.showMessage(app::MessageKind::Error, "With --data-set 2 the tables join the sample file \"" + target +
                                                    "\", which must hold data set 1");
  }
  if (ok && o.table.settings) {
    ok = false;
    workbench.dispatch([&] { ok = tables.takeSettingsFrom(*o.table.settings); });
  }
  app::ImageImport& imageImport = workbench.imageImport();
  if (ok) {
    ok = false;
    if (ofImages)
      workbench.dispatch([&] { ok = imageImport.importImages(o.tables, imageImportChoices); });
    else
      workbench.dispatch([&] { ok = tables.importTables(o.tables, importOptions); });
  }
  if (ok) {
    app::applyParameters(*parameters, window.sample);
    app::showFabric(window);
    host.saveChoices.push_back(target);
    workbench.dispatch([&] { workbench.sampleFiles().saveSample(); });
    ok = !window.modified;
  }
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

#include "cli/import.hpp"

#include <filesystem>

#include "app/workbench.hpp"
#include "cli/cli_host.hpp"
#include "cli/command_line.hpp"
#include "files/paths.hpp"

namespace cli {

CLI::App* addImportCommand(CLI::App& app, ImportOptions& o) {
  CLI::App* command = app.add_subcommand(
      "import", "Write a sample file from results tables of image analysis (ImageJ/Fiji or CSV), one section each");
  command->add_option("TABLE", o.tables, "Results tables (.csv, .tsv, .txt): sections of one data set")->required();
  command->add_option("-o,--output", o.output, "The .csd file to write")->required();
  addTableOptions(*command, o.table, {.dataSet = true});
  addSampleOptions(*command, o.sample);
  return command;
}

int importTables(const ImportOptions& o, std::ostream& out, std::ostream& err) {
  const auto options = tableImportOptions(o.table, o.tables.size());
  if (!options.ok()) {
    err << options.status().message() << '\n';
    return Unusable;
  }
  const auto parameters = sampleParameters(o.sample);
  if (!parameters.ok()) {
    err << parameters.status().message() << '\n';
    return Unusable;
  }
  app::TableImportOptions importOptions = *options;
  takeResolutionFloor(*parameters, importOptions);
  const std::string target = files::withDefaultExtension(o.output, ".csd");
  for (const std::string& table : o.tables) {
    std::error_code error;
    if (std::filesystem::equivalent(table, target, error)) {
      err << "The sample would replace the table \"" << table << "\": choose another output file\n";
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
  if (ok) {
    ok = false;
    workbench.dispatch([&] { ok = tables.importTables(o.tables, importOptions); });
  }
  if (ok) {
    app::applyParameters(*parameters, window.sample);
    app::showFabric(window);
    host.saveChoices.push_back(target);
    workbench.dispatch([&] { workbench.sampleFiles().saveSample(); });
    ok = !window.modified;
  }
  for (const app::RecordedMessage& m : host.messages) err << m.text << '\n';
  if (!ok) return Unusable;
  out << "Wrote " << window.fileName << ": " << app::summaryText(tables.lastImport(), window.sample.decimalSeparator)
      << '\n';
  return Completed;
}

}  // namespace cli

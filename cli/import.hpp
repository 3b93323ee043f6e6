#pragma once
// "granostereo import TABLE... -o SAMPLE.csd": results tables of image analysis, or
// segmented images (label images and masks), into a sample file, each table or image a
// section of one data set.
#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "app/workbench.hpp"
#include "cli/image_options.hpp"
#include "cli/sample_options.hpp"
#include "cli/table_options.hpp"

namespace cli {

struct ImportOptions {
  std::vector<std::string> tables;  // or images
  std::string output;
  TableOptions table;
  ImageOptions image;
  std::optional<std::string> measurements;  // the images' grain table, written beside the sample
  SampleOptions sample;
};

CLI::App* addImportCommand(CLI::App& app, ImportOptions& options);

// What an import of these files takes from the options: tables or images (not both), the
// options of that kind with the resolution floor the sample parameters name, the settings'
// sample and the parameters. A usage error says which options do not fit.
struct ImportChoices {
  bool ofImages = false;
  app::TableImportOptions tables;
  app::ImageImportOptions images;
  std::optional<std::string> settings;
  app::SampleParameters parameters;
};
core::Checked<ImportChoices> importChoices(const std::vector<std::string>& files, const TableOptions& table,
                                           const ImageOptions& image, const SampleOptions& sample);

// The settings' sample, then the files into the data set the choices name, then the
// parameters, as "Import table…" and "Import image…" do on the window's sample. False when a
// step failed: the host has seen why.
bool importFiles(app::Workbench& workbench, const std::vector<std::string>& files, const ImportChoices& choices);

// Reads every table (or image) and writes the sample; the output file is written only when
// all went well, and otherwise left as it was. The boxes shown go to err. Returns the exit
// code.
int importTables(const ImportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli

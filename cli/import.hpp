#pragma once
// "granostereo import TABLE... -o SAMPLE.csd": results tables of image analysis, or
// segmented images (label images and masks), into a sample file, each table or image a
// section of one data set.
#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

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

// Reads every table (or image) and writes the sample; the output file is written only when
// all went well, and otherwise left as it was. The boxes shown go to err. Returns the exit
// code.
int importTables(const ImportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli

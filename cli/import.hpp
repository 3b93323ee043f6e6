#pragma once
// "granostereo import TABLE... -o SAMPLE.csd": results tables of image analysis into a
// sample file, the tables as sections of one data set.
#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "cli/sample_options.hpp"
#include "cli/table_options.hpp"

namespace cli {

struct ImportOptions {
  std::vector<std::string> tables;
  std::string output;
  TableOptions table;
  SampleOptions sample;
};

CLI::App* addImportCommand(CLI::App& app, ImportOptions& options);

// Reads every table and writes the sample; the output file is written only when all went
// well, and otherwise left as it was. The boxes shown go to err. Returns the exit code.
int importTables(const ImportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli

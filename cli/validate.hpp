#pragma once
// "validate": both corrections against synthetic rocks of known crystal size distribution,
// shape by shape, as a table of their deviations from the truth.
#include <ostream>

#include <CLI/CLI.hpp>

#include "app/validation_run.hpp"

namespace cli {

struct ValidateOptions {
  app::ValidationOptions run;
  std::string method = "both";  // standard, full-kernel or both
  std::string scale = "log10";  // or linear
};

CLI::App* addValidateCommand(CLI::App& app, ValidateOptions& options);
int validate(const ValidateOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli

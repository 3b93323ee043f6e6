#pragma once
// "validate": both corrections against synthetic rocks of known crystal size distribution,
// shape by shape, as a table of their deviations from the truth; or the shape estimate
// against their known crystal shapes.
#include <ostream>

#include <CLI/CLI.hpp>

#include "app/shape_validation.hpp"
#include "app/validation_run.hpp"

namespace cli {

struct ValidateOptions {
  app::ValidationOptions run;
  std::string method = "both";  // standard, full-kernel or both
  std::string scale = "log10";  // or linear
  bool estimateShape = false;   // check the shape estimate instead of the corrections
  bool outlinesGiven = false;
};

CLI::App* addValidateCommand(CLI::App& app, ValidateOptions& options);
int validate(const ValidateOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli

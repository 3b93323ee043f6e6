#pragma once
// "shape": the crystal shape estimated from the outlines of a sample or results table, with
// its uncertainty, as text or JSON. It needs no crystal shape and no measured area.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/sample_options.hpp"
#include "cli/table_options.hpp"

namespace cli {

struct ShapeOptions {
  std::string file;
  bool json = false;
  double minimumSize = 0;  // only outlines whose equivalent circle diameter reaches it
  std::optional<uint32_t> seed;
  SampleOptions sample;
  TableOptions table;  // for a results table
};

CLI::App* addShapeCommand(CLI::App& app, ShapeOptions& options);
int estimateShape(const ShapeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli

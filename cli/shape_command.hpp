#pragma once
// "shape": the crystal shape estimated from a sample's outlines, with its uncertainty, as
// text or JSON.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

namespace cli {

struct ShapeOptions {
  std::string file;
  bool json = false;
  double minimumSize = 0;  // only outlines whose Length is above it
  std::optional<uint32_t> seed;
};

CLI::App* addShapeCommand(CLI::App& app, ShapeOptions& options);
int estimateShape(const ShapeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli

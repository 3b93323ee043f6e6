#pragma once
// "synthesize": a sample file of a synthetic rock whose crystal size distribution is known,
// for trying the program and checking a correction against the truth; with --image, its
// sections drawn as a segmented image too, and the sample holds the sections drawn.
#include <cstdint>
#include <ostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace cli {

struct SynthesizeOptions {
  std::string out;
  std::string shape = "1:1:1";
  bool ellipsoid = false;
  bool foliated = false;
  int outlines = 500;
  double characteristicLength = 1;
  double volumePercent = 10;
  uint32_t seed = 1;
  std::optional<uint32_t> noteResultsSeed;  // calculate with each method and note the results
  std::string image;     // the sections drawn as a label image (or mask) into this TIFF file
  double pixelSize = 0;  // micrometres per pixel of the image; 0: a fortieth of C
  bool mask = false;     // a mask of three classes instead of labels
};

CLI::App* addSynthesizeCommand(CLI::App& app, SynthesizeOptions& options);
int synthesize(const SynthesizeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli

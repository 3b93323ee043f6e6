#pragma once
// Samples and folders shared by the tests of the sample files and of the workflows.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "files/sample_document.hpp"

namespace fixtures {

inline std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder of its own for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("granostereo-test-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The sample that tests/files/data/raw_sample.csd holds (saved as A&B.csd).
inline files::SampleDocument rawSample() {
  files::SampleDocument c;
  c.dimensions.set(1, 1, "1.0");
  c.dimensions.set(2, 1, "2");
  c.dimensions.set(3, 1, "3.5");
  c.fabric = core::FabricType::Foliated;
  c.fabricQuality = 7;
  c.sectionOrientation = core::SectionOrientation::Normal;
  c.roundness = 4;
  c.correctToPhaseAbundance = true;
  c.phaseAbundance = "12.5";
  c.vesiclePercent = "5";
  c.measuredArea1 = "100";
  c.outlines1.setRow(1, {"2.5", "1.2", "", "0", "10", "20", "x<y"}, 1);
  c.outlines1.setRow(2, {"1.8", "0", "1.1"}, 1);
  c.measuredArea2 = "50";
  c.outlines2.set(1, 1, "3");
  c.notes = {"first", "R&amp;D"};
  return c;
}

// The sample that tests/files/data/freq_sample.csd holds (saved as freq.csd).
inline files::SampleDocument frequencySample() {
  files::SampleDocument c;
  c.dimensions.setRow(1, {"Short", "1"});
  c.dimensions.set(2, 1, "1.5");
  c.dimensions.set(3, 1, "2");
  c.measurement = core::MeasurementType::BoxWidth;
  c.scale = core::SizeScaleKind::Custom;
  c.customLimits.set(1, 0, "10");
  c.customLimits.set(2, 0, "5");
  c.customLimits.set(3, 0, "2.5");
  c.frequencyArea = "20";
  c.frequencyData.setRow(1, {"10", "3"});
  c.frequencyData.setRow(2, {"5", ""});
  return c;
}

// A data set of n outlines with every column filled.
inline void fillOutlines(core::TextGrid& grid, int n) {
  files::growOutlineGrid(grid, n);
  for (int r = 1; r <= n; ++r)
    grid.setRow(r, {std::to_string(1 + r % 97) + ".25", std::to_string(1 + r % 13) + ".5", "3.75", std::to_string(r % 180),
                    std::to_string(r) + ".5", std::to_string(2 * r) + ".25", "n" + std::to_string(r)},
                1);
}

}  // namespace fixtures

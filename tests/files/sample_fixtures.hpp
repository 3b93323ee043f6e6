#pragma once
// Samples and folders shared by the tests of the sample files and of the workflows.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/sample_controls.hpp"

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

// The controls that tests/files/data/raw_sample.csd holds (saved as A&B.csd).
inline core::SampleControls rawSample() {
  core::SampleControls c;
  c.Model_Dim.set(1, 1, "1.0");
  c.Model_Dim.set(2, 1, "2");
  c.Model_Dim.set(3, 1, "3.5");
  c.FabricRadio = 2;
  c.QualityFabric = 7;
  c.OrientationRadio = 1;
  c.roundness = 4;
  c.vpa_correct = true;
  c.vpa_box = "12.5";
  c.vesicle_percent = "5";
  c.AreaMM = "100";
  c.lengths.setRow(1, {"2.5", "1.2", "", "0", "10", "20", "x<y"}, 1);
  c.lengths.setRow(2, {"1.8", "0", "1.1"}, 1);
  c.areamm2 = "50";
  c.lengths2.set(1, 1, "3");
  c.notes = {"first", "R&amp;D"};
  return c;
}

// The controls that tests/files/data/freq_sample.csd holds (saved as freq.csd).
inline core::SampleControls frequencySample() {
  core::SampleControls c;
  c.Model_Dim.setRow(1, {"Short", "1"});
  c.Model_Dim.set(2, 1, "1.5");
  c.Model_Dim.set(3, 1, "2");
  c.Measurement = 1;
  c.scale_choice = 3;
  c.custom.set(1, 0, "10");
  c.custom.set(2, 0, "5");
  c.custom.set(3, 0, "2.5");
  c.area_freq = "20";
  c.freq_data.setRow(1, {"10", "3"});
  c.freq_data.setRow(2, {"5", ""});
  return c;
}

// A data set of n outlines with every column filled.
inline void fillOutlines(core::TextGrid& grid, int n) {
  for (int r = 1; r <= n; ++r)
    grid.setRow(r, {std::to_string(1 + r % 97) + ".25", std::to_string(1 + r % 13) + ".5", "3.75", std::to_string(r % 180),
                    std::to_string(r) + ".5", std::to_string(2 * r) + ".25", "n" + std::to_string(r)},
                1);
}

}  // namespace fixtures

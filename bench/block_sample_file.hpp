#pragma once
// A sample file of blocks 1:2:3 with about the given number of outlines (positions, one data
// set, box lengths), written into the temporary folder under a name of this process's own so
// that benchmarks running side by side never share one, and removed when the process ends.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/synthetic_sample.hpp"
#include "core/random_source.hpp"
#include "core/synthetic_rock.hpp"
#include "files/sample_writer.hpp"

namespace bench {

class BlockSampleFile {
 public:
  BlockSampleFile(const std::string& name, double outlines, std::uint32_t seed)
      : path_(
            (std::filesystem::temp_directory_path() / ("granostereo-" + name + "-" + std::to_string(getpid()) + ".csd"))
                .string()) {
    core::SyntheticRockSpec recipe;
    recipe.I = 2;
    recipe.L = 3;
    recipe.minimumSize = 0.05;
    recipe.numberPerVolume = 0.005;
    recipe.side = core::sideForOutlines(recipe, outlines);
    core::RandomSource random(seed);
    files::SampleDocument sample;
    app::writeSyntheticSample(recipe, core::generateSyntheticRock(recipe, random), core::MeasurementType::BoxLength,
                              sample);
    if (!files::writeSampleFile(sample, path_, "1.61").ok()) std::abort();
  }
  ~BlockSampleFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  BlockSampleFile(const BlockSampleFile&) = delete;
  BlockSampleFile& operator=(const BlockSampleFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace bench

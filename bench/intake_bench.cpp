// Intake of two data sets of 20001 outlines each (reading the texts, generating the
// scale, counting): must stay under 20 ms on one core.
#include <benchmark/benchmark.h>

#include <random>

#include "core/intake.hpp"
#include "core/number_text.hpp"
#include "files/sample_document.hpp"

namespace {

void fill(core::TextGrid& grid, uint32_t seed) {
  std::mt19937 random(seed);
  std::exponential_distribution<double> size(2.0);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int r = 1; r <= core::MaxOutlines; ++r) {
    double length = 0.01 + size(random);
    grid.setRow(r, {core::formatFixed(length, 4), core::formatFixed(length * (0.2 + 0.8 * unit(random)), 4),
                    core::formatFixed(length * length * 0.6, 4), core::formatFixed(180 * unit(random), 1),
                    core::formatFixed(100 * unit(random), 4), core::formatFixed(100 * unit(random), 4)},
                1);
  }
}

void BM_IntakeTwoFullDataSets(benchmark::State& state) {
  files::SampleDocument controls;
  fill(controls.outlines1, 1);
  fill(controls.outlines2, 2);
  core::DataSet ds1, ds2;
  ds1.effectiveArea = ds2.effectiveArea = 10000;
  ds2.present = true;
  core::SizeScale scale;
  core::IntervalTable table;
  for (auto _ : state) {
    ds1.clearOutlines();
    ds2.clearOutlines();
    table.clear();
    core::readDataSet(controls.outlines1, files::LengthColumn, '.', ds1);
    core::readDataSet(controls.outlines2, files::LengthColumn, '.', ds2);
    double largest = 1e-12, smallest = 1e12;
    core::sizeRange(ds1, files::LengthColumn, largest, smallest);
    core::sizeRange(ds2, files::LengthColumn, largest, smallest);
    core::generateLimits(scale, largest, smallest, table);
    core::countIntersections(ds1, 0, files::LengthColumn, table);
    core::countIntersections(ds2, 1, files::LengthColumn, table);
    core::numbersPerArea(ds1, ds2, table);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_IntakeTwoFullDataSets)->Unit(benchmark::kMillisecond);

}  // namespace

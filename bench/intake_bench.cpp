// Intake of two data sets of 20001 outlines each (reading the texts, generating the
// scale, counting): must stay under 20 ms on one core.
#include <benchmark/benchmark.h>

#include <random>

#include "app/outline_reading.hpp"
#include "core/intake.hpp"
#include "core/number_text.hpp"
#include "files/sample_document.hpp"

namespace {

// Fills each shown row with texts derived from one random length: a length of 0.5 gets a second
// value between 0.1 and 0.5 and a third of 0.15. A given seed repeats the same grid, so runs can
// be compared.
void fill(core::TextGrid& grid, uint32_t seed) {
  std::mt19937 random(seed);
  std::exponential_distribution<double> size(2.0);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int r = 1; r <= files::ShownOutlineRows; ++r) {
    // The added 0.01 keeps the length above zero even after rounding to four decimals.
    double length = 0.01 + size(random);
    grid.setRow(r, {core::formatFixed(length, 4), core::formatFixed(length * (0.2 + 0.8 * unit(random)), 4),
                    core::formatFixed(length * length * 0.6, 4), core::formatFixed(180 * unit(random), 1),
                    core::formatFixed(100 * unit(random), 4), core::formatFixed(100 * unit(random), 4)},
                1);
  }
}

void BM_IntakeTwoFullDataSets(benchmark::State& state) {
  files::SampleDocument sample;
  fill(sample.outlines1, 1);
  fill(sample.outlines2, 2);
  core::DataSet ds1, ds2;
  ds1.effectiveArea = ds2.effectiveArea = 10000;
  ds2.present = true;
  core::SizeScale scale;
  core::IntervalTable table;
  for (auto _ : state) {
    // The sets and the table are reused, so each round empties them before reading.
    ds1.clearOutlines();
    ds2.clearOutlines();
    table.clear();
    app::readDataSet(sample.outlines1, files::LengthColumn, '.', ds1);
    app::readDataSet(sample.outlines2, files::LengthColumn, '.', ds2);
    // The start values are crossed so that the first size read can replace both; the two sets
    // widen the same pair, so one scale spans them.
    double largest = 1e-12, smallest = 1e12;
    const auto length = core::MeasurementType::BoxLength;
    core::widenSizeRange(ds1, length, largest, smallest);
    core::widenSizeRange(ds2, length, largest, smallest);
    benchmark::DoNotOptimize(core::generateLimits(scale, largest, smallest, table));
    // Counting needs the limits just generated, and the numbers per area need the counts of both
    // sets.
    core::countIntersections(ds1, 0, length, table);
    core::countIntersections(ds2, 1, length, table);
    core::computeNumbersPerArea(ds1, ds2, table);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_IntakeTwoFullDataSets)->Unit(benchmark::kMillisecond);

}  // namespace

// Import of an ImageJ results table of 20001 rows, a full data set: its row numbers, 18
// columns of Analyze Particles with Fit ellipse, Feret's diameter and Centroid, in
// pixels. "Import table" into the window (file read, table read, conversion, the outlines
// written into the grid) must take under 50 ms; the reading alone is shown beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/scripted_host.hpp"
#include "app/workbench.hpp"

namespace {

std::string fullTable() {
  std::string text =
      " ,Area,Mean,X,Y,Perim.,Major,Minor,Angle,Circ.,Feret,FeretX,FeretY,FeretAngle,MinFeret,AR,Round,Solidity\n";
  char line[400];
  for (int r = 1; r <= 20001; ++r) {
    const double a = 2 + r % 97 * 0.75, b = a * (0.3 + r % 7 * 0.1), x = r % 2000 + 0.5, y = r / 13 % 1500 + 0.25;
    std::snprintf(line, sizeof line,
                  "%d,%.3f,255,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,0.841,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,0.985\n", r,
                  3.14159 * a * b, x, y, 3.2 * (a + b), 2 * a, 2 * b, r % 1800 * 0.1, 2 * a + 0.4, x - a, y,
                  r % 1800 * 0.1, 2 * b - 0.2, a / b, b / a);
    text += line;
  }
  return text;
}

struct TableFile {
  std::string path = (std::filesystem::temp_directory_path() / "granostereo-bench-Results.csv").string();
  TableFile() { std::ofstream(path, std::ios::binary) << fullTable(); }
  ~TableFile() { std::filesystem::remove(path); }
};

app::TableImportOptions inPixels() {
  app::TableImportOptions options;
  options.unit = app::TableUnit::Pixel;
  options.pixelSize = 1.2406;
  options.areaSource = app::MeasuredAreaSource::ImageSize;
  options.imageWidth = 2048;
  options.imageHeight = 1536;
  return options;
}

void BM_ImportTableIntoTheWindow(benchmark::State& state) {
  TableFile file;
  app::WindowState window;
  app::ScriptedHost host;
  app::Workbench bench{window, host};
  for (auto _ : state) bench.tableImport().importTables({file.path}, inPixels());
  if (!host.messages.empty()) state.SkipWithError(host.messages.front().text.c_str());
  if (bench.tableImport().lastImport().outlines != files::ShownOutlineRows)
    state.SkipWithError("not every row imported");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file.path));
}
BENCHMARK(BM_ImportTableIntoTheWindow)->Unit(benchmark::kMillisecond);

void BM_ReadTable(benchmark::State& state) {
  const std::string text = fullTable();
  files::ResultTable table;
  for (auto _ : state) {
    if (!files::readResultTable(text, "Results.csv", table).ok()) state.SkipWithError("not read");
    benchmark::DoNotOptimize(table.starts.data());
  }
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Declares the sample parameters as command-line options and turns what was typed into
 * app::SampleParameters. Parsing fills a SampleOptions, where an option not given stays empty;
 * sampleParameters then reads the textual ones, which can still fail, and copies the rest.
 * Emptiness is kept through both steps, so that a value typed as 0 differs from no value. The
 * SampleOptions object is bound by reference and must outlive the parsing.
 */
#include "cli/sample_options.hpp"

#include <map>

#include "app/parameters/parameter_words.hpp"

namespace cli {

namespace {

// The words of an option and the values they stand for, in the order of the values.
template <typename Value, size_t N>
std::map<std::string, Value> wordsOf(const std::array<const char*, N>& words) {
  // The position of a word is cast to the enum, so the word arrays must follow the enumerators,
  // counted from 0 without gaps: the word at index 1 becomes static_cast<Value>(1). Reordering
  // either side alone would silently change what a word means.
  std::map<std::string, Value> map;
  for (size_t i = 0; i < N; ++i) map.emplace(words[i], static_cast<Value>(i));
  return map;
}

// Adds an option that takes one of the given words and stores its enum value. The target is
// captured by reference, since it is filled later, during parsing; the map is captured by copy,
// since callers pass a temporary. The membership check runs before the function, so at() finds the
// word. The comparison respects letter case.
template <typename Value>
void addWordOption(CLI::App& command, const char* name, std::optional<Value>& target,
                   const std::map<std::string, Value>& words, const std::string& what) {
  std::vector<std::string> names;
  for (const auto& [word, value] : words) names.push_back(word);
  command
      .add_option_function<std::string>(
          name, [&target, words](const std::string& word) { target = words.at(word); }, what)
      ->check(CLI::IsMember(names))
      ->group("Sample parameters");
}

}  // namespace

void addSampleOptions(CLI::App& command, SampleOptions& o, SampleOptionSet set) {
  const std::string group = "Sample parameters";
  // A shape estimate looks for the shape and roundness itself, so a command that takes the
  // Sections set does not offer them.
  if (set == SampleOptionSet::All) {
    command
        .add_option("--shape", o.shape,
                    "Crystal dimensions short:intermediate:long, as 1:1.5:3 (a new sample has none)")
        ->group(group)
        ->type_name("S:I:L");
    command.add_option("--roundness", o.roundness, "Crystal roundness, 0 block to 10 ellipsoid (default 0)")
        ->check(CLI::Range(0, 10))
        ->group(group);
  }
  addWordOption(command, "--fabric", o.fabric, wordsOf<core::FabricType>(app::FabricWords),
                "Fabric of the rock: massive, lineated or foliated (default massive)");
  command
      .add_option("--fabric-quality", o.fabricQuality,
                  "Strength of a lineation or foliation, 0 weak to 10 strong (default 10)")
      ->check(CLI::Range(0, 10))
      ->group(group);
  addWordOption(command, "--section", o.sectionOrientation, wordsOf<core::SectionOrientation>(app::SectionWords),
                "Section to a lineation or foliation: parallel or normal (default parallel)");
  addWordOption(command, "--measurement", o.measurement, wordsOf<core::MeasurementType>(app::MeasurementWords),
                "What an outline's size is: box-length, box-width, ellipse-major, ellipse-minor, max-length or "
                "equivalent-diameter (from the areas) "
                "(default: as the table's columns say, else box-length)");
  // What follows concerns sizes and corrections, which a shape estimate does not take. For the
  // Sections set these fields stay empty, and sampleParameters passes over them.
  if (set == SampleOptionSet::Sections) return;
  command
      .add_option("--scale", o.scale,
                  "Size scale: log10[:bins per decade], log2[:0.5|1|2 phi], linear:WIDTH or custom:L1,L2,... "
                  "(default log10:5)")
      ->group(group)
      ->type_name("SCALE");
  command.add_option("--vesicles", o.vesicles, "Vesicle percent of the measured area (default 0)")
      ->group(group)
      ->type_name("PERCENT");
  command
      .add_option("--phase-abundance", o.phaseAbundance,
                  "Correct to this volume percent of the phase; 0 corrects to none (default 0)")
      ->group(group)
      ->type_name("PERCENT");
  command
      .add_option("--resolution-floor", o.resolutionFloor,
                  "Size below which sections are too few pixels across to be measured, where the automatic "
                  "selection starts: in the sample's unit, in pixels of equivalent circle diameter for tables in "
                  "pixels (default 6px), or none")
      ->group(group)
      ->type_name("SIZE|Npx|none");
  addWordOption(command, "--method", o.method,
                std::map<std::string, core::CorrectionKind>{{"standard", core::CorrectionKind::Standard},
                                                            {"full-kernel", core::CorrectionKind::FullKernel}},
                "Correction method: standard or full-kernel (default standard)");
}

// Reads the textual options in a fixed order and returns the first failure, so one message is
// given even when several options are wrong. Parameters without an option keep the state of a new
// SampleParameters.
core::Checked<app::SampleParameters> sampleParameters(const SampleOptions& o) {
  app::SampleParameters p;
  if (o.shape) {
    auto shape = app::readShape(*o.shape);
    if (!shape.ok()) return shape.status();
    p.shape = *shape;
  }
  if (o.scale) {
    auto scale = app::readScale(*o.scale);
    if (!scale.ok()) return scale.status();
    p.scale = *scale;
  }
  if (o.vesicles) {
    // The option's name goes along because readPercent serves two options and its message has to
    // say which one was wrong.
    auto percent = app::readPercent(*o.vesicles, "--vesicles");
    if (!percent.ok()) return percent.status();
    p.vesiclePercent = *percent;
  }
  if (o.phaseAbundance) {
    auto percent = app::readPercent(*o.phaseAbundance, "--phase-abundance");
    if (!percent.ok()) return percent.status();
    p.phaseAbundance = *percent;
  }
  // The reader gets the whole of p, since the floor has two possible fields: one in pixels and one
  // in the sample's unit. takeResolutionFloor later tells them apart.
  if (o.resolutionFloor)
    if (auto status = app::readResolutionFloor(*o.resolutionFloor, p); !status.ok()) return status;
  // These were checked during parsing, so they are copied as optionals, empty ones included.
  p.roundness = o.roundness;
  p.fabricQuality = o.fabricQuality;
  p.fabric = o.fabric;
  p.sectionOrientation = o.sectionOrientation;
  p.measurement = o.measurement;
  p.method = o.method;
  return p;
}

}  // namespace cli

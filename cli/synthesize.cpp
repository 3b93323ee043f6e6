#include "cli/synthesize.hpp"

#include <sstream>

#include "app/synthetic_results_notes.hpp"
#include "app/synthetic_sample.hpp"
#include "cli/command_line.hpp"
#include "files/sample_writer.hpp"
#include "granostereo/version.hpp"

namespace cli {

namespace {

// "S:I:L" as three positive numbers.
bool readShape(const std::string& text, core::SyntheticRockSpec& recipe) {
  std::istringstream in(text);
  char colon1 = 0, colon2 = 0;
  in >> recipe.S >> colon1 >> recipe.I >> colon2 >> recipe.L;
  return in && in.eof() && colon1 == ':' && colon2 == ':' && recipe.S > 0 && recipe.I > 0 && recipe.L > 0;
}

}  // namespace

CLI::App* addSynthesizeCommand(CLI::App& app, SynthesizeOptions& o) {
  CLI::App* command = app.add_subcommand(
      "synthesize", "Write a sample file of a synthetic rock with an exponential crystal size distribution");
  command->add_option("OUT", o.out, "The .csd file to write")->required();
  command->add_option("--shape", o.shape, "Crystal dimensions S:I:L (default 1:1:1)");
  command->add_flag("--ellipsoid", o.ellipsoid, "Ellipsoids instead of blocks");
  command->add_flag("--foliated", o.foliated, "Crystals lie with their short axis normal to the section");
  command->add_option("--outlines", o.outlines, "About how many outlines the section holds")
      ->check(CLI::Range(10, 1000000));
  command->add_option("--characteristic-length", o.characteristicLength, "C of the CSD, in the length unit")
      ->check(CLI::PositiveNumber);
  command->add_option("--volume-percent", o.volumePercent, "Crystal volume of the rock, in percent")
      ->check(CLI::Range(0.01, 60.0));
  command->add_option("--seed", o.seed, "Seed of the random numbers");
  command->add_option("--note-results", o.noteResultsSeed,
                      "Calculate the sample with each correction method, the random numbers from this seed, and "
                      "add to its notes what they give beside the truth");
  return command;
}

int synthesize(const SynthesizeOptions& o, std::ostream& out, std::ostream& err) {
  core::SyntheticRockSpec recipe;
  if (!readShape(o.shape, recipe)) {
    err << "The shape must be three positive numbers S:I:L, not '" << o.shape << "'\n";
    return Unusable;
  }
  recipe.form = o.ellipsoid ? core::CrystalForm::Ellipsoid : core::CrystalForm::Block;
  recipe.fabric.foliation = o.foliated;
  recipe.characteristicLength = o.characteristicLength;
  recipe.minimumSize = 0.05 * o.characteristicLength;
  // N_V from the wanted volume: a crystal of size L has the volume k L^3, and the mean of
  // L^3 under the exponential law from the cut-off is given by the truth functions.
  recipe.numberPerVolume = 1;
  recipe.numberPerVolume = o.volumePercent / 100 / core::trueVolumeFraction(recipe);
  recipe.side = core::sideForOutlines(recipe, o.outlines);
  core::RandomSource random(o.seed);
  core::SyntheticRock rock = core::generateSyntheticRock(recipe, random);
  core::shrinkFrameToHold(rock, app::largestSyntheticSample(o.outlines));
  files::SampleDocument sample;
  app::writeSyntheticSample(recipe, rock, core::MeasurementType::BoxLength, sample);
  if (o.noteResultsSeed) {
    for (std::string& note : app::calculatedNotes(sample, recipe, *o.noteResultsSeed))
      sample.notes.push_back(std::move(note));
  }
  if (core::Status written = files::writeSampleFile(sample, o.out, granostereo::ProgramVersion); !written.ok()) {
    err << written.message() << '\n';
    return Unusable;
  }
  out << "Wrote " << o.out << ": " << core::describeSyntheticRock(recipe) << '\n';
  return Completed;
}

}  // namespace cli

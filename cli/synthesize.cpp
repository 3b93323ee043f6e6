/*
 * Generates a synthetic rock from a recipe and writes it as a sample file, on request with a TIFF
 * of its sections. The recipe is completed step by step, each value resting on those before it:
 * shape and form, cut-off size, number per volume, then the side of the frame. With an image,
 * drawing comes before the sample is written, because it replaces the rock's sections and frame
 * with those drawn. Lengths are in mm here, while pixel sizes are typed and reported in
 * micrometres.
 */
#include "cli/synthesize.hpp"

#include <sstream>
#include <stdexcept>

#include "app/synthetic_results_notes.hpp"
#include "app/synthetic_sample.hpp"
#include "core/grains/section_picture.hpp"
#include "files/atomic_file.hpp"
#include "files/images/tiff_writer.hpp"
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
  // Reaching the end while reading the last number shows that nothing follows it: 1:2:3 passes,
  // while 1:2:3x and 1:2:3 with a trailing space stop early and fail. 1:2 fails in the stream
  // itself.
  return in && in.eof() && colon1 == ':' && colon2 == ':' && recipe.S > 0 && recipe.I > 0 && recipe.L > 0;
}

// Draws the rock's sections into the image file and keeps in the rock the sections drawn,
// over the frame they were drawn on.
int drawImage(core::SyntheticRock& rock, double pixelSize, const SynthesizeOptions& o, std::ostream& out,
              std::ostream& err) {
  core::SectionPicture picture;
  try {
    // A pixel size that does not suit the rock is reported by an exception, which becomes a
    // message and an exit code here.
    picture = core::drawSections(rock, pixelSize);
  } catch (const std::invalid_argument& e) {
    err << e.what() << '\n';
    return Unusable;
  }
  files::TiffWriteOptions tiff;
  // pixelSize is in mm in this function, and the TIFF takes micrometres: 0.025 becomes 25.
  tiff.pixelSize = pixelSize * 1000;
  // A mask holds no value above 255, so 8 bits do. Labels need one value for each section: 65535
  // sections still fit 16 bits beside a background of 0, and from 65536 on 32 bits are used.
  tiff.bits = o.mask ? 8 : picture.sections.size() < 65536 ? 16 : 32;
  auto bytes = files::encodeTiff(o.mask ? core::threeClassMask(picture.labels, 255, 128) : picture.labels, tiff);
  if (!bytes.ok()) {
    err << bytes.status().message() << '\n';
    return Unusable;
  }
  if (auto failure = files::replaceFile(o.image, *bytes)) {
    err << "The image was not written to \"" << o.image << "\": " << *failure << '\n';
    return Unusable;
  }
  // picture.sections holds indices into rock.sections, so the chosen ones are copied to a new list
  // before the old one is replaced. This comes after the image is saved, so a failure leaves the
  // rock as it was.
  std::vector<core::SyntheticSection> drawn;
  drawn.reserve(picture.sections.size());
  for (size_t k : picture.sections) drawn.push_back(rock.sections[k]);
  rock.sections = std::move(drawn);
  // The frame side is counted in pixels and becomes mm again; the area has to follow it, or
  // densities taken from the sample would refer to the old frame.
  rock.side = picture.frameSide * pixelSize;
  rock.measuredArea = rock.side * rock.side;
  out << "Wrote " << o.image << ": " << picture.labels.width << " x " << picture.labels.height << " px of "
      << pixelSize * 1000 << " \u00B5m, " << (o.mask ? "a mask of three classes" : "a label image") << ", cut from the "
      << picture.frameSide << " px frame of the " << picture.sections.size() << " sections drawn\n";
  return Completed;
}

}  // namespace

// The options are bound to o by reference, so it must live until parsing is done. The ranges are
// checked there, and synthesize itself checks the shape alone.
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
  command->add_option(
      "--image", o.image,
      "Also draw the sections as a label image into this TIFF file; the sample holds the sections drawn");
  // A typed 0 is refused, so a pixelSize of 0 means that the option was not given.
  command->add_option("--pixel-size", o.pixelSize, "Micrometres per pixel of the image (default C / 40)")
      ->check(CLI::PositiveNumber);
  command->add_flag("--mask", o.mask, "Draw a mask of three classes: grains 255, their boundaries 128, background 0");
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
  // Crystals below a twentieth of the characteristic length are left out: for C = 1 the cut-off is
  // 0.05. It must be set before the volume fraction is calculated, which depends on it.
  recipe.minimumSize = 0.05 * o.characteristicLength;
  // N_V from the wanted volume: a crystal of size L has the volume k L^3, and the mean of
  // L^3 under the exponential law from the cut-off is given by the truth functions.
  recipe.numberPerVolume = 1;
  // The volume fraction is proportional to the number per volume, so its value for 1 gives the
  // factor. If a density of 1 filled a fraction of 4, 10 percent would need 0.1 / 4 = 0.025.
  recipe.numberPerVolume = o.volumePercent / 100 / core::trueVolumeFraction(recipe);
  // The number of outlines depends on the density, so the side can be found just after it is
  // known.
  recipe.side = core::sideForOutlines(recipe, o.outlines);
  core::RandomSource random(o.seed);
  core::SyntheticRock rock = core::generateSyntheticRock(recipe, random);
  // Keeps the rock within what a sample file for this number of outlines is allowed to hold,
  // before anything is drawn or written from it.
  core::shrinkFrameToHold(rock, app::largestSyntheticSample(o.outlines));
  if (!o.image.empty()) {
    // The lengths are in mm, the pixel size in micrometres.
    const double pixelSize = o.pixelSize > 0 ? o.pixelSize : o.characteristicLength * 1000 / 40;
    // A failed image ends the command before the sample is written, so no sample is left that
    // claims sections of a missing picture.
    if (int code = drawImage(rock, pixelSize / 1000, o, out, err); code != Completed) return code;
  }
  files::SampleDocument sample;
  app::writeSyntheticSample(recipe, rock, core::MeasurementType::BoxLength, sample);
  // The notes come from calculating the finished sample, so they follow writeSyntheticSample and
  // precede the file. Their seed is separate from the rock's: the same rock can be calculated with
  // other random numbers.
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

#pragma once
// A segmented image read and its grains measured: a label image (each grain its own whole
// number, as Cellpose, StarDist, ilastik, MorphoLibJ and QuPath write them) or a mask (the
// grains one value, with or without a boundary value between them; a colour image by its
// colours). Without a choice, an image of two values is a mask of its value that is not 0,
// one of more values a label image.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/grains/grain_measures.hpp"
#include "core/status.hpp"
#include "files/images/image_reader.hpp"

namespace app {

enum class ImageKind { Guess, Labels, Mask };

struct GrainReading {
  ImageKind kind = ImageKind::Guess;
  std::optional<uint32_t> grainValue;                           // of a mask
  std::optional<uint32_t> boundaryValue;                        // of a mask: pixels between grains, shared out to them
  std::optional<files::RgbColour> grainColour, boundaryColour;  // of a colour image
  std::optional<int> page;                                      // of a multi-page TIFF
  // An image the guess takes for a mask of classes is read as a label image with that doubt,
  // rather than refused, so that a dialog can show it and ask for the grain value.
  bool classesAsLabels = false;
};

struct ImageGrains {
  std::string path;
  std::string name;        // the file's name, for notes and messages
  core::LabelGrid labels;  // each grain's label at its pixels, 0 elsewhere
  core::MeasuredGrains grains;
  bool labelImage = true;   // the file's own labels; else a mask's grains numbered here
  uint32_t grainValue = 0;  // of a mask
  std::optional<uint32_t> boundaryValue;
  bool colour = false;
  std::string format;
  int bitsPerSample = 0;
  std::optional<files::FilePixelSize> filePixelSize;  // micrometres, as the file gives it
  std::vector<std::string> notes;                     // the reader's, and labels in several pieces
  std::string readingDoubt;  // why the image, guessed a label image, looks like a mask of classes
};

// The image's grains; refused, with the reason, for an image that cannot be read, one of
// only background, a grain value that no pixel has, or a choice the image does not fit.
core::Checked<ImageGrains> readImageGrains(const std::string& path, const GrainReading& reading);

// The same from an image already read; name is how messages call it.
core::Checked<ImageGrains> grainsOfImage(files::ImageFile image, const std::string& name, const GrainReading& reading);

// How the notes name the image: "label image, 16-bit TIFF, 2000 x 1500 px" or "mask of value
// 255, boundary 128, 8-bit PNG, 2000 x 1500 px".
std::string imageDescription(const ImageGrains& image);

}  // namespace app

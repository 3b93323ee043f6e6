#pragma once
// The window's job of importing segmented images: each image read and its grains measured,
// the grains its edge rule, minimum size and the user's clicks choose counted, and those of
// all the images put into one data set, each image a section of the sample with its own
// pixel size and measured area. The window's "Import image..." and the command line's
// "import IMAGE" and "calc IMAGE" share it.
#include <string>
#include <vector>

#include "app/image_import/grain_outlines.hpp"
#include "app/image_import/image_grains.hpp"
#include "app/window_session.hpp"
#include "core/grains/grain_selection.hpp"
#include "core/resolution_floor.hpp"

namespace app {

class TableImport;

// Specks of fewer pixels are left out unless the user says otherwise: their size is off by
// more than 5 per cent.
inline constexpr int64_t DefaultMinimumPixels = 10;

struct ImageImportOptions {
  GrainReading reading;
  GrainMeasure measure = GrainMeasure::EllipseAxes;
  core::EdgeRule edge = core::EdgeRule::CountingFrame;
  int64_t minimumPixels = DefaultMinimumPixels;
  // The resolution floor, in pixels of equivalent circle diameter; 0 for none.
  double floorPixels = core::DefaultFloorPixels;
  // Micrometres per pixel: one for all images, one for each in their order, or none for the
  // pixel size each file gives (the sample stays in pixels when they give none).
  std::vector<double> pixelSizes;
  int dataSet = 1;
};

struct LoadedImage {
  ImageGrains grains;
  double pixelSize = 0;  // micrometres per pixel; 0 for pixels of unknown size
  bool pixelSizeFromFile = false;
  core::SelectionChoices choices;
  core::GrainSelection selection;  // what the choices count
};

class ImageImport {
 public:
  ImageImport(WindowSession& session, TableImport& tables) : s_(session), tables_(tables) {}

  // Reads and measures the images with the options' reading, pixel sizes, edge rule and
  // minimum size, in place of those loaded before. Nothing changes and false, the message
  // shown, when an image cannot be read or its grains cannot be counted.
  bool load(const std::vector<std::string>& paths, const ImageImportOptions& options);

  // The same for images added after those loaded; nothing changes when one cannot be read.
  bool add(const std::vector<std::string>& paths, const ImageImportOptions& options);

  std::vector<LoadedImage>& images() { return images_; }
  const std::vector<LoadedImage>& images() const { return images_; }

  // Counts the image's grains again after its choices changed; false, the message shown,
  // when they cannot be counted (the selection before stays).
  bool reselect(size_t image);

  // The counted grains of the images loaded into the data set the options name, measured
  // as they say; false, the message shown, when nothing can be imported.
  bool importLoaded(const ImageImportOptions& options);

  // load and importLoaded in one, as the command line does it.
  bool importImages(const std::vector<std::string>& paths, const ImageImportOptions& options);

  // "523 grains of 2 images imported into data set 1 (...); left out: ..."
  const std::string& lastSummary() const { return summary_; }

  void clear() { images_.clear(); }

 private:
  WindowSession& s_;
  TableImport& tables_;
  std::vector<LoadedImage> images_;
  std::string summary_;
};

// The pixel size an image is measured at: the one given, else its file's when its pixels
// are square; refused when they are not and none is given.
core::Checked<double> pixelSizeOf(const ImageGrains& image, std::optional<double> given);

}  // namespace app

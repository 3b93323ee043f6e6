/*
 * Turns an image file into labelled, measured grains. It first settles whether the pixel values
 * are labels or the classes of a mask, then brings both to one label grid, so that measuring and
 * everything after it is the same for either. Readings that contradict the file, or leave the
 * grain value open, are refused with a message naming the image. A guessed label image is checked
 * once more after measuring, because only then are the pieces of each value known.
 */
#include "app/image_import/image_grains.hpp"

#include <algorithm>

#include "core/grains/mask_labels.hpp"
#include "files/paths.hpp"

namespace app {

namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// The first `most` distinct values of the grid, in the order met.
std::vector<uint32_t> firstValues(const core::LabelGrid& grid, size_t most) {
  // Skipping a value equal to the one before spares the search through long runs. The flag any is
  // needed because last starts at 0, which may also be the first pixel's value. The values 0 0 5 5
  // 0 7 with most = 3 give 0, 5, 7.
  std::vector<uint32_t> values;
  uint32_t last = 0;
  bool any = false;
  for (uint32_t v : grid.values) {
    if (any && v == last) continue;
    any = true;
    last = v;
    if (std::find(values.begin(), values.end(), v) != values.end()) continue;
    values.push_back(v);
    if (values.size() == most) break;
  }
  return values;
}

// What kind of image it is and, for a mask, its grain value.
core::Status interpret(const files::ImageFile& file, const std::string& name, const GrainReading& reading,
                       ImageGrains& image) {
  // A colour file is always a mask: its grid is read as classes, so the grain and boundary values
  // are the class numbers and not values from the reading. The boundary class is set only when a
  // boundary colour was named.
  if (file.colour) {
    if (reading.kind == ImageKind::Labels)
      return core::Status::error("The image " + quoted(name) +
                                 " is in colour: it is read as a mask of its grain colour, not as a label image");
    if (reading.grainValue)
      return core::Status::error("The image " + quoted(name) +
                                 " is in colour: its grains are named by their colour (red,green,blue), not a value");
    image.labelImage = false;
    image.grainValue = files::GrainClass;
    if (reading.boundaryColour) image.boundaryValue = files::BoundaryClass;
    return {};
  }
  if (reading.grainColour)
    return core::Status::error("The image " + quoted(name) +
                               " is not in colour: its grains are named by a value, not a colour");
  // Returns with labelImage untouched; only the mask branches clear it.
  if (reading.kind == ImageKind::Labels) return {};
  if (reading.grainValue) {
    image.labelImage = false;
    image.grainValue = *reading.grainValue;
    image.boundaryValue = reading.boundaryValue;
    return {};
  }
  // Three values are enough to tell two from more, so the scan can stop early on a label image
  // with many grains.
  const std::vector<uint32_t> values = firstValues(file.grid, 3);
  const bool twoWithBackground = values.size() == 2 && (values[0] == 0 || values[1] == 0);
  // The values 0 and 255 make a mask of 255 even when the kind is only guessed; 1 and 2 are
  // refused, as neither is the background. A guess with one value or with three stays a label
  // image.
  if (reading.kind == ImageKind::Mask || values.size() == 2) {
    if (!twoWithBackground)
      return core::Status::error("Name the grain value of the mask " + quoted(name) +
                                 (values.size() == 2 ? ": it holds the values " + std::to_string(values[0]) + " and " +
                                                           std::to_string(values[1]) + ", neither of them 0"
                                                     : std::string(", which holds more than two values")));
    image.labelImage = false;
    image.grainValue = values[0] == 0 ? values[1] : values[0];
    image.boundaryValue = reading.boundaryValue;
  }
  return {};
}

// Labels that come in pieces are one grain each; the notes say which.
void notePieces(ImageGrains& image) {
  // The pointers lead into image.grains.grains, which must not change while they are in use; only
  // the notes are added to here.
  std::vector<const core::GrainMeasures*> pieced;
  for (const core::GrainMeasures& g : image.grains.grains)
    if (g.pieces > 1) pieced.push_back(&g);
  if (pieced.empty()) return;
  std::string list;
  // At most five labels are named, while the number at the start of the note counts them all.
  for (size_t k = 0; k < std::min<size_t>(pieced.size(), 5); ++k)
    list += (k ? ", " : "") + std::to_string(pieced[k]->label) + " in " + std::to_string(pieced[k]->pieces);
  image.notes.push_back(std::to_string(pieced.size()) + (pieced.size() == 1 ? " label" : " labels") + " of " +
                        quoted(image.name) + " in several pieces, each measured as one grain (label " + list +
                        (pieced.size() > 5 ? ", ..." : "") + ")");
}

}  // namespace

// Takes the file by value so that its notes and pixel grid can be moved instead of copied. The
// path is not known here; readImageGrains adds it.
core::Checked<ImageGrains> grainsOfImage(files::ImageFile file, const std::string& name, const GrainReading& reading) {
  ImageGrains image;
  image.name = name;
  image.format = file.format;
  image.bitsPerSample = file.bitsPerSample;
  image.colour = file.colour;
  image.filePixelSize = file.pixelSize;
  image.notes = std::move(file.notes);
  // Has to run before the grid is moved or released below, as it looks at the pixel values.
  if (auto status = interpret(file, name, reading, image); !status.ok()) return status;

  if (image.labelImage) {
    image.labels = std::move(file.grid);
  } else {
    image.labels = core::labelMask(file.grid, image.grainValue, image.boundaryValue);
    // Released before measuring, so that the mask and its label grid are not both held in memory
    // longer than needed.
    file.grid = {};  // the mask's values are done with
  }
  image.grains = core::measureLabels(image.labels);
  if (image.grains.grains.empty())
    return core::Status::error(image.labelImage
                                   ? "The image " + quoted(name) + " holds no grains: every pixel is 0, the background"
                                   : "The mask " + quoted(name) + " has no pixel of the grain value " +
                                         std::to_string(image.grainValue));
  // A few values in many pieces are the classes of a mask, not labels.
  if (reading.kind == ImageKind::Guess && image.labelImage && image.grains.grains.size() <= 3) {
    // The list is not empty at this point, because an image without grains was refused above, so
    // there is a largest element to read.
    const auto most = std::max_element(image.grains.grains.begin(), image.grains.grains.end(),
                                       [](const auto& a, const auto& b) { return a.pieces < b.pieces; });
    // With value 1 in 40 pieces and value 2 in 12, the doubt names value 1; with at most 9 pieces
    // each, no doubt is raised.
    if (most->pieces >= 10) {
      image.readingDoubt = "The image " + quoted(name) + " holds " + std::to_string(image.grains.grains.size()) +
                           " values besides 0, value " + std::to_string(most->label) + " in " +
                           std::to_string(most->pieces) +
                           " pieces: it looks like a mask of classes. Name its grain value (and boundary value), or "
                           "read it as a label image";
      // With classesAsLabels the reading goes on and the doubt stays in the result for the caller
      // to show.
      if (!reading.classesAsLabels) return core::Status::error(image.readingDoubt);
    }
  }
  notePieces(image);
  return image;
}

core::Checked<ImageGrains> readImageGrains(const std::string& path, const GrainReading& reading) {
  files::ImageReadOptions options;
  options.page = reading.page;
  // The colours are needed while the file is read, since the grid of a colour image holds classes
  // and no longer the colours themselves.
  options.grainColour = reading.grainColour;
  options.boundaryColour = reading.boundaryColour;
  auto file = files::readImageFile(path, options);
  if (!file.ok()) return file.status();
  auto image = grainsOfImage(std::move(file).take(), files::fileNameOf(path), reading);
  if (!image.ok()) return image.status();
  ImageGrains grains = std::move(image).take();
  grains.path = path;
  return grains;
}

// Gives, for example, "mask of value 255, boundary 128, 8-bit", then the format and the size in
// pixels. A colour mask leaves out the values, which are only class numbers.
std::string imageDescription(const ImageGrains& image) {
  std::string kind;
  if (image.labelImage) {
    kind = "label image";
  } else if (image.colour) {
    kind = "mask of a colour";
  } else {
    kind = "mask of value " + std::to_string(image.grainValue);
    if (image.boundaryValue) kind += ", boundary " + std::to_string(*image.boundaryValue);
  }
  return kind + ", " + std::to_string(image.bitsPerSample) + "-bit " + image.format + ", " +
         std::to_string(image.labels.width) + " x " + std::to_string(image.labels.height) + " px";
}

}  // namespace app

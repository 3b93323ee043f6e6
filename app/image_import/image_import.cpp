/*
 * Images pass through two stages: load or add reads each path, measures its grains, settles a
 * pixel size and selects the grains to count, then importLoaded turns the selections held in
 * images_ into outlines and hands them to the table import. Between the stages a caller may change
 * an image's choices and call reselect. A step that fails reports its message through the session
 * and leaves images_ as it was.
 */
#include "app/image_import/image_import.hpp"

#include <cmath>

#include "app/table_import.hpp"
#include "core/number_text.hpp"

namespace app {

core::Checked<double> pixelSizeOf(const ImageGrains& image, std::optional<double> given) {
  if (given) return *given;
  if (!image.filePixelSize) return 0.0;
  const files::FilePixelSize& p = *image.filePixelSize;
  // The sides may differ by 1 per cent of the larger one: 0.500 by 0.504 passes (0.004 against
  // 0.00504) and is measured at its width, while 0.50 by 0.51 is refused (0.01 against 0.0051).
  if (std::fabs(p.width - p.height) > 0.01 * std::max(p.width, p.height))
    return core::Status::error("The pixels of \"" + image.name + "\" are " + core::formatGeneral(p.width, 6) +
                               " \u00B5m wide and " + core::formatGeneral(p.height, 6) +
                               " \u00B5m high; grains are measured on square pixels: give the pixel size to measure "
                               "them as squares of that side");
  return p.width;
}

bool ImageImport::load(const std::vector<std::string>& paths, const ImageImportOptions& options) {
  // The old images are set aside because add appends to images_; they come back when add fails.
  std::vector<LoadedImage> before = std::move(images_);
  images_.clear();
  if (add(paths, options)) return true;
  images_ = std::move(before);
  return false;
}

bool ImageImport::add(const std::vector<std::string>& paths, const ImageImportOptions& options) {
  if (s_.running || paths.empty()) return false;
  if (options.pixelSizes.size() > 1 && options.pixelSizes.size() != paths.size())
    return s_.report(core::Status::error(std::to_string(paths.size()) + " images but " +
                                         std::to_string(options.pixelSizes.size()) +
                                         " pixel sizes: give one for all images, or one for each"));
  BusyCursor busy(s_.host);
  // New images gather here first, so a failure at the third path does not leave the first two in
  // images_.
  std::vector<LoadedImage> loaded;
  loaded.reserve(paths.size());
  for (size_t k = 0; k < paths.size(); ++k) {
    auto grains = readImageGrains(paths[k], options.reading);
    if (!s_.report(grains.status())) return false;
    LoadedImage image;
    image.grains = std::move(grains).take();
    std::optional<double> given;
    if (!options.pixelSizes.empty()) given = options.pixelSizes[options.pixelSizes.size() == 1 ? 0 : k];
    const auto pixelSize = pixelSizeOf(image.grains, given);
    if (!s_.report(pixelSize.status())) return false;
    image.pixelSize = *pixelSize;
    // A size of 0 stands for pixels of unknown size, so it does not count as coming from the file.
    image.pixelSizeFromFile = !given && image.pixelSize > 0;
    image.choices.edge = options.edge;
    image.choices.minimumPixels = options.minimumPixels;
    auto selection = core::selectGrains(image.grains.grains, image.choices);
    // An image in doubt is shown until it is read as what it is, whatever its edge rule makes
    // of the classes taken for grains.
    if (!selection.ok() && !image.grains.readingDoubt.empty()) {
      // The wider rule goes into a copy: image.choices keeps the edge rule asked for, which a
      // later reselect applies.
      core::SelectionChoices all = image.choices;
      all.edge = core::EdgeRule::KeepAll;
      selection = core::selectGrains(image.grains.grains, all);
    }
    if (!selection.ok())
      return s_.report(core::Status::error("\"" + image.grains.name + "\": " + selection.status().message()));
    image.selection = std::move(selection).take();
    loaded.push_back(std::move(image));
  }
  for (LoadedImage& image : loaded) images_.push_back(std::move(image));
  return true;
}

bool ImageImport::reselect(size_t image) {
  LoadedImage& i = images_.at(image);
  auto selection = core::selectGrains(i.grains.grains, i.choices);
  if (!s_.report(selection.status())) return false;
  i.selection = std::move(selection).take();
  return true;
}

bool ImageImport::importLoaded(const ImageImportOptions& options) {
  if (s_.running || images_.empty()) return false;
  if (!s_.report(tables_.checkDataSet(options.dataSet))) return false;
  for (const LoadedImage& i : images_)
    if (!i.grains.readingDoubt.empty()) return s_.report(core::Status::error(i.grains.readingDoubt));
  std::vector<SelectedImage> selected;
  // The entries point into images_, which must stay unchanged until the summary below is written.
  for (const LoadedImage& i : images_)
    selected.push_back({&i.grains, &i.selection, i.pixelSize, i.choices.minimumPixels});
  const auto imported = outlinesOfImages(selected, options.measure, images_.front().choices.edge, options.floorPixels,
                                         s_.decimalSeparator());
  if (!s_.report(imported.status())) return false;
  const SampleUnit unit = selected.front().pixelSize > 0 ? SampleUnit::Millimetre : SampleUnit::Pixel;
  tables_.takeOutlines(*imported, options.dataSet, images_.front().grains.path, unit);
  summary_ = imageSummaryText(selected, options.dataSet, options.measure);
  return true;
}

bool ImageImport::importImages(const std::vector<std::string>& paths, const ImageImportOptions& options) {
  // When the second step fails, the newly loaded images stay in images_.
  return load(paths, options) && importLoaded(options);
}

}  // namespace app

// The image codecs of the browser's engine: none yet. Segmented images are read by the
// desktop program and the command line, which have libtiff and libpng.
#include "files/images/image_decoding.hpp"
#include "files/images/tiff_writer.hpp"

namespace files {

namespace {

core::Status notInTheBrowser(const std::string& name) {
  return core::Status::error("The image \"" + name +
                             "\" was not read: images are read by the desktop program and the command line");
}

}  // namespace

namespace images {

core::Checked<ImageFile> readTiff(std::string_view, const std::string& name, const ImageReadOptions&) {
  return notInTheBrowser(name);
}

core::Checked<ImageFile> readPng(std::string_view, const std::string& name, const ImageReadOptions&) {
  return notInTheBrowser(name);
}

}  // namespace images

core::Checked<std::string> encodeTiff(const core::LabelGrid&, const TiffWriteOptions&) {
  return core::Status::error("TIFF files are written by the desktop program and the command line");
}

}  // namespace files

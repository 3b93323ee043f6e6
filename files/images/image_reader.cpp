/*
 * Chooses the decoder for an image by its first bytes, not by its file name. The same test serves
 * the quick question whether a file is an image and the full reading, so both agree on what counts
 * as one. Reading from a path loads the whole file and hands it on under that path as its name in
 * messages.
 */
#include "files/images/image_reader.hpp"

#include "files/file_bytes.hpp"
#include "files/images/image_decoding.hpp"
#include "files/images/image_messages.hpp"

namespace files {

namespace {

enum class ImageFormat { Tiff, Png, Jpeg, Other };

// The TIFF marks contain a zero byte, so their length is given; without it the text would end at
// that zero. "II" and "MM" are the two byte orders, "*" classic TIFF and "+" BigTIFF.
ImageFormat formatOf(std::string_view b) {
  if (b.size() >= 4 &&
      (b.substr(0, 4) == std::string_view("II*\0", 4) || b.substr(0, 4) == std::string_view("MM\0*", 4) ||
       b.substr(0, 4) == std::string_view("II+\0", 4) || b.substr(0, 4) == std::string_view("MM\0+", 4)))
    return ImageFormat::Tiff;
  if (b.size() >= 8 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n") return ImageFormat::Png;
  if (b.size() >= 3 && b.substr(0, 3) == "\xff\xd8\xff") return ImageFormat::Jpeg;
  return ImageFormat::Other;
}

}  // namespace

// JPEG counts as an image here, so that such a file can go on to the message that explains its
// refusal.
bool looksLikeImage(std::string_view firstBytes) { return formatOf(firstBytes) != ImageFormat::Other; }

bool isImageFile(const std::string& path) {
  // Eight bytes cover the longest mark, PNG's. A file that cannot be read gives false, not an
  // error.
  const auto start = readFileStart(path, 8);
  return start.ok() && looksLikeImage(*start);
}

core::Checked<ImageFile> readImageBytes(std::string_view bytes, const std::string& name,
                                        const ImageReadOptions& options) {
  switch (formatOf(bytes)) {
    case ImageFormat::Tiff:
      return images::readTiff(bytes, name, options);
    case ImageFormat::Png:
      return images::readPng(bytes, name, options);
    case ImageFormat::Jpeg:
      return core::Status::error(image_msg::jpeg(name));
    case ImageFormat::Other:
      break;
  }
  return core::Status::error(image_msg::notAnImage(name));
}

core::Checked<ImageFile> readImageFile(const std::string& path, const ImageReadOptions& options) {
  core::Checked<std::string> bytes = readFileBytes(path);
  if (!bytes.ok()) return bytes.status();
  return readImageBytes(*bytes, path, options);
}

}  // namespace files

#include "files/images/image_reader.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "files/file_bytes.hpp"
#include "files/file_messages.hpp"
#include "files/images/image_decoding.hpp"
#include "files/images/image_messages.hpp"

namespace files {

namespace {

enum class ImageFormat { Tiff, Png, Jpeg, Other };

ImageFormat formatOf(std::string_view b) {
  if (b.size() >= 4 &&
      (b.substr(0, 4) == std::string_view("II*\0", 4) || b.substr(0, 4) == std::string_view("MM\0*", 4) ||
       b.substr(0, 4) == std::string_view("II+\0", 4) || b.substr(0, 4) == std::string_view("MM\0+", 4)))
    return ImageFormat::Tiff;
  if (b.size() >= 8 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n") return ImageFormat::Png;
  if (b.size() >= 3 && b.substr(0, 3) == "\xff\xd8\xff") return ImageFormat::Jpeg;
  return ImageFormat::Other;
}

// Bytes enough for the largest image uncompressed, and its tags.
constexpr uintmax_t MaxImageFileBytes = 4 * MaxImagePixels + (uintmax_t{64} << 20);

core::Checked<std::string> readWholeFile(const std::string& path) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return core::Status::error(msg::cannotOpen(path, std::strerror(errno)));
  if (S_ISDIR(found.st_mode)) return core::Status::error(msg::cannotOpen(path, std::strerror(EISDIR)));
  if (!S_ISREG(found.st_mode)) return core::Status::error(msg::cannotOpen(path, msg::NotAPlainFile));
  const auto size = static_cast<uintmax_t>(found.st_size);
  if (size > MaxImageFileBytes) return core::Status::error(image_msg::fileTooLarge(path, size, MaxImageFileBytes));
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return core::Status::error(msg::cannotOpen(path, std::strerror(errno)));
  std::string bytes(static_cast<size_t>(size), '\0');
  const size_t n = std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (std::ferror(file.get())) return core::Status::error(msg::cannotOpen(path, std::strerror(errno)));
  bytes.resize(n);  // a file that shrank while it was read is read as it is now
  return bytes;
}

}  // namespace

bool looksLikeImage(std::string_view firstBytes) { return formatOf(firstBytes) != ImageFormat::Other; }

bool isImageFile(const std::string& path) {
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
  core::Checked<std::string> bytes = readWholeFile(path);
  if (!bytes.ok()) return bytes.status();
  return readImageBytes(*bytes, path, options);
}

}  // namespace files

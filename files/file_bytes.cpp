#include "files/file_bytes.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace files {

std::optional<std::string> readFileBytes(const std::string& path, size_t limit) {
  // Only a plain file: a folder cannot be read and a pipe could wait for ever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(path, error);
  std::string bytes;
  if (!error) bytes.reserve(static_cast<size_t>(std::min<uintmax_t>(size, limit)));
  char buffer[65536];
  while (bytes.size() < limit) {
    size_t n = std::fread(buffer, 1, std::min(sizeof buffer, limit - bytes.size()), file.get());
    if (n == 0) break;
    bytes.append(buffer, n);
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

}  // namespace files

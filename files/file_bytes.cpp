#include "files/file_bytes.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace files {

std::optional<std::string> readFileBytes(const std::string& path) {
  // Only a plain file: a folder cannot be read and a pipe could wait for ever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

}  // namespace files

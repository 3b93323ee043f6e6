#include "files/xml_escape.hpp"

namespace files {

namespace {

// The text that stands for c in a file: an entity, nothing for a control character that
// XML cannot hold (a NUL would end the file for the reader), or c itself (null).
const char* replacement(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    case '\t':
    case '\n':
    case '\r': return nullptr;
    default: return static_cast<unsigned char>(c) < 0x20 ? "" : nullptr;
  }
}

}  // namespace

void appendEscapedXml(std::string& out, std::string_view text) {
  size_t plain = 0;  // start of the run of characters that stand for themselves
  for (size_t i = 0; i < text.size(); ++i) {
    if (const char* r = replacement(text[i])) {
      out.append(text, plain, i - plain);
      out += r;
      plain = i + 1;
    }
  }
  out.append(text, plain, text.size() - plain);
}

std::string escapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscapedXml(out, text);
  return out;
}

}  // namespace files

#pragma once
#include <string>
#include <string_view>

namespace files {

// Escapes a value written between tags: & < > " ' become entities, in one pass; the
// control characters that XML cannot hold are left out.
std::string escapeXml(std::string_view text);
// The same, appended to out.
void appendEscapedXml(std::string& out, std::string_view text);

}  // namespace files

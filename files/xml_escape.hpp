#pragma once
#include <string>
#include <string_view>

namespace files {

// Escapes a value written between tags: & < > " ' become entities, in one pass.
std::string escapeXml(std::string_view text);

}  // namespace files

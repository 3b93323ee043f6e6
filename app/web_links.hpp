#pragma once
// The program's links to its maker: the home page, the web address and e-mail address of
// the about box, and the texts they are handed to the desktop as.
#include <string>

#include "app/host.hpp"

namespace app {

inline constexpr const char* HomePage = "https://granostereolab.org/";
// As the about box shows them: the web address without its scheme.
inline constexpr const char* MakerWebAddress = "granostereolab.org";
inline constexpr const char* MakerEmail = "info@granostereolab.org";

// "Granostereolab" and the version: the about box's Comments label.
std::string aboutComments();

// The address opened by a click on the web label: "http://" + the label's text.
std::string webLink(const std::string& webAddress);

// A new message to the address, its subject naming this version:
// "mailto:" + address + "?subject=Granostereolab_" and the version.
std::string emailLink(const std::string& email);

// Hands the address to the desktop under the busy pointer.
void openLink(Host& host, const std::string& address);

}  // namespace app

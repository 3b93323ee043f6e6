#pragma once
// The "Data input" page's values as the web page's form shows them: every value as typed
// (texts), every choice as its item's index, and what the page only shows (the outline
// counts, the file name). Calculate reads and checks them, as it does the window's.
#include <nlohmann/json.hpp>

#include "app/window_state.hpp"

namespace web {

nlohmann::ordered_json sampleForm(const app::WindowState& window);

// Writes the form's values into the window's input page; values the form does not name
// stay as they are. A value of the wrong kind leaves its field as it was.
void editSample(const nlohmann::json& form, app::WindowState& window);

}  // namespace web

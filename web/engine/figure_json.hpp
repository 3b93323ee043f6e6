#pragma once
// A figure for print as the page draws it: the titles, axis ends, series in their looks
// and legend words of app's Figure, as JSON (a gap in a line is null).
#include <nlohmann/json.hpp>

#include "app/figure.hpp"

namespace web {

nlohmann::ordered_json figureJson(const app::Figure& figure);

}  // namespace web

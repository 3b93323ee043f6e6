/*
 * Converts a figure to JSON by walking its series: each gives its look as a word, its points as
 * [x, y] pairs and its error bars as objects, and the titles and axis spans are put around them.
 * JSON has no notation for infinity or NaN, so such coordinates become null or their bar is left
 * out.
 */
#include "web/engine/figure_json.hpp"

#include <cmath>

namespace web {

namespace {

using nlohmann::ordered_json;

const char* lookName(app::SeriesLook look) {
  switch (look) {
    case app::SeriesLook::Markers:
      return "markers";
    case app::SeriesLook::Line:
      return "line";
    case app::SeriesLook::DashedLine:
      return "dashedLine";
    case app::SeriesLook::Points:
      return "points";
    case app::SeriesLook::Crosses:
      return "crosses";
    case app::SeriesLook::ErrorBars:
      return "errorBars";
    case app::SeriesLook::OpenErrorBars:
      return "openErrorBars";
  }
  return "line";
}

ordered_json number(std::optional<double> v) {
  return v && std::isfinite(*v) ? ordered_json(*v) : ordered_json(nullptr);
}

ordered_json span(const app::AxisSpan& s) {
  return {{"from", number(s.from)},
          {"to", number(s.to)},
          {"reachDown", number(s.reachDown)},
          {"reachUp", number(s.reachUp)}};
}

}  // namespace

ordered_json figureJson(const app::Figure& figure) {
  // array() makes an empty list come out as [] where a default json value would be null.
  ordered_json series = ordered_json::array();
  for (const app::FigureSeries& s : figure.series) {
    ordered_json points = ordered_json::array();
    // A gap keeps its place as null, so (1, 2), gap, (3, 4) becomes [[1,2],null,[3,4]] and the
    // line can break there.
    for (const core::SeriesPoint& p : s.points.points)
      points.push_back(p.isGap() || !std::isfinite(p.x) || !std::isfinite(p.y) ? ordered_json(nullptr)
                                                                               : ordered_json{p.x, p.y});
    ordered_json bars = ordered_json::array();
    // A bar without a finite x, low or high is dropped whole; only its y may be null.
    for (const core::ErrorBar& b : s.bars)
      if (std::isfinite(b.x) && std::isfinite(b.low) && std::isfinite(b.high))
        bars.push_back({{"x", b.x}, {"low", b.low}, {"high", b.high}, {"y", number(b.open)}});
    series.push_back({{"sample", s.sample},
                      {"look", lookName(s.look)},
                      {"legend", s.legend},
                      {"points", std::move(points)},
                      {"bars", std::move(bars)}});
  }
  return {{"horizontalTitle", figure.horizontalTitle},
          {"verticalTitle", figure.verticalTitle},
          {"horizontal", span(figure.horizontal)},
          {"vertical", span(figure.vertical)},
          {"series", std::move(series)}};
}

}  // namespace web

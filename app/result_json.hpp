#pragma once
// The results of a calculation as one JSON object of the documented schema
// "granostereo.result/1" (schema/granostereo.result-1.schema.json): the inputs as
// calculated, every interval, the summary, the regression, the chart series and the
// shape, orientation and spatial analyses, as numbers; NaN and infinities are null.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/calculation_state.hpp"
#include "app/scripted_host.hpp"
#include "app/window_state.hpp"

namespace app {

inline constexpr const char* ResultSchema = "granostereo.result/1";

// What the calculation does not know of itself: where the sample came from and how the
// run ended.
struct ResultContext {
  std::string file;                       // as given; empty for a sample never saved
  std::string outcome = "completed";      // completed, partial, stopped or unreadable
  int exitCode = 0;
  std::vector<RecordedMessage> messages;  // the boxes the run showed
};

nlohmann::ordered_json resultJson(const CalculationState& calc, const WindowState& window, const ResultContext& context);

}  // namespace app

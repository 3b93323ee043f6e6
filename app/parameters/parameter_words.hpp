#pragma once
// The sample parameters as the command line writes them: "1:1.5:3" for a shape,
// "log10:5" for a scale, "ellipse-major" for a measurement. Each reader says, in a
// refusal, which option it reads and what it takes.
#include <array>
#include <string>
#include <string_view>

#include "app/parameters/sample_parameters.hpp"
#include "core/status.hpp"

namespace app {

// "S:I:L": three numbers above 0.
core::Checked<std::array<std::string, 3>> readShape(std::string_view text);

// "log10[:bins per decade]", "log2[:0.5|1|2]" (phi steps), "linear:WIDTH" or
// "custom:L1,L2,...", the upper limits in any order.
core::Checked<ScaleChoice> readScale(std::string_view text);

// The words of the measurement types, in their order.
inline constexpr std::array<const char*, 6> MeasurementWords = {"box-length",    "box-width",  "ellipse-major",
                                                                "ellipse-minor", "max-length", "equivalent-diameter"};
inline constexpr std::array<const char*, 3> FabricWords = {"massive", "lineated", "foliated"};
inline constexpr std::array<const char*, 2> SectionWords = {"parallel", "normal"};

// "6px" (pixels of equivalent circle diameter), "0.0062" (in the sample's unit) or
// "none", into the parameters.
core::Status readResolutionFloor(std::string_view text, SampleParameters& parameters);

// A percentage from 0 up to below 100, as typed; name is the option's.
core::Checked<std::string> readPercent(std::string_view text, const std::string& name);

}  // namespace app

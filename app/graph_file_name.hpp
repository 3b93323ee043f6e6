#pragma once
// The file "Save Graph..." suggests: the sample's name and the chart's, in the sample's
// folder, so that figures land beside their sample and say what they show.
#include <string>

namespace app {

// sampleFile: the sample's path (empty for a sample never opened or saved, whose graphs
// go to the current folder under the chart's name alone); chartName: e.g. "classic-csd";
// extension: e.g. ".pdf".
std::string suggestedGraphPath(const std::string& sampleFile, const std::string& chartName,
                               const std::string& extension);

}  // namespace app

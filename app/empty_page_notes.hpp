#pragma once
// Why a result page, or part of one, shows nothing: in the user's words, so that an empty
// page never looks like a fault of the program.
#include <string>

#include "app/calculation_state.hpp"

namespace app {

// Each note is empty where its page has something to show.
struct EmptyPageNotes {
  std::string results;       // every result page, before the first Calculate
  std::string shape;         // the width/length page
  std::string orientation;   // the table and the rose diagram
  std::string distribution;  // the spatial table and the picture of data set 1
  std::string dataSet2;      // the picture of data set 2
  std::string proximity;     // the random circles of the proximity page
  bool operator==(const EmptyPageNotes&) const = default;
};

// proximitySimulated: the last Calculate ran the proximity simulation.
EmptyPageNotes emptyPageNotes(const CalculationState& calc, bool proximitySimulated);

}  // namespace app

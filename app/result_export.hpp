#pragma once
// "Export results…": the results of the last Calculate as the JSON of the result schema
// and, beside it, the CSV files of the interval table, the summary and the regression.
#include "app/window_session.hpp"

namespace app {

class ResultExport {
 public:
  explicit ResultExport(WindowSession& session) : s_(session) {}

  // Asks for the JSON file (the sample's name in its folder is offered) and writes it and
  // NAME-intervals.csv, NAME-summary.csv and NAME-regression.csv beside it. Refused
  // before a Calculate has run to its end.
  void exportResults();

 private:
  WindowSession& s_;
};

}  // namespace app

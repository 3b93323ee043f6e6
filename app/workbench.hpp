#pragma once
// Everything one main window works with: its state, the record of the last Calculate,
// and one object per job. The desktop view and the command line drive the window through
// it; every event runs through dispatch(), where an unexpected failure is caught once.
#include <functional>

#include "app/calculation.hpp"
#include "app/derived_results.hpp"
#include "app/grid_commands.hpp"
#include "app/image_import/image_import.hpp"
#include "app/input_events.hpp"
#include "app/sample_files.hpp"
#include "app/result_export.hpp"
#include "app/shape_choice.hpp"
#include "app/shell.hpp"
#include "app/table_import.hpp"
#include "app/window_session.hpp"

namespace app {

class Workbench {
 public:
  Workbench(WindowState& view, Host& host);

  WindowState& view() { return session_.view; }
  const WindowState& view() const { return session_.view; }
  Host& host() { return session_.host; }
  const CalculationState& calculation() const { return session_.calc; }
  // The random numbers of the shape model and the proximity simulation come from this seed
  // instead of the clock.
  void fixSeed(std::optional<uint32_t> seed) { session_.calc.fixedSeed = seed; }

  SampleFiles& sampleFiles() { return sampleFiles_; }
  TableImport& tableImport() { return tableImport_; }
  ImageImport& imageImport() { return imageImport_; }
  Calculation& calculator() { return calculation_; }
  DerivedResults& derivedResults() { return derived_; }
  ShapeChoice& shapeChoice() { return shapeChoice_; }
  ResultExport& resultExport() { return resultExport_; }
  GridCommands& grids() { return grids_; }
  InputEvents& inputEvents() { return inputEvents_; }
  Shell& shell() { return shell_; }

  // Calculate or the proximity simulation is under way: nothing else may start.
  bool running() const { return session_.running; }

  // Runs a window event unless a long operation is under way; an unexpected failure
  // inside it ends it with an error box that carries its text, and the window goes on.
  void dispatch(const std::function<void()>& event);

 private:
  WindowSession session_;
  SampleFiles sampleFiles_;
  TableImport tableImport_;
  ImageImport imageImport_;
  DerivedResults derived_;
  ShapeChoice shapeChoice_;
  ResultExport resultExport_;
  Calculation calculation_;
  GridCommands grids_;
  InputEvents inputEvents_;
  Shell shell_;
};

}  // namespace app

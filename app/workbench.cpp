/*
 * Joins one window's job objects to a single shared session and passes events through one guard,
 * which drops them during a long operation and turns exceptions into error boxes.
 */
#include "app/workbench.hpp"

#include <exception>
#include <new>

#include "core/messages.hpp"

namespace app {

// Members are built in the order the class declares them: session_ has to come first, and derived_
// before calculation_, which takes it.
Workbench::Workbench(WindowState& view, Host& host)
    : session_(view, host),
      sampleFiles_(session_),
      tableImport_(session_, sampleFiles_),
      imageImport_(session_, tableImport_),
      derived_(session_),
      shapeChoice_(session_),
      resultExport_(session_),
      calculation_(session_, derived_),
      grids_(session_),
      inputEvents_(session_),
      shell_(session_, sampleFiles_) {}

void Workbench::dispatch(const std::function<void()>& event) {
  if (session_.running) return;
  try {
    event();
  } catch (const std::bad_alloc&) {
    // The allocation that failed is named in the program's words, not the library's.
    session_.host.showMessage(MessageKind::Error, core::msg::NotEnoughMemory);
  } catch (const std::exception& e) {
    session_.host.showMessage(MessageKind::Error, e.what());
  }
}

}  // namespace app

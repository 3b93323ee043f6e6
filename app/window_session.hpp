#pragma once
// What the jobs of one main window share: the window's state, the record of the last
// Calculate, the Host through which they reach the user, and whether a long operation runs.
#include "app/calculation_state.hpp"
#include "app/host.hpp"
#include "app/window_state.hpp"
#include "core/status.hpp"

namespace app {

struct WindowSession {
  WindowSession(WindowState& window, Host& windowHost) : view(window), host(windowHost) {}

  WindowState& view;
  Host& host;
  CalculationState calc;
  bool running = false;  // Calculate or the proximity simulation is under way: nothing else may start

  // Shows a problem in its box and returns false, so that a step can stop with
  // `return report(...)`; a status that is fine shows nothing and returns true.
  bool report(const core::Status& status) {
    if (status.ok()) return true;
    switch (status.kind()) {
      case core::ProblemKind::Error: host.showMessage(MessageKind::Error, status.message()); break;
      case core::ProblemKind::Notice: host.showMessage(MessageKind::Message, status.message()); break;
      case core::ProblemKind::Silent: break;
    }
    return false;
  }
  char decimalSeparator() const { return view.sample.decimalSeparator; }
};

// Sets a flag for its lifetime and restores what it was, whatever way the scope ends.
class FlagRaised {
 public:
  explicit FlagRaised(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~FlagRaised() { flag_ = before_; }
  FlagRaised(const FlagRaised&) = delete;
  FlagRaised& operator=(const FlagRaised&) = delete;

 private:
  bool& flag_;
  bool before_;
};

// The busy cursor for its lifetime.
class BusyCursor {
 public:
  explicit BusyCursor(Host& host) : host_(host) { host_.setBusy(true); }
  ~BusyCursor() { host_.setBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Host& host_;
};

}  // namespace app

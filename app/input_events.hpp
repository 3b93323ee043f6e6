#pragma once
// What an edit on the "Data input" page does besides changing its own value.
#include "app/window_session.hpp"

namespace app {

class InputEvents {
 public:
  explicit InputEvents(WindowSession& session) : s_(session) {}

  // Any edit that only marks the sample as changed: a typed value, a cell, a choice.
  void sampleEdited();
  // The fabric's quality and section orientation are shown for a lineated or foliated one.
  void fabricChanged();
  void fabricQualityChanged();

 private:
  WindowSession& s_;
};

}  // namespace app

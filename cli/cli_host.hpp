#pragma once
// The Host of the command line: records every box, answers the area warning of the
// spatial statistics as the user asked, and keeps time by the system clock.
#include <algorithm>
#include <chrono>
#include <functional>

#include "app/scripted_host.hpp"

namespace cli {

// Milliseconds of the system's steady clock, cut to 32 bits as a tick count is.
inline uint32_t clockTicks() {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

class CliHost : public app::ScriptedHost {
 public:
  std::string areaWarningAnswer = "Continue";  // or "Exit"
  // Shows how far a Calculate has come, where a display is there to show it (the web
  // page); the command line shows none.
  std::function<void(int percent)> showProgress;

  void setProgress(bool visible, int percent) override {
    ScriptedHost::setProgress(visible, percent);
    if (visible && showProgress) showProgress(percent);
  }

  int ask(const app::Question& question) override {
    if (question.title == "Warning - Area") {
      auto button = std::find(question.buttons.begin(), question.buttons.end(), areaWarningAnswer);
      if (button != question.buttons.end()) answers.push_front(static_cast<int>(button - question.buttons.begin()));
    }
    return ScriptedHost::ask(question);
  }

  uint32_t tickCount() override { return clockTicks(); }
};

}  // namespace cli

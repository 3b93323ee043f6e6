#pragma once
// A window, a scripted host that also keeps the questions asked, and the calculation and
// derived results over them, with the parameters a Calculate needs besides the outlines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/workbench.hpp"
#include "app/scripted_host.hpp"

namespace test {

class QuestionHost : public app::ScriptedHost {
 public:
  std::vector<app::Question> questions;
  std::function<void()> duringPendingEvents = [] {};
  int ask(const app::Question& question) override {
    questions.push_back(question);
    return ScriptedHost::ask(question);
  }
  void processPendingEvents() override {
    duringPendingEvents();
    ScriptedHost::processPendingEvents();
  }
};

struct Calculation {
  app::WindowState w;
  QuestionHost host;
  app::WindowSession session{w, host};
  app::CalculationState& calc = session.calc;
  app::DerivedResults derived{session};
  app::Calculation calculation{session, derived};

  Calculation() {
    w.sample.dimensions.set(2, 1, "2");
    w.sample.dimensions.set(3, 1, "4");
    w.sample.measuredArea1 = "100";
  }
  // Rows from row 1, cells from column 1 (Length, Width, Area, Angle, X-centre, Y-centre).
  static void rows(core::TextGrid& grid, const std::vector<std::vector<std::string>>& values) {
    for (size_t r = 0; r < values.size(); ++r) grid.setRow(static_cast<int>(r) + 1, values[r], 1);
  }
};

struct CalculationFixture : ::testing::Test, Calculation {};

}  // namespace test

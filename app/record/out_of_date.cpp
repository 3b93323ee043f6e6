/*
 * Compares the inputs recorded with the last results with the form, and words the difference as a
 * notice or as a question with a choice.
 */
#include "app/record/out_of_date.hpp"

namespace app {

std::vector<InputChange> changesSinceCalculate(const CalculationState& calc, const WindowState& window) {
  // Without a record there is nothing to compare, so mayUseResults then answers true: its answer
  // does not prove that results exist.
  if (!calc.inputs) return {};
  return inputChanges(*calc.inputs, inputsOnScreen(window), window.sample.decimalSeparator);
}

std::string outOfDateText(const CalculationState& calc, const WindowState& window) {
  const std::string changed = changedSinceText(changesSinceCalculate(calc, window));
  if (changed.empty()) return {};
  return changed +
         " The results shown are those of the last Calculate: press Calculate for the results of the "
         "inputs on screen.";
}

bool mayUseResults(const CalculationState& calc, const WindowState& window, Host& host, const std::string& action) {
  const std::string changed = changedSinceText(changesSinceCalculate(calc, window));
  if (changed.empty()) return true;
  const Question question{
      "Granostereolab",
      changed + "\n\n" + action + " the results of the last Calculate, with the inputs they were made from?",
      {action, "Cancel"},
      1};
  // The answer is an index into the choices: 0 is the action, and anything else refuses.
  return host.ask(question) == 0;
}

}  // namespace app

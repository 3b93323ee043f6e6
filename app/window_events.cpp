// Events of the input controls: what each edit does besides changing its own value.
#include "app/main_controller.hpp"
#include "core/number_text.hpp"
#include "core/sample.hpp"

namespace app {

void MainController::sampleEdited() { w.modified = true; }

void MainController::lengthsSetEditText() { w.modified = true; }

void MainController::FabricRadioClick() {
  w.modified = true;
  const auto fabric = static_cast<core::FabricType>(w.FabricRadio);
  w.qualityGroupVisible = fabric == core::FabricType::Lineated || fabric == core::FabricType::Foliated;
}

void MainController::QualityFabricChange() {
  w.QFVal.caption = core::formatFixed(w.QualityFabric / 10.0, 1, w.decimalSeparator);
  w.modified = true;
}

// The method takes effect at the next Calculate.
void MainController::CorrectionMethodChange() { w.modified = true; }

}  // namespace app

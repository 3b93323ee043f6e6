/*
 * Marks the sample as modified after an edit and refreshes the fabric controls that depend on it.
 */
#include "app/input_events.hpp"

#include "core/number_text.hpp"

namespace app {

void InputEvents::sampleEdited() { s_.view.modified = true; }

void InputEvents::fabricChanged() {
  s_.view.modified = true;
  s_.view.input.fabricDetailsVisible = s_.view.sample.fabric != core::FabricType::Massive;
}

void InputEvents::fabricQualityChanged() {
  const files::SampleDocument& sample = s_.view.sample;
  // The quality is held in tenths: 15 is shown as 1.5.
  s_.view.input.fabricQuality.caption = core::formatFixed(sample.fabricQuality / 10.0, 1, sample.decimalSeparator);
  s_.view.modified = true;
}

}  // namespace app

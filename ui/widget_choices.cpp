/*
 * Turns the plain integers that widgets report into enumeration values and back. The conversions
 * to a choice share choiceAt, which gets the last valid enumerator from its caller and gives
 * nothing for an index outside that range.
 */
#include "ui/widget_choices.hpp"

namespace ui {

namespace {

// The choices of an enumeration are numbered from 0 to its last one without a gap.
template <class Choice>
std::optional<Choice> choiceAt(int index, Choice last) {
  // Both ends are checked before the cast: with a last choice numbered 2, indexes 0 to 2 convert,
  // while -1 and 3 give nullopt.
  if (index < 0 || index > static_cast<int>(last)) return std::nullopt;
  return static_cast<Choice>(index);
}

}  // namespace

int indexOf(std::optional<core::MeasurementType> measurement) { return measurement ? indexOf(*measurement) : -1; }

std::optional<core::MeasurementType> measurementAt(int item) { return choiceAt(item, core::LastMeasurement); }

std::optional<core::FabricType> fabricAt(int button) { return choiceAt(button, core::FabricType::Foliated); }

// An enumerator added after the one named here stays unreachable until this bound is moved to it.
std::optional<core::SectionOrientation> orientationAt(int button) {
  return choiceAt(button, core::SectionOrientation::Normal);
}

std::optional<core::CorrectionKind> correctionAt(int item) { return choiceAt(item, core::CorrectionKind::FullKernel); }

std::optional<core::SizeScaleKind> scaleAt(int tab) { return choiceAt(tab, core::SizeScaleKind::Custom); }

std::optional<files::DataPage> dataPageAt(int tab) { return choiceAt(tab, files::DataPage::FrequencyData); }

std::optional<app::MainPage> mainPageAt(int tab) { return choiceAt(tab, app::MainPage::Results); }

std::optional<app::ResultPage> resultPageAt(int tab) { return choiceAt(tab, app::ResultPage::Distribution); }

}  // namespace ui

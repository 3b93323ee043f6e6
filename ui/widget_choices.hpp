#pragma once
// The window state's choices as the widgets hold them: the item of a drop-down list, the
// id of a radio button, the index of a tab. A widget index becomes a choice only through
// these, so that an index naming no choice (nothing chosen, a page beyond the choices)
// never turns into a value the enumeration does not have.
#include <optional>

#include "app/window_state.hpp"
#include "core/sample.hpp"
#include "core/size_scale.hpp"
#include "files/sample_document.hpp"

namespace ui {

// The widget's index of a choice.
template <class Choice>
int indexOf(Choice choice) {
  return static_cast<int>(choice);
}
// -1, the index of "nothing chosen", for no measurement type.
int indexOf(std::optional<core::MeasurementType> measurement);

// The choice at a widget's index, or nothing when the index names none.
std::optional<core::MeasurementType> measurementAt(int item);
std::optional<core::FabricType> fabricAt(int button);
std::optional<core::SectionOrientation> orientationAt(int button);
std::optional<core::CorrectionKind> correctionAt(int item);
std::optional<core::SizeScaleKind> scaleAt(int tab);
std::optional<files::DataPage> dataPageAt(int tab);
std::optional<app::MainPage> mainPageAt(int tab);
// Nothing for the proximity page, which follows the result pages.
std::optional<app::ResultPage> resultPageAt(int tab);

}  // namespace ui

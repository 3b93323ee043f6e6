#pragma once
// The per-user settings store of the desktop: QSettings of organisation "Tarnveld" and
// application "Granostereolab" (the registry key Software\Tarnveld\Granostereolab on
// Windows, a configuration file elsewhere).
#include <QSettings>

#include "app/settings.hpp"

namespace ui {

class QtSettingsStore : public app::SettingsStore {
 public:
  QtSettingsStore();
  std::optional<std::string> value(const std::string& name) const override;
  void setValue(const std::string& name, const std::string& text) override;

 private:
  mutable QSettings settings_;
};

}  // namespace ui

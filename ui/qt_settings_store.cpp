/*
 * Keeps each setting as text under its name in QSettings.
 */
#include "ui/qt_settings_store.hpp"

namespace ui {

QtSettingsStore::QtSettingsStore() : settings_(QSettings::NativeFormat, QSettings::UserScope, "Tarnveld", "Granostereolab") {}

std::optional<std::string> QtSettingsStore::value(const std::string& name) const {
  const QString key = QString::fromStdString(name);
  // Tells a name never stored, which gives nullopt, from one stored with an empty text.
  if (!settings_.contains(key)) return std::nullopt;
  return settings_.value(key).toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& name, const std::string& text) {
  settings_.setValue(QString::fromStdString(name), QString::fromStdString(text));
  // QSettings writes with a delay of its own; forcing it here lets the check below see a failed
  // write and report it to this caller.
  settings_.sync();
  if (settings_.status() != QSettings::NoError || !settings_.isWritable())
    throw app::SettingsError("the settings could not be written");
}

}  // namespace ui

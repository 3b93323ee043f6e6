#pragma once
// The choices of the last table import, kept in the user's settings so that the next
// import starts from them: units, pixel size, measured area, data set, minimum size and
// the columns chosen in place of the detected ones.
#include "app/settings.hpp"
#include "app/table_import.hpp"

namespace app {

// A missing or unreadable value keeps the default of TableImportOptions.
TableImportOptions readImportChoices(const SettingsStore& store);

// Throws SettingsError when the store cannot be written.
void writeImportChoices(SettingsStore& store, const TableImportOptions& options);

}  // namespace app

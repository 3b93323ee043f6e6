#pragma once
// The choices of the last table import, kept in the user's settings so that the next
// import starts from them: the sample's unit, the pixel size, where the measured area comes
// from, the data set, the minimum size and the columns the user chose in place of the
// detected ones. The unit of a table, its image size and its measured area belong to that
// table: they are never proposed for the next one.
#include <optional>
#include <string>

#include "app/settings.hpp"
#include "app/table_import.hpp"
#include "files/result_table.hpp"

namespace app {

// A missing or unreadable value keeps the default of TableImportOptions.
TableImportOptions readImportChoices(const SettingsStore& store);

// The columns the table's names give: ImageJ's lengths with their partners and angle, the
// positions and the area. A table without lengths still has its other columns found by
// name; its length stays unchosen.
ColumnNames detectedColumns(const files::ResultTable& table, const std::string& tableName);

// The unit the column names of a table state, as in "Length (mm)" or "Area [µm²]"; nothing
// when they state none, or different ones.
std::optional<TableUnit> unitNamedIn(const files::ResultTable& table);

// Throws SettingsError when the store cannot be written.
void writeImportChoices(SettingsStore& store, const TableImportOptions& options);

}  // namespace app

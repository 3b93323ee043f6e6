#pragma once
// The results table of an image-analysis program (ImageJ/Fiji "Save As" of the Results
// window, a spreadsheet's CSV export): a header row of column names, then one row per
// measured outline. Read as text cells; which cells are numbers is the import's question.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.hpp"

namespace files {

// How the first row of a table is taken. By itself the reader takes it as the header when
// it names columns; a first row of numbers only is data, and the columns have no names.
struct TableLayout {
  bool noHeader = false;                 // the first row is data, whatever it holds
  std::vector<std::string> columnNames;  // of a table without a header row, from the first column
};

struct ResultTable {
  // What the reader found out about the file.
  char separator = ',';             // ',', ';', '\t', or 0 for a table of one column
  char decimalSeparator = '.';      // ',' when the numbers are written with a decimal comma
  bool skippedIndexColumn = false;  // a leading column of row numbers without a name
  // False for a table whose first row is data: its columns are the names given, and
  // "column 7" where none is.
  bool hasHeader = true;

  std::vector<std::string> columns;  // the names, trimmed, as written

  size_t rowCount() const { return rowStarts.empty() ? 0 : rowStarts.size() - 1; }
  // Row 0 is the first row below the header; a cell a row does not have reads as empty.
  std::string_view cell(size_t row, size_t column) const {
    const size_t first = rowStarts[row];
    return text.c_str() + (column < rowStarts[row + 1] - first ? starts[first + column] : text.size());
  }
  // The column of that name: case does not matter, nor blanks around it, nor a trailing
  // "." (ImageJ writes "Perim." and "Circ."). A whole number that names no column is the
  // column's number in the file, from 1 (a column of row numbers without a name counts).
  std::optional<size_t> findColumn(std::string_view name) const;
  // How many columns findColumn would take for that name.
  size_t columnsNamed(std::string_view name) const;

  // The cells lie in the file's text, each quoted field unquoted in place and every cell
  // ended by a NUL written over the separator or line end that followed it: a table of
  // many thousand rows is read without a string, nor a length, for each of its cells.
  // Each row keeps its own cells up to its last one that is not blank (never more than the
  // header names), so that the memory follows what the file holds: the text, and 4 bytes
  // a cell and a row.
  std::string text;
  std::vector<uint32_t> starts;     // of every row's cells, one row after the other
  std::vector<uint32_t> rowStarts;  // where each row's cells begin in starts, and one past the last row
};

// A column name as the matching compares it: trimmed, lower case, without a trailing ".".
std::string comparableColumnName(std::string_view name);

// Reads the bytes of a table file. Detects the separator from the header row, the decimal
// comma (with ";" or tab separators), a UTF-8 byte order mark, CR LF, LF or CR line ends,
// quoted fields (with "" for a quote, separators and line ends inside) and a leading
// unnamed index column; empty names at the end of the header name no column (a
// spreadsheet writes them for columns that were once used), and the cells below them are
// passed over. A table that needs more memory than is free is refused before its cells
// are held. Refused, with the message, when the bytes are no such table;
// table is then left incomplete. fileName names the file in the messages. (A status and
// the table filled in place: a table of many thousand rows is not copied.)
// The layout says how the first row is taken; names given for a table whose first row
// names its columns are refused.
core::Status readResultTable(std::string_view bytes, const std::string& fileName, ResultTable& table,
                             const TableLayout& layout = {});

// Reads the table file at path (the message names the file, without its folder).
core::Status readResultTableFile(const std::string& path, ResultTable& table, const TableLayout& layout = {});

// Whether a first row names columns: a field that is neither blank nor a number.
bool namesColumns(std::string_view firstLine, char separator);

// Whether the file at path is a results table rather than a sample file: a readable file
// that does not start as a sample file does (with "<?xml" or "Granostereolab"), and has a
// ".csv" or ".tsv" name or a first line of column names separated by commas, semicolons
// or tabs (an older sample file starts with numbers).
bool isResultTableFile(const std::string& path);

// The same over the first bytes of a file and its name.
bool looksLikeResultTable(std::string_view firstBytes, const std::string& fileName);

}  // namespace files

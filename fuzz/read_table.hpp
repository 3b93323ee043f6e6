#pragma once
// One fuzz input of the results-table reader: any bytes are read or refused with a
// message, never a crash, and a table that is read is whole. The reader cuts its cells
// in place inside the file's text, so a cell that starts outside that text, or rows that
// do not fill the header's columns, is the fault to look for.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/result_table.hpp"

namespace fuzz {

// Whether the bytes are refused, or read as a table whose every row has no more cells
// than columns, each inside the text. The first bytes are also asked whether they start a table.
inline bool readsWholeOrRefuses(std::string_view bytes) {
  (void)files::looksLikeResultTable(bytes.substr(0, 4096), "fuzz.txt");
  static files::ResultTable table;  // read afresh: the reader starts from an empty table
  if (!files::readResultTable(bytes, "fuzz.csv", table).ok()) return true;
  if (table.columns.empty() || table.rowStarts.empty() || table.rowStarts.front() != 0 ||
      table.rowStarts.back() != table.starts.size())
    return false;
  for (size_t row = 0; row < table.rowCount(); ++row)
    if (table.rowStarts[row + 1] < table.rowStarts[row] ||
        table.rowStarts[row + 1] - table.rowStarts[row] > table.columns.size())
      return false;
  // The memory follows what the input holds: its text, and 4 bytes for each of its cells
  // and rows, of which it has no more than it has bytes.
  const size_t held = table.text.size() + sizeof(uint32_t) * (table.starts.capacity() + table.rowStarts.capacity());
  if (held > 10 * bytes.size() + 64) return false;
  for (uint32_t start : table.starts)
    if (start > table.text.size()) return false;
  return true;
}

// The check of one input; a failure aborts, for libFuzzer to keep the input.
inline void expectReadsWholeOrRefuses(std::string_view bytes) {
  if (!readsWholeOrRefuses(bytes)) std::abort();
}

}  // namespace fuzz

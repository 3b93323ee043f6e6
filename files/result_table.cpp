// A reader of its own rather than one of Debian's CSV libraries: libcsv (C, callbacks) and
// libfccp (the Fast C++ CSV Parser, separator and column count fixed at compile time)
// both read quoted fields well, but neither detects the separator, the decimal comma, a
// byte order mark or ImageJ's unnamed row-number column, which are most of what a results
// table needs; quoting is a small part, and reading in place keeps a 20001-row table fast.
#include "files/result_table.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "core/number_text.hpp"
#include "files/file_bytes.hpp"
#include "files/file_messages.hpp"
#include "files/memory_budget.hpp"
#include "files/paths.hpp"

namespace files {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// The separator of the header row: the most frequent of tab, semicolon and comma outside
// quotes (on a tie in that order, since a name holds a comma sooner than a tab); 0 when
// the header has none, a table of one column.
char detectSeparator(std::string_view text) {
  int tabs = 0, semicolons = 0, commas = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (isLineEnd(c)) break;
    tabs += c == '\t';
    semicolons += c == ';';
    commas += c == ',';
  }
  if (tabs == 0 && semicolons == 0 && commas == 0) return 0;
  if (tabs >= semicolons && tabs >= commas) return '\t';
  return semicolons >= commas ? ';' : ',';
}

// Splits the text into records of fields. A quoted field is unquoted where it stands: its
// text never grows, so it is written over its own quotes. Every field is ended by a NUL
// written over what follows it; the last one ends where the text does.
class Splitter {
 public:
  Splitter(std::string& text, size_t start, char separator) : text_(text), at_(start), separator_(separator) {
    ends_[static_cast<unsigned char>('\n')] = ends_[static_cast<unsigned char>('\r')] = true;
    if (separator != 0) ends_[static_cast<unsigned char>(separator)] = true;
  }

  bool atEnd() const { return at_ >= text_.size(); }
  int line() const { return recordLine_; }

  // Where the fields of the next record start, in place of those in fields. False when a
  // quoted field runs to the end of the text.
  bool next(std::vector<uint32_t>& fields) {
    fields.clear();
    recordLine_ = line_;
    const size_t size = text_.size();
    for (;;) {
      const size_t start = at_;
      size_t end = at_;
      if (at_ < size && text_[at_] == '"' && !readQuoted(end)) return false;
      if (end == at_) {
        while (at_ < size && !endsField(text_[at_])) ++at_;
        end = at_;
      } else {
        // What follows the closing quote up to the separator is kept too, as a spreadsheet
        // would show it.
        while (at_ < size && !endsField(text_[at_])) text_[end++] = text_[at_++];
      }
      fields.push_back(static_cast<uint32_t>(start));
      if (at_ >= size) {
        if (end < size) text_[end] = '\0';
        return true;
      }
      const char after = text_[at_++];
      text_[end] = '\0';
      if (separator_ != 0 && after == separator_) continue;
      if (after == '\r' && at_ < size && text_[at_] == '\n') ++at_;
      ++line_;
      return true;
    }
  }

 private:
  bool endsField(char c) const { return ends_[static_cast<unsigned char>(c)]; }

  // From the opening quote to the closing one, "" standing for a quote; the text goes to
  // end, from the opening quote on.
  bool readQuoted(size_t& end) {
    ++at_;
    for (;;) {
      if (at_ >= text_.size()) return false;
      const char c = text_[at_++];
      if (c == '"') {
        if (at_ < text_.size() && text_[at_] == '"')
          ++at_;
        else
          return true;
      } else if (c == '\n' || (c == '\r' && (at_ >= text_.size() || text_[at_] != '\n'))) {
        ++line_;
      }
      text_[end++] = c;
    }
  }

  std::string& text_;
  size_t at_;
  char separator_;
  bool ends_[256] = {};  // the separator and the line ends
  int line_ = 1;
  int recordLine_ = 1;
};

// Whether the cell is a number written with this decimal separator, which it holds.
bool isDecimalNumber(std::string_view cell, char separator) {
  return cell.find(separator) != std::string_view::npos && core::parseNumber(cell, separator).has_value();
}

// A decimal comma when some number has one and none has a decimal point. Tables with comma
// separators have decimal points.
char detectDecimalSeparator(const ResultTable& table) {
  if (table.separator == ',') return '.';
  bool comma = false;
  for (uint32_t start : table.starts) {
    const std::string_view cell = table.text.c_str() + start;
    if (isDecimalNumber(cell, '.')) return '.';  // a decimal point decides, whatever else follows
    if (!comma && isDecimalNumber(cell, ',')) comma = true;
  }
  return comma ? ',' : '.';
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

std::string comparableColumnName(std::string_view name) {
  std::string_view t = core::trimmed(name);
  if (!t.empty() && t.back() == '.') t.remove_suffix(1);
  std::string result(core::trimmed(t));
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

size_t ResultTable::columnsNamed(std::string_view name) const {
  const std::string wanted = comparableColumnName(name);
  if (wanted.empty()) return 0;
  return static_cast<size_t>(std::count_if(columns.begin(), columns.end(), [&](const std::string& column) {
    return comparableColumnName(column) == wanted;
  }));
}

std::optional<size_t> ResultTable::findColumn(std::string_view name) const {
  const std::string wanted = comparableColumnName(name);
  if (wanted.empty()) return std::nullopt;
  for (size_t c = 0; c < columns.size(); ++c)
    if (comparableColumnName(columns[c]) == wanted) return c;
  // A column by its number in the file.
  if (!std::all_of(wanted.begin(), wanted.end(), [](char c) { return c >= '0' && c <= '9'; }) || wanted.size() > 9)
    return std::nullopt;
  const size_t first = skippedIndexColumn ? 2 : 1;  // the number of columns[0]
  const size_t number = std::stoul(wanted);
  if (number < first || number - first >= columns.size()) return std::nullopt;
  return number - first;
}

bool namesColumns(std::string_view line, char separator) {
  for (size_t start = 0;;) {
    size_t end = line.size();
    bool quoted = false;
    for (size_t i = start; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (!quoted && separator != 0 && line[i] == separator) {
        end = i;
        break;
      }
    }
    std::string_view field = core::trimmed(line.substr(start, end - start));
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    if (!core::isBlank(field) && !core::parseNumber(field, '.') && !core::parseNumber(field, ',')) return true;
    if (end == line.size()) return false;
    start = end + 1;
  }
}

namespace {

// Room for the cells of the rows below the header, estimated before any is held: no more
// than the header's columns a line, nor than the separators and line ends that end cells.
core::Status reserveCells(ResultTable& table, const std::string& fileName, size_t width) {
  const std::string& text = table.text;
  const auto count = [&](char c) { return static_cast<size_t>(std::count(text.begin(), text.end(), c)); };
  const size_t lines = std::max(count('\n'), count('\r')) + 1;
  const size_t cellEnds = (table.separator != 0 ? count(table.separator) : 0) + lines;
  const size_t cells = std::min(width * lines, cellEnds);
  const uint64_t bytes = sizeof(uint32_t) * (static_cast<uint64_t>(cells) + lines + 1);
  if (auto room = checkMemoryFor(fileName, bytes); !room.ok()) return room;
  table.starts.reserve(cells);
  table.rowStarts.reserve(lines + 1);
  table.rowStarts.push_back(0);
  return {};
}

// The names of a table without a header row: those given, then "column 7" for the others.
void nameColumns(const TableLayout& layout, size_t fields, ResultTable& table) {
  table.hasHeader = false;
  table.columns = layout.columnNames;
  for (std::string& name : table.columns) name = std::string(core::trimmed(name));
  if (table.columns.size() > 1 && table.columns.front().empty()) {
    table.columns.erase(table.columns.begin());
    table.skippedIndexColumn = true;
  }
  const size_t first = table.skippedIndexColumn ? 2 : 1;
  for (size_t c = table.columns.size(); c + (first - 1) < fields; ++c)
    table.columns.push_back("column " + std::to_string(c + first));
  for (size_t c = 0; c < table.columns.size(); ++c)
    if (table.columns[c].empty()) table.columns[c] = "column " + std::to_string(c + first);
}

// Reads the table whose file's text table.text holds.
core::Status readText(const std::string& fileName, ResultTable& table, const TableLayout& layout) {
  const std::string name = quoted(fileName);
  std::string_view bytes = table.text;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    return core::Status::error(name + " is saved as UTF-16 text: save the table as CSV (UTF-8) and import it again");
  if (bytes.find('\0') != std::string_view::npos)
    return core::Status::error(name +
                               " is not a text table (a spreadsheet's own file?): save it as CSV and import it again");
  if (bytes.size() >= UINT32_MAX) return core::Status::error(name + " is too large for a results table");
  const size_t start = bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;

  table.separator = detectSeparator(bytes.substr(start));
  Splitter splitter(table.text, start, table.separator);
  std::vector<uint32_t> fields;
  const auto isBlankField = [&](uint32_t start) { return core::isBlank(table.text.c_str() + start); };
  auto blank = [&] { return std::all_of(fields.begin(), fields.end(), isBlankField); };
  auto nextRecord = [&]() -> core::Status {
    bool blankLine = false;
    do {
      if (!splitter.next(fields))
        return core::Status::error(name + ": the quoted text that starts on line " + std::to_string(splitter.line()) +
                                   " has no closing quote");
      blankLine = blank();
    } while (blankLine && !splitter.atEnd());
    if (blankLine) fields.clear();
    return {};
  };

  // A first row of numbers is data: a table without a header row.
  const std::string_view firstLine = bytes.substr(start, bytes.find_first_of("\r\n", start) - start);
  const bool header = !layout.noHeader && namesColumns(firstLine, table.separator);
  if (header && !layout.columnNames.empty())
    return core::Status::error(name + " names its columns in its first row (" + std::string(firstLine.substr(0, 60)) +
                               "): the column names given are for a table without a header row; leave them out to "
                               "take its own, or read that row as data (--no-header)");
  std::vector<uint32_t> firstRow;
  if (auto status = nextRecord(); !status.ok()) return status;
  if (fields.empty()) return core::Status::error(name + " is empty: it holds no table");
  // The header's fields; the empty ones at its end name a column only where a row has a
  // value below them.
  size_t headerFields = fields.size();
  if (header) {
    while (fields.size() > 1 && isBlankField(fields.back())) fields.pop_back();
    for (uint32_t start : fields) table.columns.emplace_back(core::trimmed(table.text.c_str() + start));
    // ImageJ writes its row numbers in a first column whose name is blank.
    if (table.columns.size() > 1 && table.columns.front().empty()) {
      table.columns.erase(table.columns.begin());
      table.skippedIndexColumn = true;
    }
  } else {
    nameColumns(layout, fields.size(), table);
    firstRow = fields;
    headerFields = table.columns.size() + (table.skippedIndexColumn ? 1 : 0);
  }
  const size_t width = table.columns.size();
  // The values a row may have after its row number: as many as the header has fields.
  const size_t allowed = headerFields - (table.skippedIndexColumn ? 1 : 0);
  if (auto status = reserveCells(table, fileName, width); !status.ok()) return status;

  bool first = header;
  size_t widest = 0;  // of the rows' cells
  while (!firstRow.empty() || !splitter.atEnd()) {
    if (!firstRow.empty()) {
      fields.swap(firstRow);
      firstRow.clear();
    } else if (auto status = nextRecord(); !status.ok()) {
      return status;
    }
    if (fields.empty()) break;
    // Row numbers without a name in the header: every row has one value more. (A row that
    // only ends in a separator has a blank value more at its end instead.)
    if (first && !table.skippedIndexColumn && fields.size() == headerFields + 1 && !isBlankField(fields.back()))
      table.skippedIndexColumn = true;
    first = false;
    const size_t skipped = table.skippedIndexColumn && fields.size() > 1 ? 1 : 0;
    const size_t count = fields.size() - skipped;
    if (count > allowed &&
        !std::all_of(fields.begin() + static_cast<std::ptrdiff_t>(skipped + allowed), fields.end(), isBlankField))
      return core::Status::error(name + ", line " + std::to_string(splitter.line()) + ": " + std::to_string(count) +
                                 " values, but the " + (header ? "header names " : "table has ") +
                                 std::to_string(allowed) + " columns");
    // The row's cells to its last one that is not blank.
    size_t kept = std::min(count, allowed);
    while (kept > 0 && isBlankField(fields[skipped + kept - 1])) --kept;
    widest = std::max(widest, kept);
    table.starts.insert(table.starts.end(), fields.begin() + static_cast<std::ptrdiff_t>(skipped),
                        fields.begin() + static_cast<std::ptrdiff_t>(skipped + kept));
    table.rowStarts.push_back(static_cast<uint32_t>(table.starts.size()));
  }
  // Values below empty names at the header's end keep their columns, without a name.
  if (widest > table.columns.size()) table.columns.resize(widest);
  table.decimalSeparator = detectDecimalSeparator(table);
  return {};
}

}  // namespace

core::Status readResultTable(std::string_view bytes, const std::string& fileName, ResultTable& table,
                             const TableLayout& layout) {
  table = ResultTable();
  table.text.assign(bytes);
  return readText(fileName, table, layout);
}

core::Status readResultTableFile(const std::string& path, ResultTable& table, const TableLayout& layout) {
  auto bytes = readFileBytes(path);
  if (!bytes.ok()) return bytes.status();
  table = ResultTable();
  table.text = std::move(bytes).take();
  return readText(fileNameOf(path), table, layout);
}

namespace {

// Whether a line is text: no control characters but the tab, which random bytes or a
// binary file would hold.
bool isText(std::string_view line) {
  return std::none_of(line.begin(), line.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7F;
  });
}

// The fields of one line cut at the separator outside quotes.
size_t fieldCount(std::string_view line, char separator) {
  size_t fields = 1;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == separator && !quoted) ++fields;
  }
  return fields;
}

}  // namespace

bool looksLikeResultTable(std::string_view firstBytes, const std::string& fileName) {
  // A sample file says so in its first bytes, whatever its name.
  if (firstBytes.starts_with(ByteOrderMark)) firstBytes.remove_prefix(ByteOrderMark.size());
  if (firstBytes.starts_with("<?xml") || firstBytes.starts_with("Granostereolab")) return false;
  std::string extension = fileName.size() >= 4 ? fileName.substr(fileName.size() - 4) : "";
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".csv" || extension == ".tsv") return true;
  const std::string_view line = firstBytes.substr(0, std::min(firstBytes.find_first_of("\r\n"), firstBytes.size()));
  const char separator = detectSeparator(line);
  if (separator == 0 || !isText(line)) return false;
  // A first row of values is cut by the same separator, into no more cells than the header
  // names: a line of prose with a comma in it, followed by more prose, is no header.
  std::string_view next = firstBytes.substr(line.size());
  while (!next.empty() && isLineEnd(next.front())) next.remove_prefix(1);
  next = next.substr(0, std::min(next.find_first_of("\r\n"), next.size()));
  if (!core::isBlank(next)) {
    const size_t cells = fieldCount(next, separator);
    if (cells < 2 || cells > fieldCount(line, separator)) return false;
  }
  // A name is a field with a letter that is no number ("1.5E3" has a letter too).
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(line.find(separator, start), line.size());
    std::string_view field = core::trimmed(line.substr(start, end - start));
    if (!field.empty() && field.front() == '"') field = field.substr(1, field.find('"', 1) - 1);
    const bool hasLetter =
        std::any_of(field.begin(), field.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (hasLetter && !core::parseNumber(field, '.') && !core::parseNumber(field, ',')) return true;
    if (end == line.size()) return false;
    start = end + 1;
  }
}

bool isResultTableFile(const std::string& path) {
  auto bytes = readFileStart(path, 4096);
  return bytes.ok() && looksLikeResultTable(*bytes, fileNameOf(path));
}

}  // namespace files

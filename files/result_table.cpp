#include "files/result_table.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "core/number_text.hpp"
#include "files/file_bytes.hpp"
#include "files/file_messages.hpp"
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

// Splits the text into records of fields.
class Splitter {
 public:
  Splitter(std::string_view text, char separator) : text_(text), separator_(separator) {}

  bool atEnd() const { return at_ >= text_.size(); }
  int line() const { return recordLine_; }
  bool unclosedQuote() const { return unclosedQuote_; }

  // The fields of the next record, in place of those in fields. False when a quoted field
  // runs to the end of the text.
  bool next(std::vector<std::string>& fields) {
    fields.clear();
    recordLine_ = line_;
    for (;;) {
      std::string& field = fields.emplace_back();
      if (at_ < text_.size() && text_[at_] == '"' && !readQuoted(field)) return false;
      const size_t start = at_;
      while (at_ < text_.size() && !isLineEnd(text_[at_]) && !(separator_ != 0 && text_[at_] == separator_)) ++at_;
      field.append(text_.substr(start, at_ - start));
      if (at_ >= text_.size()) return true;
      if (text_[at_++] == separator_ && separator_ != 0) continue;
      if (text_[at_ - 1] == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
      ++line_;
      return true;
    }
  }

 private:
  // From the opening quote to the closing one; "" stands for a quote. What follows the
  // closing quote up to the separator is kept too, as a spreadsheet would show it.
  bool readQuoted(std::string& field) {
    ++at_;
    for (;;) {
      if (at_ >= text_.size()) {
        unclosedQuote_ = true;
        return false;
      }
      const char c = text_[at_++];
      if (c == '"') {
        if (at_ < text_.size() && text_[at_] == '"')
          ++at_;
        else
          return true;
      } else if (c == '\n' || (c == '\r' && (at_ >= text_.size() || text_[at_] != '\n'))) {
        ++line_;
      }
      field += c;
    }
  }

  std::string_view text_;
  char separator_;
  size_t at_ = 0;
  int line_ = 1;
  int recordLine_ = 1;
  bool unclosedQuote_ = false;
};

bool isBlankRecord(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return core::isBlank(f); });
}

// Whether the cell is a number written with this decimal separator, which it holds.
bool isDecimalNumber(const std::string& cell, char separator) {
  return cell.find(separator) != std::string::npos && core::parseNumber(cell, separator).has_value();
}

// A decimal comma when some number has one and none has a decimal point. Tables with comma
// separators have decimal points.
char detectDecimalSeparator(const ResultTable& table) {
  if (table.separator == ',') return '.';
  bool comma = false, point = false;
  for (const std::string& cell : table.cells) {
    if (!comma && isDecimalNumber(cell, ',')) comma = true;
    if (!point && isDecimalNumber(cell, '.')) point = true;
    if (point) break;  // a decimal point decides, whatever else follows
  }
  return comma && !point ? ',' : '.';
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

std::optional<size_t> ResultTable::findColumn(std::string_view name) const {
  const std::string wanted = comparableColumnName(name);
  if (wanted.empty()) return std::nullopt;
  for (size_t c = 0; c < columns.size(); ++c)
    if (comparableColumnName(columns[c]) == wanted) return c;
  return std::nullopt;
}

core::Status readResultTable(std::string_view bytes, const std::string& fileName, ResultTable& table) {
  const std::string name = quoted(fileName);
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    return core::Status::error(name + " is saved as UTF-16 text: save the table as CSV (UTF-8) and import it again");
  if (bytes.find('\0') != std::string_view::npos)
    return core::Status::error(name +
                               " is not a text table (a spreadsheet's own file?): save it as CSV and import it again");
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());

  table = ResultTable();
  table.separator = detectSeparator(bytes);
  Splitter splitter(bytes, table.separator);
  std::vector<std::string> fields;
  auto nextRecord = [&]() -> core::Status {
    do {
      if (!splitter.next(fields))
        return core::Status::error(name + ": the quoted text that starts on line " + std::to_string(splitter.line()) +
                                   " has no closing quote");
    } while (isBlankRecord(fields) && !splitter.atEnd());
    if (isBlankRecord(fields)) fields.clear();
    return {};
  };

  if (auto status = nextRecord(); !status.ok()) return status;
  if (fields.empty()) return core::Status::error(name + " is empty: it holds no table");
  for (std::string& field : fields) table.columns.emplace_back(core::trimmed(field));
  // ImageJ writes its row numbers in a first column whose name is blank.
  if (table.columns.size() > 1 && table.columns.front().empty()) {
    table.columns.erase(table.columns.begin());
    table.skippedIndexColumn = true;
  }
  const size_t width = table.columns.size();
  table.cells.reserve(width * static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n') + 1));

  bool first = true;
  while (!splitter.atEnd()) {
    if (auto status = nextRecord(); !status.ok()) return status;
    if (fields.empty()) break;
    // Row numbers without a name in the header: every row has one value more.
    // (A row that only ends in a separator has a blank value more at its end instead.)
    if (first && !table.skippedIndexColumn && fields.size() == width + 1 && !core::isBlank(fields.back()))
      table.skippedIndexColumn = true;
    first = false;
    auto begin = fields.begin() + (table.skippedIndexColumn && fields.size() > 1 ? 1 : 0);
    const size_t count = static_cast<size_t>(fields.end() - begin);
    if (count > width && !std::all_of(begin + static_cast<std::ptrdiff_t>(width), fields.end(),
                                      [](const std::string& f) { return core::isBlank(f); }))
      return core::Status::error(name + ", line " + std::to_string(splitter.line()) + ": " + std::to_string(count) +
                                 " values, but the header names " + std::to_string(width) + " columns");
    for (size_t c = 0; c < width; ++c)
      table.cells.push_back(c < count ? std::move(begin[static_cast<std::ptrdiff_t>(c)]) : std::string());
  }
  table.decimalSeparator = detectDecimalSeparator(table);
  return {};
}

core::Status readResultTableFile(const std::string& path, ResultTable& table) {
  auto bytes = readFileBytes(path);
  if (!bytes) return core::Status::error(msg::cannotOpen(path));
  return readResultTable(*bytes, fileNameOf(path), table);
}

bool looksLikeResultTable(std::string_view firstBytes, const std::string& fileName) {
  std::string extension = fileName.size() >= 4 ? fileName.substr(fileName.size() - 4) : "";
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".csv" || extension == ".tsv") return true;
  if (firstBytes.starts_with(ByteOrderMark)) firstBytes.remove_prefix(ByteOrderMark.size());
  if (firstBytes.starts_with("<?xml") || firstBytes.starts_with("Granostereolab")) return false;
  const std::string_view line = firstBytes.substr(0, std::min(firstBytes.find_first_of("\r\n"), firstBytes.size()));
  const char separator = detectSeparator(line);
  if (separator == 0) return false;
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
  auto bytes = readFileBytes(path, 4096);
  return bytes && looksLikeResultTable(*bytes, fileNameOf(path));
}

}  // namespace files

/*
 * Moves one position forward through the text, cutting words at blanks and line ends before
 * parsing them. Line ends are passed only in skipLineEnd, which keeps line_ in step with the
 * position for UnexpectedData.
 */
#include "files/legacy_scanner.hpp"

#include "core/number_text.hpp"

namespace files {

void LegacyScanner::skipLineEnd() {
  if (atEnd()) return;
  // CR LF is one line end: on "a\r\nb" the position moves by two but the line by one.
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

void LegacyScanner::skipBlanks() {
  while (!atEnd() && isBlank(text_[pos_])) ++pos_;
}

std::string_view LegacyScanner::readLine() {
  size_t start = pos_;
  while (!atEnd() && !isLineEnd(text_[pos_])) ++pos_;
  // A view into the scanned text, valid only while that text lives.
  std::string_view result = text_.substr(start, pos_ - start);
  skipLineEnd();
  return result;
}

std::optional<std::string_view> LegacyScanner::nextWord() {
  for (;;) {
    skipBlanks();
    if (atEnd()) return std::nullopt;
    if (!isLineEnd(text_[pos_])) break;
    skipLineEnd();
  }
  size_t start = pos_;
  while (!atEnd() && !isBlank(text_[pos_]) && !isLineEnd(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

std::optional<double> LegacyScanner::nextNumber() {
  auto word = nextWord();
  if (!word) return std::nullopt;
  auto value = core::parseNumber(*word, '.');
  // The word is consumed but not the line end after it, so line_ is still the word's own line.
  if (!value) throw UnexpectedData{line_};
  return value;
}

double LegacyScanner::requireNumber() {
  auto value = nextNumber();
  if (!value) throw UnexpectedData{line_};
  return *value;
}

long long LegacyScanner::requireInteger() {
  auto word = nextWord();
  auto value = word ? core::parseInteger(*word) : std::nullopt;
  if (!value) throw UnexpectedData{line_};
  return *value;
}

bool LegacyScanner::lineHasMore() {
  skipBlanks();
  return !atEnd() && !isLineEnd(text_[pos_]);
}

// Looks ahead without moving the position.
bool LegacyScanner::onlyBlanksRemain() {
  for (size_t i = pos_; i < text_.size(); ++i)
    if (!isBlank(text_[i]) && !isLineEnd(text_[i])) return false;
  return true;
}

}  // namespace files

#pragma once
// Reads the plain-text sample files of older versions: numbers with "." as decimal point
// separated by blanks or line ends (CR LF, LF or CR), and whole lines.
#include <optional>
#include <string>
#include <string_view>

namespace files {

// A read that found something other than what the layout expects, on this line.
struct UnexpectedData {
  int line;
};

class LegacyScanner {
 public:
  explicit LegacyScanner(std::string_view text) : text_(text) {}

  int line() const { return line_; }
  bool atEnd() const { return pos_ >= text_.size(); }
  void restart() {
    pos_ = 0;
    line_ = 1;
  }

  // The rest of the current line, without its end; moves to the next line.
  std::string_view readLine();
  // Moves to the start of the next line.
  void skipLine() { readLine(); }
  // The next number, across blanks and line ends; nothing at the end of the text.
  // Throws UnexpectedData when the next word is not a number.
  std::optional<double> nextNumber();
  // The next number, which must be there.
  double requireNumber();
  // The next whole number, which must be there.
  long long requireInteger();
  // Whether another word follows on the current line.
  bool lineHasMore();
  // Whether only blanks and line ends remain.
  bool onlyBlanksRemain();

 private:
  static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
  void skipLineEnd();
  void skipBlanks();
  std::optional<std::string_view> nextWord();

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace files

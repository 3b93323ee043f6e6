#pragma once
// How an operation reports a problem with the user's input: a status that is fine, or
// holds the message that stops the operation, in the program's words, and the kind of box
// it is shown in. Exceptions are kept for I/O and programming errors.
#include <cassert>
#include <string>
#include <utility>

namespace core {

// An error box, a plain message box, or no box at all (the user was asked already).
enum class ProblemKind { Error, Notice, Silent };

class [[nodiscard]] Status {
 public:
  Status() = default;  // fine
  static Status error(std::string message) { return {ProblemKind::Error, std::move(message)}; }
  static Status notice(std::string message) { return {ProblemKind::Notice, std::move(message)}; }
  static Status silent() { return {ProblemKind::Silent, {}}; }

  bool ok() const { return !failed_; }
  ProblemKind kind() const { return kind_; }
  const std::string& message() const { return message_; }

 private:
  Status(ProblemKind kind, std::string message) : failed_(true), kind_(kind), message_(std::move(message)) {}
  bool failed_ = false;
  ProblemKind kind_ = ProblemKind::Error;
  std::string message_;
};

// A value, or the status that says why there is none.
template <class T>
class [[nodiscard]] Checked {
 public:
  Checked(T value) : value_(std::move(value)) {}
  Checked(Status problem) : status_(std::move(problem)) { assert(!status_.ok()); }

  bool ok() const { return status_.ok(); }
  const Status& status() const { return status_; }
  // The value; only when ok.
  const T& value() const {
    assert(ok());
    return value_;
  }
  const T& operator*() const { return value(); }
  // The value, handed over without a copy; only when ok.
  T take() && {
    assert(ok());
    return std::move(value_);
  }
  const T* operator->() const { return &value(); }

 private:
  T value_{};
  Status status_;
};

}  // namespace core

#pragma once
// What one of the C++ libraries the engine is built with lacks, with the standard's
// behaviour: reading and writing floating-point numbers (std::from_chars, std::to_chars)
// and a thread that joins when it goes (std::jthread). Where the library has them, these
// are the standard's own, so that every build reads and writes the same numbers.
#include <charconv>
#include <thread>
#include <utility>

namespace core {

// std::from_chars of a double in the general format: the same texts accepted, the same
// value, and result_out_of_range (the value left as it was) where the number is too large
// or too small for a double.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

// std::to_chars of a double in the given format (scientific, fixed or general) with the
// given precision.
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision);

#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
class JoiningThread {
 public:
  template <typename Work>
  explicit JoiningThread(Work&& work) : thread_(std::forward<Work>(work)) {}
  JoiningThread(JoiningThread&&) noexcept = default;
  JoiningThread& operator=(JoiningThread&&) = delete;
  JoiningThread(const JoiningThread&) = delete;
  JoiningThread& operator=(const JoiningThread&) = delete;
  ~JoiningThread() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};
#endif

}  // namespace core

#pragma once
// What one of the C++ libraries the engine is built with lacks, with the standard's
// behaviour: reading and writing floating-point numbers (std::from_chars, std::to_chars),
// a value's bits seen as another type (std::bit_cast) and a thread that joins when it goes
// (std::jthread). Where the library has them, these
// are the standard's own, so that every build reads and writes the same numbers.
#include <bit>
#include <charconv>
#include <cstring>
#include <thread>
#include <type_traits>
#include <utility>

namespace core {

// std::from_chars of a double in the general format: the same texts accepted, the same
// value, and result_out_of_range (the value left as it was) where the number is too large
// or too small for a double.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

// std::to_chars of a double in the given format (scientific, fixed or general) with the
// given precision.
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision);

// std::bit_cast of trivially copyable values of one size.
template <typename To, typename From>
To bitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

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

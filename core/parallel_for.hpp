#pragma once
// Runs independent pieces of work on the machine's cores. Each piece writes only its own
// result, so what comes out does not depend on how many threads there are or which
// thread took which piece; where no thread can be started (a web page without
// cross-origin isolation), this thread does all of them.
#include <algorithm>
#include <atomic>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "core/library_shims.hpp"

namespace core {

// The cores this machine offers, at least one.
inline int availableCores() { return std::max(1u, std::thread::hardware_concurrency()); }

// Calls work(i) for i = 0..count-1 on up to `threads` threads (all cores when 0).
inline void parallelFor(int count, int threads, const std::function<void(int)>& work) {
  if (threads <= 0) threads = availableCores();
  threads = std::min(threads, count);
  if (threads <= 1) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<int> next{0};
  auto worker = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  std::vector<JoiningThread> pool;
  pool.reserve(static_cast<size_t>(threads - 1));
  try {
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  } catch (const std::system_error&) {
    // The pieces go to whichever threads there are.
  }
  worker();
}

}  // namespace core

#pragma once
// Runs independent pieces of work on the machine's cores. Each piece writes only its own
// result, so what comes out does not depend on how many threads there are or which
// thread took which piece; where no thread can be started (a web page without
// cross-origin isolation), this thread does all of them.
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "core/library_shims.hpp"

namespace core {

// Calls work(i) for i = 0..count-1 on up to `threads` threads, never more than the pieces.
inline void parallelFor(int count, int threads, const std::function<void(int)>& work) {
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

// Calls work(row, piece) for every piece of every row, all as one batch (so that no thread
// waits at the end of a row for the others), and rowDone(row) for each row in order as soon
// as it and every row before it are done: one call at a time, from the thread that finished.
inline void parallelForRows(int rows, int pieces, int threads, const std::function<void(int, int)>& work,
                            const std::function<void(int)>& rowDone) {
  std::mutex reporting;
  std::vector<int> left(static_cast<size_t>(std::max(rows, 0)), pieces);
  int nextRow = 0;
  auto report = [&] {
    while (nextRow < rows && left[static_cast<size_t>(nextRow)] == 0) rowDone(nextRow++);
  };
  parallelFor(rows * pieces, threads, [&](int i) {
    work(i / pieces, i % pieces);
    const std::lock_guard<std::mutex> lock(reporting);
    --left[static_cast<size_t>(i / pieces)];
    report();
  });
  const std::lock_guard<std::mutex> lock(reporting);
  report();  // rows of no pieces
}

}  // namespace core

/*
 * Waits for the worker in slices of 20 ms and lets the host handle its events between them, on the
 * calling thread.
 */
#include "app/run_aside.hpp"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace app {

void runAside(Host& host, const std::function<void()>& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  (void)host;
  work();
#else
  std::mutex m;
  std::condition_variable finished;
  bool done = false;
  std::exception_ptr failure;
  std::thread aside([&] {
    try {
      work();
    } catch (...) {
      // An exception leaving a thread's function would end the program, so it is carried over to
      // the caller.
      failure = std::current_exception();
    }
    const std::lock_guard<std::mutex> lock(m);
    done = true;
    finished.notify_one();
  });
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(m);
      if (finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; })) break;
    }
    // The lock is released by now, so the worker can set done while events are handled.
    host.processPendingEvents();
  }
  // A joinable thread must be joined before it is destroyed, hence before the rethrow.
  aside.join();
  if (failure) std::rethrow_exception(failure);
#endif
}

}  // namespace app

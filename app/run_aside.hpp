#pragma once
// Long work run beside the window, so that it keeps repainting: a sample file of a
// million outlines takes a second or more to read.
#include <functional>

#include "app/host.hpp"

namespace app {

// Runs work on a thread of its own while the host handles the window's pending events,
// and returns once it is done, with any exception it threw. The caller keeps other
// operations from starting meanwhile (WindowSession::running) and hands work nothing the
// window reads. Where the platform has no threads, work runs here, the window waiting.
void runAside(Host& host, const std::function<void()>& work);

}  // namespace app

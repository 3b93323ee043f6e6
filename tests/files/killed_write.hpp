#pragma once
// A write killed half-way: it runs in a child process whose file size limit ends it with
// SIGXFSZ at a known point, as a kill would at any other.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>

namespace fixtures {

// Whether this system starts processes: WebAssembly under Node has none, and no write can
// be killed half-way there.
inline bool systemStartsProcesses() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  if (child < 0) return errno != ENOSYS;
  waitpid(child, nullptr, 0);
  return true;
}

// Whether the write was killed (rather than run to its end); it must write past 64 KiB.
inline bool killedWhileWriting(const std::function<void()>& write) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit small{65536, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    write();
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace fixtures

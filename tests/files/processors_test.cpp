#include "files/processors.hpp"

#include <gtest/gtest.h>
#include <sched.h>

namespace {

// Only Linux sets a process's CPU affinity (WebAssembly under Node has none).
#if defined(__linux__)
// Restores the affinity the test process had.
struct KeptAffinity {
  cpu_set_t saved{};
  KeptAffinity() { sched_getaffinity(0, sizeof saved, &saved); }
  ~KeptAffinity() { sched_setaffinity(0, sizeof saved, &saved); }
};

// A process allowed on one processor gets one thread, whatever the machine has; asked for
// more, it gets what it asked, and never more threads than pieces of work.
TEST(Processors, TheAffinityBoundsTheThreadsAndThePiecesBoundThemToo) {
  KeptAffinity kept;
  ASSERT_GE(files::usableProcessors(), 1);
  EXPECT_LE(files::usableProcessors(), CPU_COUNT(&kept.saved));
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &kept.saved)) {
      CPU_SET(cpu, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(files::usableProcessors(), 1);
  EXPECT_EQ(files::threadsFor(100), 1);
  EXPECT_EQ(files::threadsFor(100, 4), 4);
  EXPECT_EQ(files::threadsFor(2, 4), 2);
  EXPECT_EQ(files::threadsFor(0), 1);
}
#endif

}  // namespace

#include "files/processors.hpp"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace files {

namespace {

// Linux's CPU affinity of the process; elsewhere (a web page's engine) the processors the
// system reports.
int affinityProcessors() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
  return static_cast<int>(std::thread::hardware_concurrency());
}

// The processors' time a quota of `quota` per `period` buys, rounded up; 0 for none.
int processorsOf(double quota, double period) {
  if (!(quota > 0) || !(period > 0)) return 0;
  return static_cast<int>(std::ceil(quota / period - 1e-9));
}

std::string firstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The quota of the process's own control group (version 2: "cpu.max" holds the quota,
// or "max", and the period; version 1: cpu.cfs_quota_us, -1 for none, and
// cpu.cfs_period_us), read where the group lies or, in a container that shows its group
// as the root, at the root. 0 when no quota is set.
int quotaProcessors() {
  std::ifstream in("/proc/self/cgroup");
  int least = 0;
  auto take = [&least](int processors) {
    if (processors > 0 && (least == 0 || processors < least)) least = processors;
  };
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find(':'), second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string group = line.substr(second + 1);
    if (controllers.empty()) {
      for (const std::string& folder : {"/sys/fs/cgroup" + group, std::string("/sys/fs/cgroup")}) {
        std::istringstream max(firstLine(folder + "/cpu.max"));
        std::string quota;
        double period = 0;
        if (max >> quota >> period && quota != "max") take(processorsOf(std::atof(quota.c_str()), period));
      }
    } else if (("," + controllers + ",").find(",cpu,") != std::string::npos) {
      for (const std::string& folder :
           {"/sys/fs/cgroup/cpu,cpuacct" + group, "/sys/fs/cgroup/cpu" + group, std::string("/sys/fs/cgroup/cpu")}) {
        const std::string quota = firstLine(folder + "/cpu.cfs_quota_us");
        const std::string period = firstLine(folder + "/cpu.cfs_period_us");
        if (!quota.empty() && !period.empty()) take(processorsOf(std::atof(quota.c_str()), std::atof(period.c_str())));
      }
    }
  }
  return least;
}

}  // namespace

int usableProcessors() {
  int usable = std::max(affinityProcessors(), 1);
  if (const int quota = quotaProcessors(); quota > 0) usable = std::min(usable, quota);
  return usable;
}

int threadsFor(int pieces, int asked) {
  // One piece needs no thread, nor the files that say how many there may be.
  if (pieces <= 1) return 1;
  const int threads = asked > 0 ? asked : usableProcessors();
  return std::max(1, std::min(threads, pieces));
}

}  // namespace files

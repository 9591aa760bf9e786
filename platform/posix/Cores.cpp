// The cores the process may run on: those of its affinity mask, and no more than its CPU
// quota where a control group sets one (a container limited to two CPUs on a large machine).
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>

#include "Platform.h"

namespace vorn::platform {

namespace {

// The CPUs a quota of quota microseconds per period allows, rounded up; 0 for no quota.
unsigned QuotaCores(double quota, double period) {
  if (!(quota > 0) || !(period > 0)) return 0;
  return static_cast<unsigned>(std::max(1.0, std::ceil(quota / period)));
}

// The quota of the process's control group: version 2's cpu.max ("max 100000" or
// "200000 100000"), else version 1's cpu.cfs_quota_us and cpu.cfs_period_us; 0 for none.
unsigned GroupQuota() {
  if (std::ifstream max("/sys/fs/cgroup/cpu.max"); max) {
    std::string quota;
    double period = 0;
    if (max >> quota >> period && quota != "max") return QuotaCores(std::stod(quota), period);
    return 0;
  }
  std::ifstream quota("/sys/fs/cgroup/cpu/cpu.cfs_quota_us");
  std::ifstream period("/sys/fs/cgroup/cpu/cpu.cfs_period_us");
  double q = 0, p = 0;
  return quota >> q && period >> p ? QuotaCores(q, p) : 0;
}

unsigned CountCores() {
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = std::max(1, CPU_COUNT(&set));
  if (const unsigned quota = GroupQuota(); quota > 0) cores = std::min(cores, quota);
  return cores;
}

}  // namespace

unsigned UsableCores() {
  static const unsigned cores = CountCores();
  return cores;
}

}  // namespace vorn::platform

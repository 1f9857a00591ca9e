#pragma once

#include <optional>
#include <sys/types.h>

// What /proc tells about a running process.
namespace ProcStats {

struct Memory {
    long rssKb; // VmRSS of /proc/PID/status
    long pssKb; // Pss of /proc/PID/smaps_rollup
};
std::optional<Memory> memory(pid_t pid);

struct Cpu {
    double cpuMs;         // utime + stime of /proc/PID/stat, all threads
    double runMs;         // time on a CPU from /proc/PID/task/*/schedstat, finer than the above
    long contextSwitches; // voluntary + nonvoluntary, summed over the threads
    int threads;
};
std::optional<Cpu> cpu(pid_t pid);

} // namespace ProcStats

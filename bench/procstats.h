#pragma once

#include <map>
#include <optional>
#include <sys/types.h>

// What /proc tells about a running process.
namespace ProcStats {

struct Memory {
    long rssKb; // VmRSS of /proc/PID/status
    long pssKb; // Pss of /proc/PID/smaps_rollup
};
std::optional<Memory> memory(pid_t pid);

struct ThreadUse {
    long contextSwitches; // voluntary + nonvoluntary of /proc/PID/task/TID/status
    double runMs;         // time on a CPU from /proc/PID/task/TID/schedstat, finer than ticks
};

struct Cpu {
    double cpuMs; // utime + stime of /proc/PID/stat: all threads, ended ones too
    std::map<pid_t, ThreadUse> threads;
};
std::optional<Cpu> cpu(pid_t pid);

// What the threads used between two samples. A thread that ended in between
// is left out, as its counts went with it; one that started counts whole.
ThreadUse usedBetween(const Cpu &before, const Cpu &after);

} // namespace ProcStats

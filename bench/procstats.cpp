#include "procstats.h"

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string procPath(pid_t pid, const std::string &rest) {
    return "/proc/" + std::to_string(pid) + "/" + rest;
}

// The number after "key:" in a file of "key: value" lines; -1 when missing.
long field(const std::string &path, const std::string &key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() &&
            line[key.size()] == ':')
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

} // namespace

namespace ProcStats {

std::optional<Memory> memory(pid_t pid) {
    const long rss = field(procPath(pid, "status"), "VmRSS");
    const long pss = field(procPath(pid, "smaps_rollup"), "Pss");
    if (rss < 0 || pss < 0)
        return std::nullopt;
    return Memory{rss, pss};
}

std::optional<Cpu> cpu(pid_t pid) {
    std::ifstream statFile(procPath(pid, "stat"));
    std::string stat;
    if (!std::getline(statFile, stat))
        return std::nullopt;
    // The command name may hold spaces and parentheses; fields follow the last ')'.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) // state (field 3) up to cmajflt (field 13)
        fields >> skip;
    unsigned long long utime = 0, stime = 0;
    fields >> utime >> stime;
    Cpu cpu{double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK)), {}};

    DIR *tasks = opendir(procPath(pid, "task").c_str());
    if (!tasks)
        return std::nullopt;
    while (dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = "task/" + std::string(entry->d_name) + "/";
        const long voluntary = field(procPath(pid, task + "status"), "voluntary_ctxt_switches");
        const long involuntary =
            field(procPath(pid, task + "status"), "nonvoluntary_ctxt_switches");
        std::ifstream schedstat(procPath(pid, task + "schedstat"));
        unsigned long long runNs = 0;
        if (voluntary < 0 || involuntary < 0 || !(schedstat >> runNs))
            continue; // the thread ended meanwhile
        cpu.threads[std::stoi(entry->d_name)] = {voluntary + involuntary, double(runNs) / 1e6};
    }
    closedir(tasks);
    return cpu;
}

ThreadUse usedBetween(const Cpu &before, const Cpu &after) {
    ThreadUse used{0, 0};
    for (const auto &[tid, now] : after.threads) {
        auto then = before.threads.find(tid);
        const ThreadUse start = then == before.threads.end() ? ThreadUse{0, 0} : then->second;
        used.contextSwitches += now.contextSwitches - start.contextSwitches;
        used.runMs += now.runMs - start.runMs;
    }
    return used;
}

} // namespace ProcStats

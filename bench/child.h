#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started by the probe. It dies with the probe, so an interrupted
// run leaves nothing behind.
class Child {
public:
    // Starts argv[0] (searched in PATH) with argv. execNs() is the moment
    // just before the exec, taken in the new process.
    explicit Child(const std::vector<std::string> &argv);
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    pid_t pid() const { return m_pid; }
    int64_t execNs() const;
    bool running();

    // SIGTERM, then SIGKILL if it has not ended within graceMs.
    void stop(int graceMs = 10000);

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    volatile int64_t *m_execNs = nullptr;
};

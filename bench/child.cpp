#include "child.h"

#include "clock.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

Child::Child(const std::vector<std::string> &argv) {
    // The new process writes its exec time here; a shared page survives the fork.
    void *page =
        mmap(nullptr, sizeof(int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        perror("mmap");
        std::exit(2);
    }
    m_execNs = static_cast<volatile int64_t *>(page);
    *m_execNs = 0;

    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);

    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0) {
        perror("fork");
        std::exit(2);
    }
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        *m_execNs = nowNs();
        execvp(args[0], args.data());
        perror(args[0]);
        _exit(127);
    }
}

Child::~Child() {
    stop();
    munmap(const_cast<int64_t *>(m_execNs), sizeof(int64_t));
}

int64_t Child::execNs() const {
    return *m_execNs;
}

bool Child::running() {
    if (m_reaped)
        return false;
    int status;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_reaped = true;
    return !m_reaped;
}

void Child::stop(int graceMs) {
    if (!running())
        return;
    kill(m_pid, SIGTERM);
    const int64_t deadline = nowNs() + int64_t(graceMs) * 1'000'000;
    while (running() && nowNs() < deadline)
        sleepMs(5);
    if (running()) {
        std::fprintf(stderr, "probe: pid %d did not end on SIGTERM; killing it\n", int(m_pid));
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_reaped = true;
    }
}

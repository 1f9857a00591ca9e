#include "folderevents.h"

#include "clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

FolderEvents::FolderEvents(const std::string &folder)
    : m_inotify(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (m_inotify < 0 ||
        inotify_add_watch(m_inotify, folder.c_str(),
                          IN_ATTRIB | IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE) < 0) {
        std::fprintf(stderr, "probe: cannot watch %s\n", folder.c_str());
        std::exit(1);
    }
    m_thread = std::thread(&FolderEvents::run, this);
}

FolderEvents::~FolderEvents() {
    m_stopping = true;
    m_thread.join();
    close(m_inotify);
}

void FolderEvents::run() {
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    while (!m_stopping) {
        pollfd p{m_inotify, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        const int64_t arrived = nowNs();
        const ssize_t n = read(m_inotify, buffer, sizeof buffer);
        std::lock_guard lock(m_mutex);
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            m_events.push_back({arrived, event->mask, event->len > 0 ? event->name : ""});
            at += sizeof(inotify_event) + event->len;
        }
        m_arrived.notify_all();
    }
}

std::vector<FolderEvents::Event> FolderEvents::events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}

std::optional<int64_t> FolderEvents::waitFor(int64_t afterNs, int64_t deadlineNs,
                                             const std::function<bool(const Event &)> &match) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        for (const Event &e : m_events)
            if (e.timeNs > afterNs && match(e))
                return e.timeNs;
        const int64_t left = deadlineNs - nowNs();
        if (left <= 0)
            return std::nullopt;
        m_arrived.wait_for(lock, std::chrono::nanoseconds(left));
    }
}

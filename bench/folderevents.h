#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// What happens in one folder, as inotify tells it, each event stamped with
// the time it arrived. A thread of its own reads them, so the times hold
// while the probe waits for something else.
class FolderEvents {
public:
    struct Event {
        int64_t timeNs;   // monotonic clock
        uint32_t mask;    // IN_CREATE, IN_MOVED_TO, ...
        std::string name; // empty for the folder itself (IN_ATTRIB by chmod)
    };

    // Watches the folder, which must exist, from before this returns.
    explicit FolderEvents(const std::string &folder);
    ~FolderEvents();
    FolderEvents(const FolderEvents &) = delete;
    FolderEvents &operator=(const FolderEvents &) = delete;

    std::vector<Event> events() const;
    // Waits until an event that arrived after afterNs matches and returns
    // its time; nullopt at the deadline.
    std::optional<int64_t> waitFor(int64_t afterNs, int64_t deadlineNs,
                                   const std::function<bool(const Event &)> &match);

private:
    void run();

    int m_inotify;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Event> m_events;
    std::thread m_thread;
};

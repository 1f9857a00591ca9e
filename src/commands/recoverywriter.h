#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Brings the recovery copy at one path to the state last asked for (this
// text, or no copy) on a thread of its own, so a large memo is written while
// the user goes on typing. Only the last state asked for matters: one asked
// for while an earlier one is written replaces any still waiting.
class RecoveryWriter {
public:
    explicit RecoveryWriter(QString path);
    // Waits until the last state asked for is on disk.
    ~RecoveryWriter();

    RecoveryWriter(const RecoveryWriter &) = delete;
    RecoveryWriter &operator=(const RecoveryWriter &) = delete;

    // What the copy is to hold, worked out on the writer's thread: its text,
    // or nullopt for no copy.
    using Contents = std::function<std::optional<QString>()>;
    void ask(Contents contents);
    void keep(const QString &text);
    void remove();
    // Returns once every state asked for so far is on disk, or could not
    // be brought there: whether the last one is.
    bool flush();

private:
    void run();

    const QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Contents m_waiting;
    bool m_busy = false;
    bool m_lastFailed = false;
    bool m_stopping = false;
    std::thread m_thread;
};

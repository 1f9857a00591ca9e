#include "commands/recoverywriter.h"

#include "storage/recoveryfile.h"
#include "storage/vlpadlog.h"

RecoveryWriter::RecoveryWriter(QString path)
    : m_path(std::move(path)) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void RecoveryWriter::keep(const QString &text) {
    ask([text] { return std::optional<QString>(text); });
}

void RecoveryWriter::remove() {
    ask([] { return std::optional<QString>(); });
}

bool RecoveryWriter::flush() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_busy; });
    return !m_lastFailed;
}

void RecoveryWriter::ask(Contents contents) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = std::move(contents);
        // Started at the first state asked for: a run that never types
        // starts no thread.
        if (!m_thread.joinable())
            m_thread = std::thread(&RecoveryWriter::run, this);
    }
    m_changed.notify_all();
}

void RecoveryWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_waiting || m_stopping; });
        if (!m_waiting)
            return; // stopping with nothing left to write
        m_busy = true;
        bool failed = false;
        {
            // Dropped, with the text it holds, before the lock is taken
            // again, so that the GUI thread never waits for the freeing.
            const Contents contents = std::exchange(m_waiting, nullptr);
            lock.unlock();
            // A copy that cannot be written is no reason to disturb the
            // user, who can still save; the next state asked for tries again.
            const std::optional<QString> text = contents();
            const QString failure =
                text ? RecoveryFile::write(m_path, *text) : RecoveryFile::remove(m_path);
            failed = !failure.isEmpty();
            if (failed)
                qCWarning(lcVlpad).noquote() << (text ? "The recovery copy could not be written:"
                                                      : "The recovery copy could not be removed:")
                                             << m_path << failure;
        }
        lock.lock();
        m_lastFailed = failed;
        m_busy = false;
        m_changed.notify_all();
    }
}

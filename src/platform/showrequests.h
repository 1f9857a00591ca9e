#pragma once

#include <QObject>
#include <QString>
#include <memory>

// How a second start reaches the copy that runs: the refused copy asks the
// running one to show its window, so the desktop's menu, the autostart
// entry or a shell command brings a hidden memo pad back on any desktop.
// Only the user reaches it, and whatever reaches it costs the running copy
// little and never stops it from listening.
//
// On Linux a Unix socket in a folder of the user's alone (mode 0700, the
// socket 0600), watched on the event loop: a request is the exact message
// and the end of the connection from a process of the user's; of each
// sender at most one byte more than the message is read, one that says
// nothing is dropped after two seconds, a few are served at once and those
// beyond are dropped at once, and a failed accept (no descriptors left) is
// tried again later, without closing the socket.
//
// On Windows an event named for the user in the user's session, with an
// access list of the user alone; setting it is the request, so it carries
// nothing to check and many requests at once are one.
class ShowRequests : public QObject {
    Q_OBJECT
public:
    explicit ShowRequests(QObject *parent = nullptr);
    ~ShowRequests() override;

    // The socket $XDG_RUNTIME_DIR/vlpad/show; on Windows the event of the
    // user's session named for the user's security identifier.
    static QString defaultName();

    // Listens at name, which the copy holding the single-instance lock
    // alone does: whatever is left there, such as the socket of a copy that
    // was killed, is in nobody's use and is replaced. False when it cannot
    // be made (errorString() says why); the memo pad runs on without it.
    bool listen(const QString &name);
    QString errorString() const;

    // Asks the copy that listens at name to show its window. False when
    // none took the request.
    static bool request(const QString &name);

signals:
    // A second start asked for the window.
    void showRequested();
    // What kept a sender on Linux from being heard (more senders at once
    // than are served, no descriptors left, a sender that is not ours):
    // each kind is told once, so that a flood leaves a line, not a flood.
    void trouble(const QString &what);

private:
    class Listener;

    QString m_error;
    std::unique_ptr<Listener> m_listener;
};

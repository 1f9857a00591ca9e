#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// How a second start reaches the copy that runs: a local socket (a named
// pipe on Windows) that only the user can reach, beside the single-instance
// lock. The refused copy asks the running one to show its window, so the
// desktop's menu, the autostart entry or a shell command brings a hidden
// memo pad back on any desktop.
class ShowRequests : public QObject {
    Q_OBJECT
public:
    explicit ShowRequests(QObject *parent = nullptr);
    ~ShowRequests() override;

    // The socket in a folder of the user's own inside the runtime folder;
    // on Windows a pipe named for the user.
    static QString defaultName();

    // Listens at name, which the copy holding the single-instance lock
    // alone does: whatever is left there, such as the socket of a copy that
    // was killed, is in nobody's use and is removed first. False when the
    // socket cannot be made; the memo pad runs on without it.
    bool listen(const QString &name);

    // Asks the copy that listens at name to show its window. False when
    // none took the request.
    static bool request(const QString &name);

signals:
    // A second start asked for the window.
    void showRequested();

private:
    void accept();
    void read(QLocalSocket *socket);

    QLocalServer *m_server;
};

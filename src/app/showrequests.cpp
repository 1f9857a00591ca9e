#include "app/showrequests.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {

// What a second start sends. Anything else is not ours and is ignored.
constexpr QByteArrayView showMessage = "vlpad show 1\n";
// A sender that neither finishes nor goes is dropped after this long.
constexpr int readTimeoutMs = 2000;
// The running copy answers at once unless it is busy starting or ending.
constexpr int connectTimeoutMs = 2000;

#ifndef Q_OS_WIN
// The socket's folder, for the user alone whatever the umask: Unix checks
// the folder's mode before the socket's.
bool makePrivateFolder(const QString &path) {
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFileInfo folder(path);
    if (!folder.isDir() && !QDir().mkdir(path, ownerOnly))
        return false;
    return QFileInfo(path).permissions() == ownerOnly || QFile::setPermissions(path, ownerOnly);
}
#endif

} // namespace

ShowRequests::ShowRequests(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this)) {
    // The socket file gets the user's permissions alone on Unix, the
    // pipe's access list names the user alone on Windows.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &ShowRequests::accept);
}

ShowRequests::~ShowRequests() = default;

QString ShowRequests::defaultName() {
#ifdef Q_OS_WIN
    // A pipe, which lies in no folder; the machine's pipes are shared by
    // every user logged in, so the name tells the user's apart.
    return QStringLiteral("vlpad-show-") + QDir::home().dirName();
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/vlpad/show");
#endif
}

bool ShowRequests::listen(const QString &name) {
#ifndef Q_OS_WIN
    if (!makePrivateFolder(QFileInfo(name).path()))
        return false;
#endif
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

bool ShowRequests::request(const QString &name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(showMessage.data(), showMessage.size());
    const bool sent = socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(connectTimeoutMs);
    return sent;
}

void ShowRequests::accept() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        QTimer::singleShot(readTimeoutMs, socket, &QLocalSocket::abort);
    }
}

void ShowRequests::read(QLocalSocket *socket) {
    // Only as much as the message, so a sender of endless bytes costs
    // nothing; what follows it, or differs from it, makes it not ours.
    const QByteArray received = socket->peek(showMessage.size() + 1);
    if (received.size() < showMessage.size() && showMessage.startsWith(received))
        return; // the rest is on its way
    socket->abort();
    if (received == showMessage)
        emit showRequested();
}

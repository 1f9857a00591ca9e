#include "platform/showrequests.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>
#ifdef Q_OS_UNIX
#include <QDir>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

class TestShowRequests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void requestReachesTheRunningCopy();
    void requestWithNoneRunningFails();
    void requestWhileTheCopyIsBusyIsTaken();
#ifdef Q_OS_UNIX
    // On Windows the request is an event, which carries no bytes, lies in
    // no folder and goes with the last process that holds it.
    void onlyOurMessageCounts_data();
    void onlyOurMessageCounts();
    void sendersBeyondTheBoundAreDroppedAtOnce();
    void listensOnWithNoDescriptorsLeft();
    void leftoverInTheWayIsReplaced_data();
    void leftoverInTheWayIsReplaced();
    void folderAndSocketAreTheUsersAlone();
#endif

private:
    // A name of each test's own; on Windows a path is an event's name too.
    QString name() const {
        return m_dir->filePath(u"vlpad/show"_s);
    }

    std::optional<QTemporaryDir> m_dir;
};

namespace {

// Runs work on a thread of its own, as another process would, while this
// copy's event loop runs on; gives its result.
template <typename Work> bool fromElsewhere(Work work, int timeoutMs = 10000) {
    std::atomic<int> result = -1;
    std::thread asker([&] { result = work() ? 1 : 0; });
    const bool answered = QTest::qWaitFor([&] { return result != -1; }, timeoutMs);
    asker.join();
    return answered && result == 1;
}

bool requestFromElsewhere(const QString &name) {
    return fromElsewhere([&] { return ShowRequests::request(name); });
}

} // namespace

void TestShowRequests::init() {
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TestShowRequests::requestReachesTheRunningCopy() {
    ShowRequests running;
    QVERIFY2(running.listen(name()), qPrintable(running.errorString()));
    QSignalSpy shown(&running, &ShowRequests::showRequested);
    QVERIFY(requestFromElsewhere(name()));
    QTRY_COMPARE(shown.count(), 1);
    QVERIFY(requestFromElsewhere(name()));
    QTRY_COMPARE(shown.count(), 2);
}

void TestShowRequests::requestWithNoneRunningFails() {
    QVERIFY(!ShowRequests::request(name()));
    {
        ShowRequests ended;
        QVERIFY(ended.listen(name()));
    }
    QVERIFY(!ShowRequests::request(name()));
}

// A copy that is busy a moment (starting, saving) takes the request once
// its event loop turns again.
void TestShowRequests::requestWhileTheCopyIsBusyIsTaken() {
    ShowRequests running;
    QVERIFY(running.listen(name()));
    QSignalSpy shown(&running, &ShowRequests::showRequested);
    std::atomic<bool> taken = false;
    std::thread asker([&] { taken = ShowRequests::request(name()); });
    QThread::msleep(500);
    QTRY_VERIFY(taken);
    asker.join();
    QTRY_COMPARE(shown.count(), 1);
}

#ifdef Q_OS_UNIX
namespace {

// A connection to the socket, made as any program of the user's could.
class Connection {
public:
    explicit Connection(const QString &name, bool wait = true) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        memcpy(address.sun_path, path.constData(), path.size());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (wait ? 0 : SOCK_NONBLOCK), 0);
        const timeval timeout = {5, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        m_connected =
            ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    ~Connection() { ::close(m_fd); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool connected() const { return m_connected; }
    void send(const QByteArray &bytes) { ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void end() { ::shutdown(m_fd, SHUT_WR); }
    // Whether the running copy has hung up, without waiting.
    bool droppedByTheCopy() const {
        pollfd ready = {m_fd, POLLIN, 0};
        char byte;
        return ::poll(&ready, 1, 0) == 1 && ::recv(m_fd, &byte, 1, MSG_DONTWAIT) <= 0;
    }
    // Waits until the running copy hangs up (with bytes of ours unread, the
    // system says the connection was reset).
    bool waitForDrop() const {
        char byte;
        const ssize_t got = ::recv(m_fd, &byte, 1, 0);
        return got == 0 || (got < 0 && errno == ECONNRESET);
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

using Connections = std::vector<std::unique_ptr<Connection>>;

// Connects count senders, one after another, from elsewhere.
Connections connectSenders(const QString &name, int count) {
    Connections senders;
    fromElsewhere([&] {
        for (int i = 0; i < count; ++i)
            senders.push_back(std::make_unique<Connection>(name));
        return true;
    });
    return senders;
}

// CPU time used by a process so far, in clock ticks.
long cpuTicks(qint64 pid) {
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong();
}

// The copy that runs with few descriptors to spare: this program in a mode
// of its own, which listens at NAME, then lowers its limit of open
// descriptors to SPARE more than it has. It says "listening", then
// "shown" for each request, its troubles on its error output, and ends
// with its input.
int listenWithFewDescriptors(const QString &name, int spare) {
    int argc = 1;
    char program[] = "listener";
    char *argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);
    ShowRequests running;
    QObject::connect(&running, &ShowRequests::trouble, [](const QString &what) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
        std::fflush(stderr);
    });
    if (!running.listen(name))
        return 2;
    // One request while descriptors are plenty: the sanitizers check a type
    // the first time they meet it, through a pipe of their own.
    if (!requestFromElsewhere(name))
        return 3;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    // The system gives the lowest free number, and the limit bounds the
    // numbers: the free ones below the highest are taken first.
    int highest = 0;
    const QStringList open = QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System);
    for (const QString &fd : open)
        highest = std::max(highest, fd.toInt());
    int filler;
    while ((filler = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0 && filler <= highest) {
    }
    ::close(filler);
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = rlim_t(highest + 1 + spare);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 4;
    QObject::connect(&running, &ShowRequests::showRequested, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

// Whatever else reaches the socket shows nothing, and the copy still takes
// the next request.
void TestShowRequests::onlyOurMessageCounts_data() {
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<int>("shows");

    QTest::newRow("ours, in pieces") << QList<QByteArray>{"vlpad ", "show 1", "\n"} << true << 1;
    QTest::newRow("nothing, then gone") << QList<QByteArray>{} << true << 0;
    QTest::newRow("another program's") << QList<QByteArray>{"hello\n"} << true << 0;
    QTest::newRow("ours cut short") << QList<QByteArray>{"vlpad show"} << true << 0;
    QTest::newRow("ours with more after it")
        << QList<QByteArray>{"vlpad show 1\nrm -rf"} << true << 0;
    QTest::newRow("ours, then more later")
        << QList<QByteArray>{"vlpad show 1\n", "vlpad show 1\n"} << true << 0;
    QTest::newRow("another version's") << QList<QByteArray>{"vlpad show 2\n"} << true << 0;
    QTest::newRow("a zero byte inside") << QList<QByteArray>{"vlpad\0show 1\n"_ba} << true << 0;
    QTest::newRow("a megabyte") << QList<QByteArray>{QByteArray(1 << 20, 'x')} << true << 0;
    // A request ends its connection: one that stays is dropped in time.
    QTest::newRow("ours, never ended") << QList<QByteArray>{"vlpad show 1\n"} << false << 0;
}

void TestShowRequests::onlyOurMessageCounts() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, ended);
    QFETCH(int, shows);
    ShowRequests running;
    QVERIFY(running.listen(name()));
    QSignalSpy shown(&running, &ShowRequests::showRequested);

    QVERIFY(fromElsewhere([&] {
        Connection sender(name());
        if (!sender.connected())
            return false;
        for (const QByteArray &piece : pieces) {
            sender.send(piece);
            QThread::msleep(20); // each piece a read of its own
        }
        if (ended)
            sender.end();
        return sender.waitForDrop();
    }));
    // The real request after it: the one before was read first.
    QVERIFY(requestFromElsewhere(name()));
    QTRY_COMPARE(shown.count(), shows + 1);
    QTest::qWait(100);
    QCOMPARE(shown.count(), shows + 1);
}

// A flood of senders that say nothing holds a handful of descriptors: those
// beyond the bound go at once, the others when their time is up, and each
// trouble is told once.
void TestShowRequests::sendersBeyondTheBoundAreDroppedAtOnce() {
    constexpr int served = 8, beyond = 4;
    ShowRequests running;
    QVERIFY(running.listen(name()));
    QSignalSpy shown(&running, &ShowRequests::showRequested);
    QStringList troubles;
    // Which were dropped when the first that was served had its time up.
    QList<int> droppedAtFirstTimeUp;
    Connections senders;
    connect(&running, &ShowRequests::trouble, this, [&](const QString &what) {
        troubles << what;
        if (droppedAtFirstTimeUp.isEmpty() && what.contains(u"no whole request"_s)) {
            for (int i = 0; i < int(senders.size()); ++i)
                if (senders[i]->droppedByTheCopy())
                    droppedAtFirstTimeUp << i;
        }
    });

    senders = connectSenders(name(), served + beyond);
    for (const auto &sender : senders)
        QVERIFY(sender->connected());
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(senders.begin(), senders.end(), [](auto &s) { return s->droppedByTheCopy(); }),
        10000);
    // One of those served, and every one beyond.
    QCOMPARE(droppedAtFirstTimeUp.size(), 1 + beyond);
    QVERIFY(droppedAtFirstTimeUp[0] < served);
    QCOMPARE(droppedAtFirstTimeUp.mid(1), QList<int>({8, 9, 10, 11}));
    QCOMPARE(troubles.size(), 2);
    QVERIFY2(troubles[0].contains(u"more than 8 senders at once"_s), qPrintable(troubles[0]));
    QCOMPARE(shown.count(), 0);

    QVERIFY(requestFromElsewhere(name()));
    QTRY_COMPARE(shown.count(), 1);
}

// At the limit of open descriptors an accept fails and the sender stays
// queued, which would wake the copy again at once, for ever: it waits a
// while instead, keeps the socket, says so once, and takes requests again
// once descriptors are free.
void TestShowRequests::listensOnWithNoDescriptorsLeft() {
    QProcess listener;
    listener.start(QCoreApplication::applicationFilePath(),
                   {u"--listen-with-few-descriptors"_s, name(), u"2"_s});
    const auto end = qScopeGuard([&] {
        listener.kill();
        listener.waitForFinished();
    });
    QVERIFY(listener.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(listener.canReadLine(), 20000);
    QCOMPARE(listener.readLine(), "listening\n");

    // More than the descriptors it has and than it serves at once; those
    // beyond its queue are refused by the system.
    Connections flood;
    for (int i = 0; i < 40; ++i)
        flood.push_back(std::make_unique<Connection>(name(), false));
    QByteArray told;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (told += listener.readAllStandardError()).contains("cannot be accepted now"),
        told.constData(), 10000);
    const long before = cpuTicks(listener.processId());
    QTest::qWait(1000);
    const long used = cpuTicks(listener.processId()) - before;
    QVERIFY2(before >= 0 && used < sysconf(_SC_CLK_TCK) / 2,
             qPrintable(u"%1 ticks of CPU in a second: it spins"_s.arg(used)));

    flood.clear();
    QVERIFY(requestFromElsewhere(name()));
    QTRY_VERIFY(listener.canReadLine());
    QCOMPARE(listener.readLine(), "shown\n");
    QVERIFY(requestFromElsewhere(name()));
    QTRY_VERIFY(listener.canReadLine());
    QCOMPARE(listener.readLine(), "shown\n");
    QCOMPARE(listener.state(), QProcess::Running);
    listener.closeWriteChannel();
    QVERIFY(listener.waitForFinished());
    told = listener.readAllStandardError();
    QVERIFY2(!told.contains("cannot be accepted now"), told.constData());
}

// A copy that was killed leaves its socket behind; the next copy holds the
// lock, so whatever is there is in nobody's use.
void TestShowRequests::leftoverInTheWayIsReplaced_data() {
    QTest::addColumn<bool>("socket");
    QTest::newRow("a killed copy's socket") << true;
    QTest::newRow("a file") << false;
}

void TestShowRequests::leftoverInTheWayIsReplaced() {
    QFETCH(bool, socket);
    QVERIFY(QDir().mkpath(QFileInfo(name()).path()));
    if (socket) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name());
        memcpy(address.sun_path, path.constData(), path.size());
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(fd, 1), 0);
        ::close(fd);
    } else {
        QFile leftover(name());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFileInfo::exists(name()));
    QVERIFY(!ShowRequests::request(name()));

    ShowRequests running;
    QVERIFY2(running.listen(name()), qPrintable(running.errorString()));
    QSignalSpy shown(&running, &ShowRequests::showRequested);
    QVERIFY(requestFromElsewhere(name()));
    QTRY_COMPARE(shown.count(), 1);
}

void TestShowRequests::folderAndSocketAreTheUsersAlone() {
    const QString folder = QFileInfo(name()).path();
    // A folder made open before, by hand or by an older copy.
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther |
                                              QFile::ReadGroup | QFile::ExeGroup));
    const mode_t umaskBefore = ::umask(0);
    ShowRequests running;
    const bool listening = running.listen(name());
    ::umask(umaskBefore);
    QVERIFY(listening);
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0700));
    QCOMPARE(::stat(QFile::encodeName(name()).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
}
#endif

int main(int argc, char *argv[]) {
#ifdef Q_OS_UNIX
    if (argc == 4 && qstrcmp(argv[1], "--listen-with-few-descriptors") == 0)
        return listenWithFewDescriptors(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
#endif
    QCoreApplication app(argc, argv);
    TestShowRequests test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_showrequests.moc"

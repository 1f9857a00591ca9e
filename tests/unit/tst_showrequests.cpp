#include "app/showrequests.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <optional>
#include <thread>

class TestShowRequests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void requestReachesTheRunningCopy();
    void requestWithNoneRunningFails();
    void onlyOurMessageCounts_data();
    void onlyOurMessageCounts();
#ifdef Q_OS_UNIX
    // On Windows the pipe lies in no folder and goes with its process; Qt
    // gives it an access list of the user alone.
    void leftoverInTheWayIsReplaced();
    void folderAndSocketAreTheUsersAlone();
#endif

private:
    QString socketPath() const {
        return m_dir->filePath(QStringLiteral("vlpad/show"));
    }

    // A runtime folder of each test's own.
    std::optional<QTemporaryDir> m_dir;
};

namespace {

// A second start's request, made as another process makes it: while this
// copy's event loop runs on, which a request across a Windows pipe needs.
bool requestFromElsewhere(const QString &name) {
    std::atomic<int> result = -1;
    std::thread asker([&] { result = ShowRequests::request(name) ? 1 : 0; });
    const bool answered = QTest::qWaitFor([&] { return result != -1; }, 10000);
    asker.join();
    return answered && result == 1;
}

} // namespace

void TestShowRequests::init() {
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TestShowRequests::requestReachesTheRunningCopy() {
    ShowRequests running;
    QVERIFY(running.listen(socketPath()));
    QSignalSpy shown(&running, &ShowRequests::showRequested);
    QVERIFY(requestFromElsewhere(socketPath()));
    QTRY_COMPARE(shown.count(), 1);
    QVERIFY(requestFromElsewhere(socketPath()));
    QTRY_COMPARE(shown.count(), 2);
}

void TestShowRequests::requestWithNoneRunningFails() {
    QVERIFY(!requestFromElsewhere(socketPath()));
}

// Whatever else reaches the socket shows nothing, and the copy still takes
// the next request.
void TestShowRequests::onlyOurMessageCounts_data() {
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("shows");

    QTest::newRow("ours, in pieces") << QList<QByteArray>{"vlpad ", "show 1", "\n"} << 1;
    QTest::newRow("nothing, then gone") << QList<QByteArray>{} << 0;
    QTest::newRow("another program's") << QList<QByteArray>{"hello\n"} << 0;
    QTest::newRow("ours cut short") << QList<QByteArray>{"vlpad show"} << 0;
    QTest::newRow("ours with more after it") << QList<QByteArray>{"vlpad show 1\nrm -rf"} << 0;
    QTest::newRow("another version's") << QList<QByteArray>{"vlpad show 2\n"} << 0;
    QTest::newRow("a megabyte") << QList<QByteArray>{QByteArray(1 << 20, 'x')} << 0;
}

void TestShowRequests::onlyOurMessageCounts() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, shows);
    ShowRequests running;
    QVERIFY(running.listen(socketPath()));
    QSignalSpy shown(&running, &ShowRequests::showRequested);

    QLocalSocket sender;
    sender.connectToServer(socketPath());
    QVERIFY(sender.waitForConnected());
    for (const QByteArray &piece : pieces) {
        sender.write(piece);
        QTRY_COMPARE(sender.bytesToWrite(), 0);
        QTest::qWait(20); // each piece a read of its own
    }
    sender.disconnectFromServer();
    // The real request after it: the one before was read first.
    QVERIFY(requestFromElsewhere(socketPath()));
    QTRY_COMPARE(shown.count(), shows + 1);
    QTest::qWait(100);
    QCOMPARE(shown.count(), shows + 1);
}

#ifdef Q_OS_UNIX
// A copy that was killed leaves its socket behind; the next copy holds the
// lock, so whatever is there is in nobody's use.
void TestShowRequests::leftoverInTheWayIsReplaced() {
    {
        ShowRequests killed;
        QVERIFY(killed.listen(socketPath()));
    }
    QFile leftover(socketPath());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    ShowRequests running;
    QVERIFY(running.listen(socketPath()));
    QSignalSpy shown(&running, &ShowRequests::showRequested);
    QVERIFY(requestFromElsewhere(socketPath()));
    QTRY_COMPARE(shown.count(), 1);
}

void TestShowRequests::folderAndSocketAreTheUsersAlone() {
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString folder = QFileInfo(socketPath()).path();
    // A folder made open before, by hand or by an older copy.
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, ownerOnly | QFile::ReadOther | QFile::ExeOther |
                                              QFile::ReadGroup | QFile::ExeGroup));
    ShowRequests running;
    QVERIFY(running.listen(socketPath()));
    QCOMPARE(QFileInfo(folder).permissions() &
                 ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             ownerOnly);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(socketPath()).permissions() & others, QFile::Permissions());
}

#endif

QTEST_GUILESS_MAIN(TestShowRequests)
#include "tst_showrequests.moc"

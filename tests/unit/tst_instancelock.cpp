#include "platform/instancelock.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <optional>

using namespace Qt::Literals::StringLiterals;

// The single-instance lock against holders in this process and in others,
// which this program plays itself (see main()).
class TestInstanceLock : public QObject {
    Q_OBJECT
private slots:
    void init();
    void heldLockRefusesEveryOther();
    void releasedLockIsTakenAgain();
    void killedHoldersLockIsTaken();
    void childProcessesDoNotHoldIt();
#ifdef Q_OS_UNIX
    void leftoverLockFileIsTaken();
    void lockThatCannotBeMadeIsNoOtherCopy();
#endif

private:
    // A name of each test's own; on Windows a path is a mutex's name too.
    QString name() const {
        return m_dir->filePath(u"vlpad.lock"_s);
    }

    std::optional<QTemporaryDir> m_dir;
};

namespace {

// Another process, this program in a mode of its own: with "take" it tries
// the lock and tells what it got, then holds it until its input ends; with
// "wait" it only waits so.
class OtherProcess {
public:
    ~OtherProcess() {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Its first line: "taken", "held elsewhere", "unavailable" or "waiting".
    QByteArray start(const QString &mode, const QString &name) {
        m_process.start(QCoreApplication::applicationFilePath(), {u"--other"_s, mode, name});
        if (!m_process.waitForStarted())
            return "not started";
        if (!QTest::qWaitFor([&] { return m_process.canReadLine(); }, 20000))
            return "said nothing";
        return m_process.readLine().trimmed();
    }
    void kill() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

int playOtherProcess(const QString &mode, const QString &name) {
    InstanceLock lock(name);
    const char *said = "waiting";
    if (mode == u"take"_s) {
        switch (lock.acquire()) {
        case InstanceLock::Taken:
            said = "taken";
            break;
        case InstanceLock::HeldElsewhere:
            said = "held elsewhere";
            break;
        case InstanceLock::Unavailable:
            said = "unavailable";
            break;
        }
    }
    std::printf("%s\n", said);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

} // namespace

void TestInstanceLock::init() {
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TestInstanceLock::heldLockRefusesEveryOther() {
    InstanceLock first(name());
    QCOMPARE(first.acquire(), InstanceLock::Taken);
    QCOMPARE(first.acquire(), InstanceLock::Taken); // its holder keeps it

    InstanceLock second(name());
    QCOMPARE(second.acquire(), InstanceLock::HeldElsewhere);
    OtherProcess other;
    QCOMPARE(other.start(u"take"_s, name()), "held elsewhere");
}

void TestInstanceLock::releasedLockIsTakenAgain() {
    InstanceLock refused(name());
    {
        InstanceLock first(name());
        QCOMPARE(first.acquire(), InstanceLock::Taken);
        QCOMPARE(refused.acquire(), InstanceLock::HeldElsewhere);
    }
    QCOMPARE(refused.acquire(), InstanceLock::Taken);
    OtherProcess other;
    QCOMPARE(other.start(u"take"_s, name()), "held elsewhere");
}

// A copy killed outright, as by a crash, the system or a reboot, does not
// let go of anything itself; the system does.
void TestInstanceLock::killedHoldersLockIsTaken() {
    OtherProcess killed;
    QCOMPARE(killed.start(u"take"_s, name()), "taken");
    InstanceLock lock(name());
    QCOMPARE(lock.acquire(), InstanceLock::HeldElsewhere);
    killed.kill();
    QCOMPARE(lock.acquire(), InstanceLock::Taken);
}

// A process that the holder starts, and that may outlive it, does not hold
// the lock: the next copy would be refused while it runs.
void TestInstanceLock::childProcessesDoNotHoldIt() {
    OtherProcess child;
    {
        InstanceLock lock(name());
        QCOMPARE(lock.acquire(), InstanceLock::Taken);
        QCOMPARE(child.start(u"wait"_s, name()), "waiting");
    }
    InstanceLock next(name());
    QCOMPARE(next.acquire(), InstanceLock::Taken);
}

#ifdef Q_OS_UNIX
// The file stays after its holder ends, whatever it says and whatever its
// mode: here what the older lock wrote, naming a process that runs, the
// way a process id taken again after a reboot does.
void TestInstanceLock::leftoverLockFileIsTaken() {
    QFile leftover(name());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nvlpad\nhost\n");
    leftover.close();
    QVERIFY(leftover.setPermissions(QFile::ReadOwner));

    InstanceLock lock(name());
    QCOMPARE(lock.acquire(), InstanceLock::Taken);
    OtherProcess other;
    QCOMPARE(other.start(u"take"_s, name()), "held elsewhere");
}

void TestInstanceLock::lockThatCannotBeMadeIsNoOtherCopy() {
    const QString nowhere = m_dir->filePath(u"no folder/vlpad.lock"_s);
    InstanceLock lock(nowhere);
    QCOMPARE(lock.acquire(), InstanceLock::Unavailable);
    QVERIFY2(lock.errorString().startsWith(nowhere + u": "_s), qPrintable(lock.errorString()));
}
#endif

int main(int argc, char *argv[]) {
    if (argc == 4 && qstrcmp(argv[1], "--other") == 0)
        return playOtherProcess(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"

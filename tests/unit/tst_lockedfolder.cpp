#include "storage/atomicwrite.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// A folder the user may read but not write, as one an administrator
// installed the program in, with files in it that the user may or may not
// write. Root writes into any folder, so a test running as root plays the
// user as nobody, in a child process.
namespace {

constexpr uid_t nobody = 65534;

bool runningAsRoot() {
    return geteuid() == 0;
}

using TestFiles::inodeOf;
using TestFiles::modeOf;

class LockedFolder {
public:
    LockedFolder() { chmod(QFile::encodeName(m_dir.path()).constData(), 0755); }
    ~LockedFolder() {
        if (m_smallDisk)
            umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
        chmod(QFile::encodeName(m_dir.path()).constData(), 0700);
    }

    // The folder as a file system of its own of half a megabyte (a tmpfs,
    // root's, mode 0755), where the test may mount one: as root outside a
    // container that forbids it. Elsewhere a full disk is played by a file
    // size limit, which cuts a write short in the same places.
    bool mountSmallDisk() {
        m_smallDisk = mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                            "size=512k,mode=0755") == 0;
        return m_smallDisk;
    }
    // Fills the small disk but for room bytes.
    void fillDisk(qint64 room) {
        struct statvfs disk {};
        QCOMPARE(statvfs(QFile::encodeName(m_dir.path()).constData(), &disk), 0);
        const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
        QVERIFY(free > room);
        QFile filler(path(u"filler"_s));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QCOMPARE(filler.write(QByteArray(free - room, 'f')), free - room);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A file of the user's own, mode 0640, or one the user cannot write.
    void putFile(const QString &name, const QByteArray &bytes, bool userWritable) {
        const QByteArray file = QFile::encodeName(path(name));
        QVERIFY(TestFiles::write(path(name), bytes));
        QCOMPARE(chmod(file.constData(), userWritable ? 0640 : 0444), 0);
        if (runningAsRoot() && userWritable)
            QCOMPARE(chown(file.constData(), nobody, nobody), 0);
    }

    // From now on the user cannot make a file in it; root's folder is 0755.
    void lock() {
        QCOMPARE(chmod(QFile::encodeName(m_dir.path()).constData(), runningAsRoot() ? 0755 : 0555),
                 0);
    }

    QStringList entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
    bool m_smallDisk = false;
};

// writeFileAtomically() in a child process, as the user; with a file size
// limit where one is given, as on a full disk. Gives the child's result.
FileWrite writeAsUser(const QString &path, const QByteArray &bytes, rlim_t sizeLimit = 0) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {u"no pipe"_s};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        QByteArray said;
        if (runningAsRoot() &&
            (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
            said = "the child could not become nobody";
        } else {
            if (sizeLimit > 0) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{sizeLimit, sizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            const FileWrite result = writeFileAtomically(path, bytes);
            said = result.succeeded()
                       ? QByteArray("ok")
                       : (result.leftIncomplete ? "!" : "-") + result.failure.toUtf8();
        }
        const bool told = write(pipeEnds[1], said.constData(), size_t(said.size())) == said.size();
        _exit(told ? 0 : 1);
    }
    close(pipeEnds[1]);
    QByteArray said;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.isEmpty())
        return {u"the child failed"_s};
    if (said == "ok")
        return {};
    return {QString::fromUtf8(said.mid(1)), said.startsWith('!')};
}

} // namespace

class TestLockedFolder : public QObject {
    Q_OBJECT
private slots:
    void writableFolderStillReplacesTheFile();
    void userFileIsWrittenInPlace_data();
    void userFileIsWrittenInPlace();
    void fileThatCannotBeWrittenEitherWaySaysWhy_data();
    void fileThatCannotBeWrittenEitherWaySaysWhy();
    void inPlaceWriteWithoutRoomKeepsTheFile_data();
    void inPlaceWriteWithoutRoomKeepsTheFile();
    void inPlaceWriteCutShortSaysTheFileIsIncomplete_data();
    void inPlaceWriteCutShortSaysTheFileIsIncomplete();
};

// Writing in place is for a folder that refuses a new file, and only there:
// elsewhere the file is replaced by a new one, whole.
void TestLockedFolder::writableFolderStillReplacesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    QVERIFY(TestFiles::write(path, "old"));
    const ino_t before = inodeOf(path);
    QCOMPARE(writeFileAtomically(path, "new").failure, QString());
    QCOMPARE(TestFiles::read(path), "new"_ba);
    QVERIFY(inodeOf(path) != before);
}

void TestLockedFolder::userFileIsWrittenInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("the memo file") << u"_vl.txt"_s;
    QTest::newRow("the picture file") << u"_vl.bmp"_s;
    QTest::newRow("a link to a file of the user's") << u"link"_s;
}

void TestLockedFolder::userFileIsWrittenInPlace() {
    QFETCH(QString, name);
    LockedFolder folder;
    const bool link = name == u"link"_s;
    const QString target = folder.path(link ? u"real.txt"_s : name);
    folder.putFile(QFileInfo(target).fileName(), QByteArray(1000, 'o'), true);
    if (link)
        QVERIFY(QFile::link(target, folder.path(name)));
    const QStringList entries = folder.entries();
    folder.lock();
    const ino_t inode = inodeOf(target);

    QCOMPARE(writeAsUser(folder.path(name), "new").failure, QString());
    QCOMPARE(TestFiles::read(target), "new"_ba); // cut to its new length
    QCOMPARE(inodeOf(target), inode);
    QCOMPARE(modeOf(target), mode_t(0640));
    QCOMPARE(QFileInfo(folder.path(name)).isSymLink(), link);
    QCOMPARE(folder.entries(), entries);
}

void TestLockedFolder::fileThatCannotBeWrittenEitherWaySaysWhy_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("a file the user cannot write") << true;
    QTest::newRow("no file, in a folder that refuses one") << false;
}

void TestLockedFolder::fileThatCannotBeWrittenEitherWaySaysWhy() {
    QFETCH(bool, exists);
    LockedFolder folder;
    if (exists)
        folder.putFile(u"_vl.txt"_s, "old", false);
    const QStringList entries = folder.entries();
    folder.lock();

    const QString reason = writeAsUser(folder.path(u"_vl.txt"_s), "new").failure;
    QVERIFY2(!reason.isEmpty() && reason != u"the child failed"_s, qPrintable(reason));
    QCOMPARE(TestFiles::read(folder.path(u"_vl.txt"_s)), exists ? "old"_ba : QByteArray());
    QCOMPARE(folder.entries(), entries);
}

void TestLockedFolder::inPlaceWriteWithoutRoomKeepsTheFile_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a file size limit") << false;
    QTest::newRow("a full disk") << true;
}

// In place, the new bytes beyond the old end take their room before any old
// byte changes: a disk without it leaves the file as it was, and no longer.
void TestLockedFolder::inPlaceWriteWithoutRoomKeepsTheFile() {
    QFETCH(bool, fullDisk);
    LockedFolder folder;
    const bool smallDisk = fullDisk && folder.mountSmallDisk();
    const QByteArray old(1000, 'o');
    folder.putFile(u"_vl.txt"_s, old, true);
    if (smallDisk)
        folder.fillDisk(65536);
    const QStringList entries = folder.entries();
    folder.lock();

    const FileWrite result =
        writeAsUser(folder.path(u"_vl.txt"_s), QByteArray(150000, 'n'), smallDisk ? 0 : 65536);
    QCOMPARE(result.failure, smallDisk ? u"No space left on device"_s : u"File too large"_s);
    QVERIFY(!result.leftIncomplete);
    QCOMPARE(TestFiles::read(folder.path(u"_vl.txt"_s)), old);
    QCOMPARE(folder.entries(), entries);
}

void TestLockedFolder::inPlaceWriteCutShortSaysTheFileIsIncomplete_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a file size limit below the old length") << false;
    // A file with holes (made by truncate, or kept sparse by a download
    // tool) takes room as its holes are written.
    QTest::newRow("a full disk under a sparse file") << true;
}

// Where a write fails after the file's first byte changed, the file is
// neither old nor new, and the result says so.
void TestLockedFolder::inPlaceWriteCutShortSaysTheFileIsIncomplete() {
    QFETCH(bool, fullDisk);
    LockedFolder folder;
    const bool smallDisk = fullDisk && folder.mountSmallDisk();
    folder.putFile(u"_vl.txt"_s, smallDisk ? QByteArray() : QByteArray(100000, 'o'), true);
    if (smallDisk) {
        QVERIFY(QFile::resize(folder.path(u"_vl.txt"_s), 100000));
        folder.fillDisk(65536);
    }
    folder.lock();

    const FileWrite result =
        writeAsUser(folder.path(u"_vl.txt"_s), QByteArray(100000, 'n'), smallDisk ? 0 : 65536);
    QCOMPARE(result.failure, smallDisk ? u"No space left on device"_s : u"File too large"_s);
    QVERIFY(result.leftIncomplete);
    const QByteArray now = TestFiles::read(folder.path(u"_vl.txt"_s));
    QCOMPARE(now.size(), 100000);
    QVERIFY(now.startsWith(QByteArray(4096, 'n')));
    QVERIFY(now != QByteArray(100000, 'n'));
}

QTEST_APPLESS_MAIN(TestLockedFolder)
#include "tst_lockedfolder.moc"

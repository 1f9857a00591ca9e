#include "storage/atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t inodeOf(const QString &path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

mode_t modeOf(const QString &path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class LockedFolder {
public:
    LockedFolder() { chmod(QFile::encodeName(m_dir.path()).constData(), 0755); }
    ~LockedFolder() { chmod(QFile::encodeName(m_dir.path()).constData(), 0700); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A file of the user's own, mode 0640, or one the user cannot write.
    void putFile(const QString &name, const QByteArray &bytes, bool userWritable) {
        const QByteArray file = QFile::encodeName(path(name));
        QFile out(path(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
        out.close();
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
};

// writeFileAtomically() in a child process, as the user; with a file size
// limit where one is given, as on a full disk. Gives the child's result.
QString writeAsUser(const QString &path, const QByteArray &bytes, rlim_t sizeLimit = 0) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return u"no pipe"_s;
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
            const QString reason = writeFileAtomically(path, bytes);
            said = reason.isEmpty() ? "ok" : reason.toUtf8();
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return u"the child failed"_s;
    return said == "ok" ? QString() : QString::fromUtf8(said);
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
    void writeCutShortInPlaceSaysWhy();
};

// Writing in place is for a folder that refuses a new file, and only there:
// elsewhere the file is replaced by a new one, whole.
void TestLockedFolder::writableFolderStillReplacesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("old");
    out.close();
    const ino_t before = inodeOf(path);
    QCOMPARE(writeFileAtomically(path, "new"), QString());
    QCOMPARE(readAll(path), "new"_ba);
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

    QCOMPARE(writeAsUser(folder.path(name), "new"), QString());
    QCOMPARE(readAll(target), "new"_ba); // cut to its new length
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

    const QString reason = writeAsUser(folder.path(u"_vl.txt"_s), "new");
    QVERIFY2(!reason.isEmpty() && reason != u"the child failed"_s, qPrintable(reason));
    QCOMPARE(readAll(folder.path(u"_vl.txt"_s)), exists ? "old"_ba : QByteArray());
    QCOMPARE(folder.entries(), entries);
}

// In place, a write that the disk cuts short cannot keep the old file; it
// still gives the system's reason.
void TestLockedFolder::writeCutShortInPlaceSaysWhy() {
    LockedFolder folder;
    folder.putFile(u"_vl.txt"_s, "old", true);
    folder.lock();
    QCOMPARE(writeAsUser(folder.path(u"_vl.txt"_s), QByteArray(150000, 'n'), 65536),
             u"File too large"_s);
    QCOMPARE(readAll(folder.path(u"_vl.txt"_s)).size(), 65536);
}

QTEST_APPLESS_MAIN(TestLockedFolder)
#include "tst_lockedfolder.moc"

#include "commands/memofilecommands.h"
#include "memowindowfixture.h"
#include "messagebarclick.h"
#include "storage/recoveryfile.h"
#include "window/memotext.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;
using Answer = UserPrompts::Answer;
using SaveResult = MemoFileCommands::SaveResult;

namespace {

const QString loadFailure = u"テキストファイルを読み込めませんでした。"_s;
const QString saveFailure = u"テキストを保存できませんでした。"_s;
const QString tooLarge = u"ファイルが大きすぎます（1,024 MB、上限 128 MB）"_s;
const QString followQuestion =
    u"メモファイルがほかのプログラムで変更されました。変更後の内容を読み込みますか？"_s;
const QString overwriteQuestion = u"メモファイルはほかで変更されています。上書きしますか？"_s;
const QString incomplete = u"ファイルは途中までしか書き込まれていません。"_s;

// When the memo file grows past the limit.
enum class Grown { BeforeStart, WhileRunning, WhileAsked };

// A UTF-8 memo file of 40,000 characters of three bytes each.
const QByteArray oldMemo = "\xEF\xBB\xBF"_ba + QString(40000, u'メ').toUtf8();

// The memo files in a folder of their own, which a test may lock, and the
// old memo file in it; false where the folder could not be made.
bool writeOldMemoInAFolderOfItsOwn(MemoWindowFixture &f) {
    f.files.dir = f.dir.filePath(u"app"_s);
    if (!QDir().mkpath(f.files.dir))
        return false;
    f.writeFile(f.files.memoFile(), oldMemo);
    return true;
}

QPlainTextEdit *mainMemo(MemoWindow &w) {
    return w.controls().mainMemo;
}

void typeAtEnd(QPlainTextEdit *memo, const QString &text) {
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, text);
}

// The window's bar asks whether to take a change made elsewhere, and
// answers.
bool barAsksToFollow(MemoWindow &w) {
    return bar(w)->isAsking() && bar(w)->text() == followQuestion && barAnswers(w);
}

// Lines enough that the undo history of one replacement is beyond what the
// memo keeps of earlier ones.
QString manyLines(const QString &word) {
    QString text;
    for (int i = 0; i < 150000; ++i)
        text += word + QString::number(i) + u'\n';
    return text;
}

#ifdef Q_OS_LINUX
// The program's folder, refusing a new file: for a user by its mode, for
// root, who writes into any folder, by the immutable flag, which leaves the
// files in it writable.
class LockedFolder {
public:
    explicit LockedFolder(const QString &path)
        : m_path(QFile::encodeName(path)) {
        if (geteuid() == 0)
            QVERIFY2(setImmutable(true), "the folder takes no immutable flag");
        else
            QCOMPARE(chmod(m_path.constData(), 0555), 0);
    }
    ~LockedFolder() {
        if (geteuid() == 0)
            setImmutable(false);
        else
            chmod(m_path.constData(), 0755);
    }

private:
    bool setImmutable(bool on) {
        const int fd = open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            close(fd);
        return done;
    }

    QByteArray m_path;
};

// A file size limit for this process, as a full disk: a write beyond it
// fails (and gives no signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit m_before{};
};
#endif

} // namespace

class TestMemoFileLimits : public QObject {
    Q_OBJECT
private slots:
    void fileTooLargeIsNeverRead_data();
    void fileTooLargeIsNeverRead();
#ifdef Q_OS_LINUX
    void inPlaceSaveWithoutRoom_data();
    void inPlaceSaveWithoutRoom();
    void inPlaceSaveOverAChangeAskedInTheBar_data();
    void inPlaceSaveOverAChangeAskedInTheBar();
#endif
    void followedChangesKeepTheLatestUndo();
};

void TestMemoFileLimits::fileTooLargeIsNeverRead_data() {
    QTest::addColumn<Grown>("grown");
    QTest::newRow("before the start: told in a box") << Grown::BeforeStart;
    QTest::newRow("while the memo pad runs: told in the bar") << Grown::WhileRunning;
    // The file is read once the question is answered.
    QTest::newRow("while the bar asks about a change: told once it is answered")
        << Grown::WhileAsked;
}

// A memo file of 1 GiB (a hole but for its first bytes) is told by its size
// and the limit without being read: at start in a box, when the watch sees
// it grow in the window's bar, which leaves the memo as it was. Save refuses
// to replace it; once it is small again the memo follows it (with unsaved
// edits, once asked), and the bar's notice goes.
void TestMemoFileLimits::fileTooLargeIsNeverRead() {
    QFETCH(Grown, grown);
    MemoWindowFixture f;
    const QString path = f.files.memoFile();
    const QString notice = loadFailure + u'\n' + path + u'\n' + tooLarge;
    f.writeFile(path, "first");
    if (grown == Grown::BeforeStart)
        QVERIFY(QFile::resize(path, qint64(1) << 30));
    MemoWindow &w = f.startAndSettle();
    QPlainTextEdit *memo = mainMemo(w);
    if (grown == Grown::WhileAsked) {
        typeAtEnd(memo, u" typed"_s);
        f.writeFile(path, "changed");
        QTRY_VERIFY(barAsksToFollow(w));
    }
    if (grown != Grown::BeforeStart)
        QVERIFY(QFile::resize(path, qint64(1) << 30));
    if (grown == Grown::WhileAsked)
        clickBarButton(w, u"はい(&Y)"_s);
    if (grown == Grown::BeforeStart) {
        QCOMPARE(f.prompts.notices, QStringList{notice});
        QVERIFY(bar(w)->isHidden());
    } else {
        QTRY_COMPARE(bar(w)->text(), notice);
        QVERIFY(!bar(w)->isAsking());
        QVERIFY(f.prompts.notices.isEmpty());
    }
    const QString kept = grown == Grown::BeforeStart    ? QString()
                         : grown == Grown::WhileRunning ? u"first"_s
                                                        : u"first typed"_s;
    QCOMPARE(memoText(memo), kept);

    const qsizetype told = f.prompts.notices.size();
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Failed);
    QCOMPARE(f.prompts.notices.size(), told + 1);
    QCOMPARE(f.prompts.notices.last(), saveFailure + u'\n' + path + u'\n' + tooLarge);
    QCOMPARE(QFileInfo(path).size(), qint64(1) << 30);
    QCOMPARE(memoText(memo), kept);

    f.writeFile(path, "small again");
    if (grown == Grown::WhileAsked) {
        QTRY_VERIFY(barAsksToFollow(w));
        clickBarButton(w, u"はい(&Y)"_s);
    }
    QTRY_COMPARE(memoText(memo), u"small again"_s);
    QVERIFY(bar(w)->isHidden());
    QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Saved);
    QVERIFY(f.prompts.questions.isEmpty());
    QCOMPARE(f.prompts.notices.size(), told + 1);
}

#ifdef Q_OS_LINUX
void TestMemoFileLimits::inPlaceSaveWithoutRoom_data() {
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("copyWritable");
    QTest::addColumn<QStringList>("lastLines");
    // The file is UTF-8, three bytes a character, and its recovery copy
    // UTF-16, two: a limit of 100,000 bytes refuses the 120,003 bytes of a
    // memo of 40,000 characters and takes its copy.
    QTest::newRow("a longer memo: its room refused, the old file whole")
        << 50000 << true << QStringList();
    QTest::newRow("as long a memo: cut short over the old one, the copy holds it")
        << 40000 << true
        << QStringList{incomplete, u"テキストは復元用のコピーに残してあります。"_s};
    QTest::newRow("cut short, and the copy cannot be written either")
        << 40000 << false
        << QStringList{
               incomplete,
               u"復元用のコピーも書き込めなかったため、テキストはこのメモにだけあります。"_s};
}

// In a folder that refuses a new file, Save writes the memo file in place.
// A full disk (here a file size limit) leaves the old file whole where the
// new text needs more room; where the write is cut short over the old
// bytes, the notice says that the file is incomplete and whether the
// recovery copy holds the memo. Either way the watch takes the program's
// own write for no change made elsewhere, and once there is room the next
// Save writes the memo without asking.
void TestMemoFileLimits::inPlaceSaveWithoutRoom() {
    QFETCH(int, characters);
    QFETCH(bool, copyWritable);
    QFETCH(QStringList, lastLines);
    MemoWindowFixture f;
    QVERIFY(writeOldMemoInAFolderOfItsOwn(f));
    const QString path = f.files.memoFile();
    if (!copyWritable)
        f.writeFile(QFileInfo(f.recoveryFolder).path(), "a file where the folder goes");
    MemoWindow &w = f.startAndSettle();
    const QString memo(characters, u'あ');
    setMemoText(mainMemo(w), memo);
    const QByteArray saved = "\xEF\xBB\xBF"_ba + memo.toUtf8();
    const QString copyPath =
        f.recoveryFolder + u'/' + RecoveryFile::fileName(QFileInfo(path).absoluteFilePath());
    const QSignalSpy barChanged(bar(w), &MessageBar::changed);
    {
        const LockedFolder locked(f.files.dir);
        {
            const FileSizeLimit full(100000);
            QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Failed);
        }
        QCOMPARE(f.prompts.notices.size(), 1);
        const QStringList notice = f.prompts.notices[0].split(u'\n');
        QCOMPARE(notice.mid(0, 2), (QStringList{saveFailure, path}));
        QVERIFY(!notice.value(2).isEmpty()); // the system's reason
        QCOMPARE(notice.mid(3), lastLines);
        if (lastLines.isEmpty())
            QCOMPARE(f.memoFileBytes(), oldMemo);
        else
            QVERIFY(f.memoFileBytes() != oldMemo && f.memoFileBytes() != saved);
        if (!lastLines.isEmpty() && copyWritable)
            QCOMPARE(RecoveryFile::read(copyPath).text, memo);
        QTest::qWait(300);
        QVERIFY(f.prompts.questions.isEmpty());
        QVERIFY(barChanged.isEmpty());
        QCOMPARE(memoText(mainMemo(w)), memo);

        QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Saved);
        QCOMPARE(f.memoFileBytes(), saved);
        QVERIFY(f.prompts.questions.isEmpty());
        QCOMPARE(f.prompts.notices.size(), 1);
    }
    QTRY_VERIFY(!QFile::exists(copyPath));
    QVERIFY(barChanged.isEmpty());
}

void TestMemoFileLimits::inPlaceSaveOverAChangeAskedInTheBar_data() {
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("cutShort");
    // As above: the longer memo's room is refused, as long a one is cut
    // short over the old bytes.
    QTest::newRow("cut short: the change is gone, and so is the question") << 40000 << true;
    QTest::newRow("its room refused: the change stays, and so does the question") << 50000 << false;
}

// The bar asks whether to take a change made elsewhere; Save, told to write
// over it, writes in place on a full disk. Cut short over the change, the
// file holds neither it nor the memo: the question goes, as after a Save
// that went through, since はい would put what the write left into the memo.
// Where the room was refused, the change is whole and still asked about.
void TestMemoFileLimits::inPlaceSaveOverAChangeAskedInTheBar() {
    QFETCH(int, characters);
    QFETCH(bool, cutShort);
    MemoWindowFixture f;
    QVERIFY(writeOldMemoInAFolderOfItsOwn(f));
    const QString path = f.files.memoFile();
    MemoWindow &w = f.startAndSettle();
    const QString memo(characters, u'あ');
    setMemoText(mainMemo(w), memo);
    const QString theirs(40000, u'ミ');
    const QByteArray theirBytes = "\xEF\xBB\xBF"_ba + theirs.toUtf8();
    f.writeFile(path, theirBytes);
    QTRY_VERIFY(barAsksToFollow(w));
    {
        const LockedFolder locked(f.files.dir);
        f.prompts.answers = {Answer::Yes};
        {
            const FileSizeLimit full(100000);
            QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Failed);
        }
        QCOMPARE(f.prompts.questions, QStringList{overwriteQuestion});
        QCOMPARE(f.prompts.notices.size(), 1);
        QCOMPARE(f.prompts.notices[0].split(u'\n').contains(incomplete), cutShort);
        QCOMPARE(f.memoFileBytes() == theirBytes, !cutShort);
        QCOMPARE(bar(w)->isAsking(), !cutShort);
        QTest::qWait(300);
        QCOMPARE(bar(w)->isAsking(), !cutShort);
        QCOMPARE(memoText(mainMemo(w)), memo);
        if (cutShort) {
            QCOMPARE(f.pad->memoFileCommands().saveMemo(), SaveResult::Saved);
            QCOMPARE(f.memoFileBytes(), "\xEF\xBB\xBF"_ba + memo.toUtf8());
            QCOMPARE(f.prompts.questions.size(), 1);
        } else {
            clickBarButton(w, u"はい(&Y)"_s);
            QCOMPARE(memoText(mainMemo(w)), theirs);
        }
    }
}
#endif

// Each change taken from the file is a step that Ctrl+Z takes back, but a
// memo of many lines followed again and again keeps only the latest: the
// undo history before it is let go once it would hold too much. The memo's
// unsaved edits are still one Ctrl+Z away after はい in the window's bar.
void TestMemoFileLimits::followedChangesKeepTheLatestUndo() {
    MemoWindowFixture f;
    const QString path = f.files.memoFile();
    const QString first = manyLines(u"first "_s);
    const QString second = manyLines(u"second "_s);
    const QString third = manyLines(u"third "_s);
    f.writeFile(path, first.toLatin1());
    MemoWindow &w = f.startAndSettle();
    QPlainTextEdit *memo = mainMemo(w);
    f.writeFile(path, second.toLatin1());
    QTRY_COMPARE(memoText(memo), second);
    typeAtEnd(memo, u"typed"_s);
    const QSignalSpy barChanged(bar(w), &MessageBar::changed);
    f.writeFile(path, third.toLatin1());
    QTRY_VERIFY(barAsksToFollow(w));
    clickBarButton(w, u"はい(&Y)"_s);
    QCOMPARE(memoText(memo), third);
    QVERIFY(bar(w)->isHidden());
    QCOMPARE(barChanged.count(), 2); // asked once: opened, then closed
    QVERIFY(f.prompts.questions.isEmpty());

    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memoText(memo), second + u"typed"_s);
    QVERIFY(!memo->document()->isUndoAvailable());
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memoText(memo), second + u"typed"_s);
}

QTEST_MAIN(TestMemoFileLimits)
#include "tst_memofilelimits.moc"

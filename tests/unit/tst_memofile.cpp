/*
 * Checks that a memo is loaded from disk and saved back without losing bytes, and that a load or
 * save that cannot be done is refused with a reason and leaves the old file alone. Each test works
 * on real files in a temporary folder of its own. TestFiles puts raw bytes there and reads them
 * back, so that MemoFile is not checked against itself. load() returns the text together with the
 * twin forms, which save() needs to write the same codes again.
 */
#include "storage/memofile.h"

#include "storage/memocodec.h"
#include "storage/memolimits.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;

// The slots in the Q_OS_UNIX block have their bodies in a block with the same condition further
// down. The two have to match, or a declared slot is left without a body.
class TestMemoFile : public QObject {
    Q_OBJECT
private slots:
    void missingFileIsEmptyMemo();
    void saveThenLoadKeepsEveryByte_data();
    void saveThenLoadKeepsEveryByte();
    void saveReplacesWholeFile();
    void failedSaveKeepsOldFileAndSaysWhy();
    void loadRefusesWhatTheEditorCannotHold_data();
    void loadRefusesWhatTheEditorCannotHold();
    void saveRefusesWhatLoadWouldRefuse_data();
    void saveRefusesWhatLoadWouldRefuse();
#ifdef Q_OS_UNIX
    // Symbolic links, modes, size limits and pipes as POSIX has them.
    void symlinkKeepsItsLink();
    void permissionsAreKept();
    void shortWriteKeepsOldFileAndSaysWhy();
    void notARegularFile_data();
    void notARegularFile();
#endif
};

void TestMemoFile::missingFileIsEmptyMemo() {
    QTemporaryDir dir;
    QCOMPARE(MemoFile::load(dir.filePath(u"_vl.txt"_s)).text, QString());
}

void TestMemoFile::saveThenLoadKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("memo");
    const QString stray85 = MemoCodec::strayByte(0x85);
    const QString stray40 = MemoCodec::strayByte(0x40);
    const QString stray82 = MemoCodec::strayByte(0x82);

    QTest::newRow("CP932") << "\x83\x81\x83\x82\r\n\x81\x60\r\n"_ba << u"メモ\n～\n"_s;
    // 0x85 0x40 is a pair without a character, and the 0x82 at the end has no trail byte. The
    // three come through the text as stray bytes and must be in the file again after the save.
    QTest::newRow("CP932 with an unassigned pair and a lone lead byte at the end")
        << "\x83\x81\x85\x40\r\n\x82"_ba << u"メ"_s + stray85 + stray40 + u"\n"_s + stray82;
    QTest::newRow("CP932 with codes that Windows writes otherwise")
        << "\xED\x40\xEE\xF9\x87\x90\r\n\xFA\x4A"_ba << u"\u7E8A\uFFE2\u2252\n\u2160"_s;
    QTest::newRow("UTF-8 with a stray byte")
        << "\xEF\xBB\xBF\xF0\x9F\x98\x80\xFF\r\n"_ba
        << u"\U0001F600"_s + MemoCodec::strayByte(0xFF) + u"\n"_s;
    // save() is handed no encoding, yet the file must keep its mark and not be turned into CP932,
    // which could hold this text.
    QTest::newRow("UTF-8 of text that CP932 could hold stays UTF-8")
        << "\xEF\xBB\xBF\xE3\x83\xA1\r\n"_ba << u"メ\n"_s;
}

void TestMemoFile::saveThenLoadKeepsEveryByte() {
    QFETCH(QByteArray, original);
    QFETCH(QString, memo);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    QVERIFY(TestFiles::write(path, original));
    const MemoFile::Loaded loaded = MemoFile::load(path);
    QCOMPARE(loaded.text, memo);
    // The twin forms from load() have to go along: without them 0xED40 would be written with the
    // usual code for its character, 0xFA5C.
    QCOMPARE(MemoFile::save(path, loaded.text, loaded.twinForms).failure, QString());
    QCOMPARE(TestFiles::read(path), original);
}

void TestMemoFile::saveReplacesWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    // The old file is far longer than the new two bytes, so a save that wrote over its start
    // without cutting it would leave 998 bytes of x behind.
    QVERIFY(TestFiles::write(path, QByteArray(1000, 'x')));
    QCOMPARE(MemoFile::save(path, u"ab"_s).failure, QString());
    QCOMPARE(TestFiles::read(path), "ab"_ba);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"_vl.txt"_s});
}

void TestMemoFile::failedSaveKeepsOldFileAndSaysWhy() {
    QTemporaryDir dir;
    // A folder in place of the file cannot be replaced by a rename.
    const QString path = dir.filePath(u"_vl.txt"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"_vl.txt"_s));
    QVERIFY(!MemoFile::save(path, u"memo"_s).succeeded());
    QVERIFY(QFileInfo(path).isDir());
    // Hidden files are listed too, so a temporary file left behind by the failed save would show.
    // The folder in the memo's place is not listed, as only files are asked for.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestMemoFile::loadRefusesWhatTheEditorCannotHold_data() {
    QTest::addColumn<QByteArray>("bytes");
    // A file of this size, a hole but for its bytes: never read.
    QTest::addColumn<qint64>("sparseSize");
    QTest::addColumn<QString>("failure");
    const qsizetype lines = MemoLimits::lines;
    QTest::newRow("1 GiB") << QByteArray() << (qint64(1) << 30)
                           << u"ファイルが大きすぎます（1,024 MB、上限 128 MB）"_s;
    // A megabyte is 2^20 bytes here, and the size is rounded up: 128 MB and one byte is told as
    // 129 MB. Rounded down, the message would name the limit itself as too large.
    QTest::newRow("a byte over the limit, told as a megabyte more")
        << QByteArray() << MemoLimits::fileBytes + 1
        << u"ファイルが大きすぎます（129 MB、上限 128 MB）"_s;
    // A text has one line more than it has line breaks, so 2,097,151 breaks make the 2,097,152
    // lines that are still accepted. This is the one row that expects no failure.
    QTest::newRow("as many lines as the editor holds")
        << QByteArray(lines - 1, '\n') << qint64(0) << QString();
    // As many CR LF as the limit has lines make one line too many. Each pair counts as one break;
    // counted as two, the number in the message would be about twice as high.
    QTest::newRow("a line more, of CR LF")
        << "\r\n"_ba.repeated(lines) << qint64(0)
        << u"行が多すぎます（2,097,153 行、上限 2,097,152 行）"_s;
    QTest::newRow("lone CRs") << QByteArray(lines, '\r') << qint64(0)
                              << u"行が多すぎます（2,097,153 行、上限 2,097,152 行）"_s;
    // Paragraph separators start lines in the editor without a line break.
    QTest::newRow("paragraph separators of a UTF-8 file")
        << "\xEF\xBB\xBF"_ba + "\xE2\x80\xA9"_ba.repeated(lines) << qint64(0)
        << u"行が多すぎます（2,097,153 行、上限 2,097,152 行）"_s;
    // The long line stands between two short ones, so the length has to be measured for each line
    // and not for the first or last alone.
    QTest::newRow("a line longer than the editor holds")
        << "short\r\n"_ba + QByteArray(MemoLimits::lineLength + 1, 'x') + "\r\nshort"_ba
        << qint64(0) << u"長すぎる行があります（16,777,217 文字、上限 16,777,216 文字）"_s;
}

// A file larger than the memo pad holds is refused with its size and the
// limit, before it is read; one with more lines, or a longer one, than the
// editor holds, before the editor gets it.
void TestMemoFile::loadRefusesWhatTheEditorCannotHold() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    QVERIFY(TestFiles::write(path, bytes));
    // A size of 0 leaves the file as written. Otherwise the empty file is stretched without
    // writing data, so that 1 GiB need not go to the disk.
    if (sparseSize > 0)
        QVERIFY(QFile::resize(path, sparseSize));
    const MemoFile::Loaded loaded = MemoFile::load(path);
    QCOMPARE(loaded.failure, failure);
    // In these rows there is either a text or a failure, not both: a refused file must not hand
    // over a part of its text, nor a version that exists.
    QCOMPARE(loaded.text.isEmpty(), !failure.isEmpty());
    QCOMPARE(loaded.version.exists(), failure.isEmpty());
}

// Each row goes over one limit and stays within the others. In the last, eight lines of 8,388,608
// characters come to exactly 128 MB in CP932, and the seven line breaks add the 14 bytes too many,
// though each line is half as long as allowed.
void TestMemoFile::saveRefusesWhatLoadWouldRefuse_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("failure");
    QTest::newRow("more lines than the editor holds")
        << QString(MemoLimits::lines, u'\n')
        << u"行が多すぎます（2,097,153 行、上限 2,097,152 行）"_s;
    QTest::newRow("a line longer than the editor holds")
        << QString(MemoLimits::lineLength + 1, u'x')
        << u"長すぎる行があります（16,777,217 文字、上限 16,777,216 文字）"_s;
    // Two bytes a character in CP932: eight lines of the limit's eighth,
    // and the line breaks beyond it.
    QTest::newRow("larger than the file limit in CP932")
        << QStringList(8, QString(MemoLimits::fileBytes / 16, u'あ')).join(u'\n')
        << u"テキストが大きすぎます（129 MB、上限 128 MB）"_s;
}

// What the memo pad would refuse to read at the next start is not written:
// the file stays as it was.
void TestMemoFile::saveRefusesWhatLoadWouldRefuse() {
    QFETCH(QString, memo);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    QVERIFY(TestFiles::write(path, "old"_ba));
    const FileWrite result = MemoFile::save(path, memo);
    QCOMPARE(result.failure, failure);
    QVERIFY(!result.leftIncomplete);
    QCOMPARE(TestFiles::read(path), "old"_ba);
}

#ifdef Q_OS_UNIX
void TestMemoFile::symlinkKeepsItsLink() {
    QTemporaryDir dir;
    const QString target = dir.filePath(u"real.txt"_s);
    const QString link = dir.filePath(u"_vl.txt"_s);
    QVERIFY(TestFiles::write(target, "old"_ba));
    QVERIFY(QFile::link(target, link));
    // The save has to go to the file that the link points to. A new file renamed onto the link's
    // own path would take the place of the link and leave the target old.
    QCOMPARE(MemoFile::save(link, u"new"_s).failure, QString());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(TestFiles::read(target), "new"_ba);
}

void TestMemoFile::permissionsAreKept() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    QVERIFY(TestFiles::write(path, "old"_ba));
    const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(path, shared));
    QCOMPARE(MemoFile::save(path, u"new"_s).failure, QString());
    // QFile::permissions() also reports what the current user may do, in the User flags. They were
    // not part of what was set, so they are masked out before the comparison.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), shared);
}

void TestMemoFile::shortWriteKeepsOldFileAndSaysWhy() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    const QByteArray old(100000, 'o');
    QVERIFY(TestFiles::write(path, old));
    // As on a full disk: the first write is cut short without an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    limit.rlim_cur = 65536;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString reason = MemoFile::save(path, QString(150000, u'n')).failure;
    // The old limit is put back before the results are compared: a failing QCOMPARE returns at
    // once, and the tests after it would run under the small limit.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    QCOMPARE(reason, u"File too large"_s);
    QCOMPARE(TestFiles::read(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"_vl.txt"_s});
}

void TestMemoFile::notARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe would block the start") << u"fifo"_s;
    QTest::newRow("a folder") << u"dir"_s;
    QTest::newRow("a link to a pipe") << u"link"_s;
}

void TestMemoFile::notARegularFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    const QString fifo = dir.filePath(u"pipe"_s);
    if (kind == u"dir"_s) {
        QVERIFY(QDir(dir.path()).mkdir(u"_vl.txt"_s));
    } else {
        // The pipe lies at the memo's own path for "fifo", and beside it for "link", where the
        // memo's path is a link to it. Opening a pipe to read waits for a writer, so a load() that
        // did so would hang here.
        QCOMPARE(mkfifo(QFile::encodeName(kind == u"fifo"_s ? path : fifo).constData(), 0600), 0);
        if (kind == u"link"_s)
            QVERIFY(QFile::link(fifo, path));
    }
    const MemoFile::Loaded loaded = MemoFile::load(path);
    QVERIFY(!loaded.failure.isEmpty());
    QCOMPARE(loaded.text, QString());
    QVERIFY(!MemoFile::save(path, u"memo"_s).succeeded());
    // A refused save must not have put a regular file in the place of the pipe or folder. For the
    // link, the pipe behind it is looked at.
    QVERIFY(!QFileInfo(kind == u"link"_s ? fifo : path).isFile());
    // The System filter lists pipes, and Files lists regular files. A temporary file left by
    // save() would therefore be on the left side and not on the right.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             kind == u"dir"_s ? QStringList() : QDir(dir.path()).entryList(QDir::System));
}

#endif

QTEST_APPLESS_MAIN(TestMemoFile)
#include "tst_memofile.moc"

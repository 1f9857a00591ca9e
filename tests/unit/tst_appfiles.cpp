#include "storage/appfiles.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestAppFiles : public QObject {
    Q_OBJECT
private slots:
    void chosenFolder_data();
    void chosenFolder();
    void folderThatTakesAFile();
    void folderThatRefusesAFile();
    void linkWithNoTarget();
};

Q_DECLARE_METATYPE(MemoFolder)

void TestAppFiles::chosenFolder_data() {
    QTest::addColumn<bool>("memoBeside");
    QTest::addColumn<bool>("memoInUserFolder");
    QTest::addColumn<bool>("folderTakesNewFile");
    QTest::addColumn<MemoFolder>("chosen");

    const auto beside = MemoFolder::BesideProgram;
    const auto user = MemoFolder::UserFolder;
    // The zip unpacked into a folder of the user's own, or the program built
    // and installed by the user: as always.
    QTest::newRow("first start, folder writable") << false << false << true << beside;
    QTest::newRow("memo beside, folder writable") << true << false << true << beside;
    // An administrator's folder with a memo file given to the user (or one
    // the user cannot write either: that memo shows, and Save says why).
    QTest::newRow("folder refused, memo beside") << true << false << false << beside;
    // The package's /usr/bin, C:\Program Files.
    QTest::newRow("first start, folder refused") << false << false << false << user;
    QTest::newRow("folder refused, memo in user folder") << false << true << false << user;
    // The memo that the user has typed into stays where it is.
    QTest::newRow("memo in user folder, folder writable now") << false << true << true << user;
    QTest::newRow("memo in both, folder writable") << true << true << true << beside;
    QTest::newRow("memo in both, folder refused") << true << true << false << beside;
}

void TestAppFiles::chosenFolder() {
    QFETCH(bool, memoBeside);
    QFETCH(bool, memoInUserFolder);
    QFETCH(bool, folderTakesNewFile);
    QFETCH(MemoFolder, chosen);
    QCOMPARE(chooseMemoFolder({.memoBesideProgram = memoBeside,
                               .memoInUserFolder = memoInUserFolder,
                               .programFolderTakesNewFile = folderTakesNewFile}),
             chosen);
}

// The folder is asked with a file of its own, and none is left behind.
void TestAppFiles::folderThatTakesAFile() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(QStringLiteral("program"));
    const QString user = root.filePath(QStringLiteral("data/vlpad"));
    QVERIFY(QDir().mkpath(program));
    QCOMPARE(AppFiles::choose(program, user).dir, program);
    QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY2(!QFileInfo::exists(user), "the user's folder was made, unused");
}

// A folder in which no file can be made, even by root: one below a file.
// The user's folder is made, with the folders above it.
void TestAppFiles::folderThatRefusesAFile() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(TestFiles::write(root.filePath(QStringLiteral("file")), {}));
    const QString program = root.filePath(QStringLiteral("file/program"));
    const QString user = root.filePath(QStringLiteral("data/vlpad"));
    const AppFiles files = AppFiles::choose(program, user);
    QCOMPARE(files.dir, user);
    QVERIFY(QFileInfo(user).isDir());
    QCOMPARE(QFileInfo(files.memoFile()).absolutePath(), user);
}

// A memo file linked into a synced folder that is not there yet is still the
// memo file: Save writes the link's target.
void TestAppFiles::linkWithNoTarget() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(QStringLiteral("program"));
    const QString user = root.filePath(QStringLiteral("data/vlpad"));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(user));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("not-mounted/_vl.txt")),
                        QDir(user).filePath(QStringLiteral("_vl.txt"))));
    QCOMPARE(AppFiles::choose(program, user).dir, user);
}

QTEST_GUILESS_MAIN(TestAppFiles)
#include "tst_appfiles.moc"

#include "storage/fileversion.h"

#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using Change = FileVersion::Change;

namespace {

using Step = std::function<void(const QString &path)>;

} // namespace

class TestFileVersion : public QObject {
    Q_OBJECT
private slots:
    void changeOnDisk_data();
    void changeOnDisk();
    void stampTellsAWrite();
};

void TestFileVersion::changeOnDisk_data() {
    QTest::addColumn<bool>("fileAtFirst");
    QTest::addColumn<Step>("change");
    QTest::addColumn<Change>("expected");
    const QDateTime past = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
    const auto none = [](const QString &) {};
    QTest::newRow("untouched") << true << Step(none) << Change::None;
    QTest::newRow("the same bytes written again")
        << true << Step([](const QString &p) { QVERIFY(TestFiles::write(p, "first")); })
        << Change::None;
    QTest::newRow("another size") << true << Step([](const QString &p) {
        QVERIFY(TestFiles::write(p, "longer text"));
    }) << Change::Changed;
    QTest::newRow("the same size and time, other bytes") << true << Step([past](const QString &p) {
        QVERIFY(TestFiles::write(p, "FIRST"));
        QVERIFY(TestFiles::setModified(p, past));
    }) << Change::Changed;
    QTest::newRow("deleted: nothing to write over")
        << true << Step([](const QString &p) { QFile::remove(p); }) << Change::None;
    QTest::newRow("a folder in its place") << true << Step([](const QString &p) {
        QFile::remove(p);
        QDir().mkdir(p);
    }) << Change::Unreadable;
    QTest::newRow("grown beyond the size limit, never read")
        << true << Step([](const QString &p) { QFile::resize(p, qint64(1) << 30); })
        << Change::Unreadable;
    QTest::newRow("none at first, one made")
        << false << Step([](const QString &p) { QVERIFY(TestFiles::write(p, "made")); })
        << Change::Changed;
    QTest::newRow("none at first, none now") << false << Step(none) << Change::None;
}

// What Save asks where the system gave no notice: whether the file holds
// other bytes than the version last read or written.
void TestFileVersion::changeOnDisk() {
    QFETCH(bool, fileAtFirst);
    QFETCH(Step, change);
    QFETCH(Change, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    const QDateTime past = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
    if (fileAtFirst) {
        QVERIFY(TestFiles::write(path, "first"));
        QVERIFY(TestFiles::setModified(path, past));
    }
    const qint64 sizeLimit = 1 << 20;
    const std::optional<FileVersion> known = FileVersion::read(path, sizeLimit);
    QVERIFY(known);
    QCOMPARE(known->exists(), fileAtFirst);
    change(path);
    QCOMPARE(known->changeOnDisk(path, sizeLimit), expected);
}

// The stamp of a version made of the bytes just written tells the file as
// it is; any write after it shows in the stamp.
void TestFileVersion::stampTellsAWrite() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"_vl.txt"_s);
    QVERIFY(TestFiles::write(path, "mine"));
    const FileVersion mine(FileStamp::of(path), "mine");
    QVERIFY(!mine.stampDiffers(path));
    QVERIFY(mine.sameBytes(*FileVersion::read(path, 1 << 20)));
    QVERIFY(TestFiles::write(path, "their"));
    QVERIFY(mine.stampDiffers(path));
    QVERIFY(!mine.sameBytes(*FileVersion::read(path, 1 << 20)));
}

QTEST_GUILESS_MAIN(TestFileVersion)
#include "tst_fileversion.moc"

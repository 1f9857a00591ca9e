#include "storage/joinpath.h"

#include <QTest>

class TestJoinPath : public QObject {
    Q_OBJECT
private slots:
    void join_data();
    void join();
};

void TestJoinPath::join_data() {
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("joined");

    const QChar bs = u'\\';
    QTest::newRow("folder") << "C:\\Tools\\Memo"
                            << "_vl.txt" << bs << "C:\\Tools\\Memo\\_vl.txt";
    QTest::newRow("drive root has no doubled separator") << "C:\\"
                                                         << "_vl.txt" << bs << "C:\\_vl.txt";
    QTest::newRow("empty folder") << ""
                                  << "_vl.txt" << bs << "\\_vl.txt";
    // 表 is 0x95 0x5C in CP932: its last byte is a backslash, its last
    // character is not.
    QTest::newRow("trail byte 0x5C is not a separator") << "C:\\表"
                                                        << "_vl.txt" << bs << "C:\\表\\_vl.txt";
    QTest::newRow("name is appended unchanged") << "C:\\a"
                                                << "\\b" << bs << "C:\\a\\\\b";
    QTest::newRow("posix folder") << "/home/u/.local/opt/vlpad"
                                  << "_vl.bmp" << QChar(u'/') << "/home/u/.local/opt/vlpad/_vl.bmp";
    QTest::newRow("posix root") << "/"
                                << "_vl.txt" << QChar(u'/') << "/_vl.txt";
    QTest::newRow("backslash is an ordinary character on posix")
        << "/opt/a\\"
        << "_vl.txt" << QChar(u'/') << "/opt/a\\/_vl.txt";
}

void TestJoinPath::join() {
    QFETCH(QString, dir);
    QFETCH(QString, name);
    QFETCH(QChar, separator);
    QFETCH(QString, joined);
    const QString dirBefore = dir;
    QCOMPARE(joinPath(dir, name, separator), joined);
    QCOMPARE(dir, dirBefore);
}

QTEST_APPLESS_MAIN(TestJoinPath)
#include "tst_joinpath.moc"

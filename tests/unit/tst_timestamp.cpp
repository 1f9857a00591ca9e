#include "commands/timestamp.h"
#include "storage/memocodec.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestTimeStamp : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void appended_data();
    void appended();
};

void TestTimeStamp::text_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("stamp");

    const QDate day(2026, 12, 20);
    QTest::newRow("ja_JP: clock form, not the long form with 時分秒 and a zone")
        << u"ja_JP"_s << QDateTime(day, QTime(1, 18, 42)) << u"2026/12/20 1:18:42"_s;
    QTest::newRow("ja_JP afternoon counts 24 hours")
        << u"ja_JP"_s << QDateTime(day, QTime(13, 5, 9)) << u"2026/12/20 13:05:09"_s;
    QTest::newRow("en_US keeps AM/PM after the seconds")
        << u"en_US"_s << QDateTime(day, QTime(13, 18, 42)) << u"12/20/26 1:18:42 PM"_s;
    QTest::newRow("de_DE two-digit hours")
        << u"de_DE"_s << QDateTime(day, QTime(1, 18, 42)) << u"20.12.26 01:18:42"_s;
    QTest::newRow("fi_FI seconds take the dot of the clock form")
        << u"fi_FI"_s << QDateTime(day, QTime(1, 18, 42)) << u"20.12.2026 1.18.42"_s;
    QTest::newRow("ja_JP midnight gives the date alone")
        << u"ja_JP"_s << QDateTime(day, QTime(0, 0)) << u"2026/12/20"_s;
    QTest::newRow("en_US midnight gives the date alone")
        << u"en_US"_s << QDateTime(day, QTime(0, 0)) << u"12/20/26"_s;
    QTest::newRow("milliseconds past midnight still count as midnight")
        << u"ja_JP"_s << QDateTime(day, QTime(0, 0, 0, 400)) << u"2026/12/20"_s;
    QTest::newRow("one second past midnight shows the time")
        << u"ja_JP"_s << QDateTime(day, QTime(0, 0, 1)) << u"2026/12/20 0:00:01"_s;
    QTest::newRow("en_US twelve past midnight is 12 AM, not 0")
        << u"en_US"_s << QDateTime(day, QTime(0, 12, 0)) << u"12/20/26 12:12:00 AM"_s;
}

void TestTimeStamp::text() {
    QFETCH(QString, locale);
    QFETCH(QDateTime, when);
    QFETCH(QString, stamp);
    QCOMPARE(TimeStamp::text(when, QLocale(locale)), stamp);
}

// The memo holds '\n' between lines; the file has CR LF, so the bytes show
// whether the stamp stands on a line of its own.
void TestTimeStamp::appended_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QByteArray>("fileBytes");

    QTest::newRow("empty memo: CR LF, then the stamp on the second line")
        << QString() << "\r\n2026/12/20 1:18:42"_ba;
    QTest::newRow("memo ending with CR LF: the stamp follows an empty line")
        << u"abc\n"_s << "abc\r\n\r\n2026/12/20 1:18:42"_ba;
    QTest::newRow("text without a line end: stamp on a new line, nothing after it")
        << u"abc"_s << "abc\r\n2026/12/20 1:18:42"_ba;
}

void TestTimeStamp::appended() {
    QFETCH(QString, memo);
    QFETCH(QByteArray, fileBytes);
    const QString text = TimeStamp::appended(memo, u"2026/12/20 1:18:42"_s);
    QCOMPARE(MemoCodec::encode(text), fileBytes);
}

QTEST_GUILESS_MAIN(TestTimeStamp)
#include "tst_timestamp.moc"

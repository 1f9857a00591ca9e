#include "storage/memocodec.h"
#include "window/memotext.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// A stray byte is kept in the memo's text box as a lone surrogate: Qt's text
// document must hold it as one character of its own, draw it as the
// replacement mark and give it back unchanged beside typed text.
class TestStrayBytesInMemo : public QObject {
    Q_OBJECT
private slots:
    void typedTextLeavesStrayBytesAsTheyWere_data();
    void typedTextLeavesStrayBytesAsTheyWere();
    void eachStrayByteIsOneCharacter();
    void strayByteShowsAsTheReplacementMark();
};

void TestStrayBytesInMemo::typedTextLeavesStrayBytesAsTheyWere_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("CP932 with an unassigned pair and a lone lead byte at the end")
        << "\x83\x81\x85\x40\r\n\x82\xA0\x82"_ba
        << "x\x83\x81\x85\x40\r\n\x82\xA0\x82"_ba;
    QTest::newRow("UTF-8 with a stray byte") << "\xEF\xBB\xBF\xE3\x83\xA1\xFF\r\n"_ba
                                             << "\xEF\xBB\xBFx\xE3\x83\xA1\xFF\r\n"_ba;
}

void TestStrayBytesInMemo::typedTextLeavesStrayBytesAsTheyWere() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QPlainTextEdit memo;
    setMemoText(&memo, MemoCodec::decode(file));
    QCOMPARE(memoText(&memo), MemoCodec::decode(file));
    QTest::keyClicks(&memo, u"x"_s);
    QCOMPARE(MemoCodec::encode(memoText(&memo), MemoCodec::encodingOf(file)), saved);
}

void TestStrayBytesInMemo::eachStrayByteIsOneCharacter() {
    QPlainTextEdit memo;
    setMemoText(&memo, u"a"_s + MemoCodec::strayByte(0x85) + MemoCodec::strayByte(0x40) + u"b"_s);
    QTextCursor cursor = memo.textCursor();
    cursor.movePosition(QTextCursor::End);
    memo.setTextCursor(cursor);
    QTest::keyClick(&memo, Qt::Key_Left);
    QTest::keyClick(&memo, Qt::Key_Left);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QCOMPARE(memoText(&memo), u"a"_s + MemoCodec::strayByte(0x40) + u"b"_s);
}

void TestStrayBytesInMemo::strayByteShowsAsTheReplacementMark() {
    auto drawn = [](const QString &text) {
        QPlainTextEdit memo;
        memo.resize(200, 60);
        setMemoText(&memo, text);
        QImage image(memo.size(), QImage::Format_RGB32);
        memo.render(&image);
        return image;
    };
    const QImage mark = drawn(u"a\uFFFDb"_s);
    QCOMPARE(drawn(u"a"_s + MemoCodec::strayByte(0x85) + u"b"_s), mark);
    QVERIFY(drawn(u"ab"_s) != mark);
}

QTEST_MAIN(TestStrayBytesInMemo)
#include "tst_straybytesinmemo.moc"

#include "storage/memocodec.h"

#include <QTest>
#include <iconv.h>

using namespace Qt::Literals::StringLiterals;

class TestMemoCodec : public QObject {
    Q_OBJECT
private slots:
    void windowsTable_data();
    void windowsTable();
    void typedJisForms_data();
    void typedJisForms();
    void brokenBytes_data();
    void brokenBytes();
    void lineBreaks_data();
    void lineBreaks();
    void outsideCp932FallsBackToUtf8_data();
    void outsideCp932FallsBackToUtf8();
    void utf8WithByteOrderMark();
    void lossless_data();
    void lossless();
    void everyCharacterAsGlibcConvertsIt();
};

// Rows of Microsoft's CP932 table where other converters differ.
void TestMemoCodec::windowsTable_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("0x5C is a backslash, not a yen sign") << "\x5C"_ba << u"\\"_s;
    QTest::newRow("0x7E is a tilde, not an overline") << "\x7E"_ba << u"~"_s;
    QTest::newRow("0x815F fullwidth reverse solidus") << "\x81\x5F"_ba << u"\uFF3C"_s;
    QTest::newRow("0x8160 fullwidth tilde") << "\x81\x60"_ba << u"\uFF5E"_s;
    QTest::newRow("0x8161 parallel to") << "\x81\x61"_ba << u"\u2225"_s;
    QTest::newRow("0x817C fullwidth hyphen-minus") << "\x81\x7C"_ba << u"\uFF0D"_s;
    QTest::newRow("0x8191 fullwidth cent") << "\x81\x91"_ba << u"\uFFE0"_s;
    QTest::newRow("0x8192 fullwidth pound") << "\x81\x92"_ba << u"\uFFE1"_s;
    QTest::newRow("0x81CA fullwidth not") << "\x81\xCA"_ba << u"\uFFE2"_s;
    QTest::newRow("NEC row 13 circled one") << "\x87\x40"_ba << u"\u2460"_s;
    QTest::newRow("IBM extension small roman one") << "\xFA\x40"_ba << u"\u2170"_s;
    QTest::newRow("control bytes map to themselves (ICU swaps these)")
        << "\x1A\x1C\x7F"_ba << u"\u001A\u001C\u007F"_s;
    QTest::newRow("single bytes 0x80 0xA0 0xFD-0xFF")
        << "\x80\xA0\xFD\xFE\xFF"_ba << u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"_s;
    QTest::newRow("halfwidth katakana") << "\xB1\xDD"_ba << u"\uFF71\uFF9D"_s;
    QTest::newRow("two-byte character at the very end") << "ab\x82\xA0"_ba << u"abあ"_s;
    QTest::newRow("NUL is kept") << "a\0b"_ba << QString(u"a\0b"_s);
}

void TestMemoCodec::windowsTable() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(MemoCodec::decode(bytes), text);
    QCOMPARE(MemoCodec::encode(text), bytes);
}

// Input methods on Linux type the JIS forms of these characters; Windows
// writes them as their CP932 twins, so the memo stays CP932.
void TestMemoCodec::typedJisForms_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("wave dash") << u"\u301C"_s << "\x81\x60"_ba;
    QTest::newRow("double vertical line") << u"\u2016"_s << "\x81\x61"_ba;
    QTest::newRow("minus sign") << u"\u2212"_s << "\x81\x7C"_ba;
    QTest::newRow("cent sign") << u"\u00A2"_s << "\x81\x91"_ba;
    QTest::newRow("pound sign") << u"\u00A3"_s << "\x81\x92"_ba;
    QTest::newRow("not sign") << u"\u00AC"_s << "\x81\xCA"_ba;
    QTest::newRow("em dash") << u"\u2014"_s << "\x81\x5C"_ba;
    QTest::newRow("yen sign") << u"\u00A5"_s << "\x5C"_ba;
    QTest::newRow("overline") << u"\u203E"_s << "\x7E"_ba;
}

void TestMemoCodec::typedJisForms() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MemoCodec::encode(typed), bytes);
}

void TestMemoCodec::brokenBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("lone lead byte at the end (ICU drops it)") << "ab\x82"_ba << u"ab\uFFFD"_s;
    QTest::newRow("lead byte before a line break keeps the break")
        << "a\x82\r\nb"_ba << u"a\uFFFD\nb"_s;
    QTest::newRow("unassigned pair is one replacement") << "\x85\x40z"_ba << u"\uFFFDz"_s;
    QTest::newRow("text after a bad byte is not cut off")
        << "\x82\xA0\x82\x0A\x82\xA2"_ba << u"あ\uFFFD\nい"_s;
}

void TestMemoCodec::brokenBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(MemoCodec::decode(bytes), text);
}

void TestMemoCodec::lineBreaks_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QByteArray>("savedAgain");

    QTest::newRow("CR LF between lines")
        << "\x82\xA0\r\nb\r\nc"_ba << u"あ\nb\nc"_s << "\x82\xA0\r\nb\r\nc"_ba;
    QTest::newRow("final CR LF is kept, not doubled") << "a\r\n"_ba << u"a\n"_s << "a\r\n"_ba;
    QTest::newRow("lone LF becomes CR LF") << "a\nb"_ba << u"a\nb"_s << "a\r\nb"_ba;
    QTest::newRow("lone CR becomes CR LF") << "a\rb"_ba << u"a\nb"_s << "a\r\nb"_ba;
    QTest::newRow("empty lines") << "\r\n\r\n"_ba << u"\n\n"_s << "\r\n\r\n"_ba;
    QTest::newRow("empty file") << ""_ba << QString() << ""_ba;
}

void TestMemoCodec::lineBreaks() {
    QFETCH(QByteArray, file);
    QFETCH(QString, memo);
    QFETCH(QByteArray, savedAgain);
    QCOMPARE(MemoCodec::decode(file), memo);
    QCOMPARE(MemoCodec::encode(memo), savedAgain);
}

void TestMemoCodec::outsideCp932FallsBackToUtf8_data() {
    QTest::addColumn<QString>("memo");
    QTest::newRow("emoji") << u"メモ😀\nnext"_s;
    QTest::newRow("hangul") << u"한국어"_s;
    QTest::newRow("accented latin") << u"café"_s;
    QTest::newRow("replacement character") << u"a\uFFFDb"_s;
}

void TestMemoCodec::outsideCp932FallsBackToUtf8() {
    QFETCH(QString, memo);
    QVERIFY(!MemoCodec::encodeCp932(memo));
    const QByteArray bytes = MemoCodec::encode(memo);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('?'));
    QVERIFY(!bytes.contains("\n") || bytes.contains("\r\n"));
    QCOMPARE(MemoCodec::decode(bytes), memo);
}

void TestMemoCodec::utf8WithByteOrderMark() {
    QCOMPARE(MemoCodec::decode("\xEF\xBB\xBF\xE3\x81\x82\r\nb"_ba), u"あ\nb"_s);
    // A second mark belongs to the text and survives a save.
    QCOMPARE(MemoCodec::decode("\xEF\xBB\xBF\xEF\xBB\xBF" "a"_ba), u"\uFEFFa"_s);
    QCOMPARE(MemoCodec::encode(u"\uFEFFa"_s), "\xEF\xBB\xBF\xEF\xBB\xBF" "a"_ba);
}

void TestMemoCodec::lossless_data() {
    QTest::addColumn<QByteArray>("file");
    QByteArray everySingleByte;
    for (int b = 0; b < 0x100; ++b)
        if (b != '\r' && b != '\n' && !(b >= 0x81 && b <= 0x9F) && !(b >= 0xE0 && b <= 0xFC))
            everySingleByte.append(char(b));
    QTest::newRow("every single byte") << everySingleByte;
    QTest::newRow("japanese with CR LF")
        << "\x93\xFA\x96\x7B\x8C\xEA\r\n\x83\x81\x83\x82\x92\xA0\r\n"_ba;
}

void TestMemoCodec::lossless() {
    QFETCH(QByteArray, file);
    QCOMPARE(MemoCodec::encode(MemoCodec::decode(file)), file);
}

// The codec keeps glibc's answers in tables; a wrong index or a lost answer
// would change single characters anywhere in a memo. Both passes must agree
// with glibc: the first asks it, the second reads what was kept.
void TestMemoCodec::everyCharacterAsGlibcConvertsIt() {
    auto glibc = [](const char *to, const char *from, QByteArrayView in) {
        iconv_t cd = iconv_open(to, from);
        char buffer[8];
        char *src = const_cast<char *>(in.data());
        size_t inLeft = in.size();
        char *out = buffer;
        size_t outLeft = sizeof buffer;
        const bool converted = iconv(cd, &src, &inLeft, &out, &outLeft) != size_t(-1);
        iconv_close(cd);
        return converted ? std::optional(QByteArray(buffer, out - buffer)) : std::nullopt;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int pair = 0x8100; pair <= 0xFCFF; ++pair) {
            const char bytes[2] = {char(pair >> 8), char(pair & 0xFF)};
            const auto unit = glibc("UTF-16LE", "CP932", QByteArrayView(bytes, 2));
            if (!unit || unit->size() != 2 || bytes[1] == '\r' || bytes[1] == '\n')
                continue;
            const QString text(QChar(char16_t(uchar(unit->at(0)) | uchar(unit->at(1)) << 8)));
            QCOMPARE(MemoCodec::decode(QByteArrayView(bytes, 2)), text);
        }
        for (int unit = 0; unit < 0x10000; ++unit) {
            if (QChar::isSurrogate(char32_t(unit)) || unit == '\n')
                continue;
            const char16_t c = char16_t(unit);
            const auto bytes = glibc("CP932", "UTF-16LE",
                                     QByteArrayView(reinterpret_cast<const char *>(&c), sizeof c));
            if (bytes)
                QCOMPARE(MemoCodec::encodeCp932(QStringView(&c, 1)), bytes);
        }
    }
}

QTEST_APPLESS_MAIN(TestMemoCodec)
#include "tst_memocodec.moc"

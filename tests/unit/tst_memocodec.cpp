/*
 * Checks how a memo file's bytes become the editor's text and are turned back into bytes, in CP932
 * and in UTF-8 with a byte order mark. Most tests are driven by a table: the function whose name
 * ends in _data fills columns, and the test of the same name fetches them by those column names,
 * so the two must be changed together. A round trip runs from decode() to encode(), with the
 * file's encoding and its twin forms handed over where the text alone cannot tell them. Without
 * them, encode() writes CP932 in the usual codes and turns to UTF-8 where CP932 cannot give the
 * text back. The helpers read() and codesWithATwin() serve the tests on characters with several
 * codes.
 */
#include "storage/memocodec.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestMemoCodec : public QObject {
    Q_OBJECT
private slots:
    void windowsTable_data();
    void windowsTable();
    void typedJisForms_data();
    void typedJisForms();
    void strayBytes_data();
    void strayBytes();
    void strayBytesBesideTypedText_data();
    void strayBytesBesideTypedText();
    void encodingOfTheFileIsKept_data();
    void encodingOfTheFileIsKept();
    void lineBreaks_data();
    void lineBreaks();
    void outsideCp932FallsBackToUtf8_data();
    void outsideCp932FallsBackToUtf8();
    void utf8WithByteOrderMark();
    void lossless_data();
    void lossless();
    void twinsKeepTheirCode_data();
    void twinsKeepTheirCode();
    void typedCharacterTakesTheFilesForm_data();
    void typedCharacterTakesTheFilesForm();
    void characterInSeveralFormsTakesTheCommonest_data();
    void characterInSeveralFormsTakesTheCommonest();
    void editKeepsTheBytesAroundIt();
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
    // These five bytes count as characters, not as stray bytes: 0x80 is U+0080, and the other four
    // take private-use code points from U+F8F0 on. So encode() has to know them in the table too.
    QTest::newRow("single bytes 0x80 0xA0 0xFD-0xFF")
        << "\x80\xA0\xFD\xFE\xFF"_ba << u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"_s;
    QTest::newRow("halfwidth katakana") << "\xB1\xDD"_ba << u"\uFF71\uFF9D"_s;
    QTest::newRow("two-byte character at the very end") << "ab\x82\xA0"_ba << u"abあ"_s;
    // The _ba and _s literals carry their length, so the text after the NUL is part of the
    // comparison. A plain C string would end at "a".
    QTest::newRow("NUL is kept") << "a\0b"_ba << QString(u"a\0b"_s);
}

// Each row is checked in both directions, so a row fits here only if its character has these bytes
// as its usual code. A second code for the same character belongs in twinsKeepTheirCode().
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

// Only encode() is checked, as the way back gives the twin and not what was typed: U+301C is
// written as 0x8160, which windowsTable() reads as U+FF5E.
void TestMemoCodec::typedJisForms() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MemoCodec::encode(typed), bytes);
}

// Bytes that decode to no character come back as the same bytes.
void TestMemoCodec::strayBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Builds the expected text from the byte values through strayByte(), so the rows do not depend
    // on which code points stand for stray bytes.
    auto stray = [](std::initializer_list<unsigned char> bytes) {
        QString text;
        for (const unsigned char b : bytes)
            text += MemoCodec::strayByte(b);
        return text;
    };

    QTest::newRow("lone lead byte at the end (ICU drops it)")
        << "ab\x82"_ba << u"ab"_s + stray({0x82});
    // 0x82 must not take the CR as its trail byte. The CR LF after it still becomes one line feed
    // in the text, and CR LF again in the file.
    QTest::newRow("lead byte before a line break keeps the break")
        << "a\x82\r\nb"_ba << u"a"_s + stray({0x82}) + u"\nb"_s;
    QTest::newRow("unassigned pair strays with its trail byte, which shows as no ASCII")
        << "\x85\x40z"_ba << stray({0x85, 0x40}) + u"z"_s;
    // Unlike 0x40 in the row above, 0x7F is never a trail byte in CP932, so 0x81 strays alone and
    // DEL stays a character of its own.
    QTest::newRow("lead byte before DEL") << "\x81\x7F"_ba << stray({0x81}) + u"\x7F"_s;
    QTest::newRow("text after a bad byte is not cut off")
        << "\x82\xA0\x82\r\n\x82\xA2"_ba << u"あ"_s + stray({0x82}) + u"\nい"_s;
    // The literal is split after the mark because a hex escape takes every hex digit that follows:
    // "\xBFa" would be read as one escape and not as 0xBF and the letter a.
    QTest::newRow("UTF-8: a byte that starts nothing") << "\xEF\xBB\xBF"
                                                          "a\xFF\r\n"_ba
                                                       << u"a"_s + stray({0xFF}) + u"\n"_s;
    QTest::newRow("UTF-8: a character cut short")
        << "\xEF\xBB\xBF\xE3\x81z"_ba << stray({0xE3, 0x81}) + u"z"_s;
    QTest::newRow("UTF-8: a continuation byte after a whole character")
        << "\xEF\xBB\xBF\xF0\x9F\x98\x80\x80"_ba << u"\U0001F600"_s + stray({0x80});
    // Decoded by the bit pattern alone, ED A0 80 would give U+D800, half of a surrogate pair,
    // which UTF-8 does not allow. Each of the three bytes strays instead.
    QTest::newRow("UTF-8: an encoded surrogate")
        << "\xEF\xBB\xBF\xED\xA0\x80"_ba << stray({0xED, 0xA0, 0x80});
    // C0 AF carries the bits of 0x2F, a slash, in two bytes where one is enough. Read as a slash,
    // it would be saved as one byte and the file would change.
    QTest::newRow("UTF-8: an overlong slash") << "\xEF\xBB\xBF\xC0\xAF"_ba << stray({0xC0, 0xAF});
    // F4 90 80 80 works out to U+110000, one past the last code point, so the four bytes stray one
    // by one.
    QTest::newRow("UTF-8: beyond U+10FFFF")
        << "\xEF\xBB\xBF\xF4\x90\x80\x80"_ba << stray({0xF4, 0x90, 0x80, 0x80});
    QTest::newRow("UTF-8: a byte order mark cut short")
        << "\xEF\xBB\xBF\xEF\xBB"_ba << stray({0xEF, 0xBB});
}

// The encoding is asked of the bytes, since the decoded text no longer shows the byte order mark.
// With it, the UTF-8 rows must come back with their mark in front.
void TestMemoCodec::strayBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(MemoCodec::decode(bytes), text);
    QCOMPARE(MemoCodec::encode(text, MemoCodec::encodingOf(bytes)), bytes);
}

// Text typed beside a stray byte: CP932 holds it only where the bytes read
// back as the same text; else the memo is written as UTF-8, where every
// character stays whole and each stray byte is written as itself.
void TestMemoCodec::strayBytesBesideTypedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    // 0x85 0x40 is a pair with no character, so its two stray bytes may stand side by side in
    // CP932. 0x82 is the lead byte of real characters, and what follows it decides whether CP932
    // can still hold the text.
    const QChar lead = MemoCodec::strayByte(0x85);
    const QChar trail = MemoCodec::strayByte(0x40);
    const QChar lone = MemoCodec::strayByte(0x82);

    QTest::newRow("typed before a stray pair: CP932")
        << u"x"_s + lead + trail << "x\x85\x40"_ba << u"x"_s + lead + trail;
    QTest::newRow("typed after a stray pair: CP932")
        << QString(lead) + trail + u"x"_s << "\x85\x40x"_ba << QString(lead) + trail + u"x"_s;
    // In CP932 this would be 0x82 0x78, which reads as a fullwidth Y: the stray byte and the typed
    // x would both be gone.
    QTest::newRow("typed after a lone lead byte, which would take it into a pair: UTF-8")
        << QString(lone) + u"x"_s << "\xEF\xBB\xBF\x82x"_ba << QString(lone) + u"x"_s;
    // In CP932 the kanji is 0x93 0xFA. The stray 0x82 would pair with 0x93 and leave 0xFA alone,
    // so the text would read back as something else.
    QTest::newRow("a lone lead byte before a typed kanji: UTF-8")
        << QString(lone) + u"日"_s << "\xEF\xBB\xBF\x82\xE6\x97\xA5"_ba << QString(lone) + u"日"_s;
    // 0x82 0xA0 is あ in CP932. After a byte order mark the same two bytes are continuation bytes
    // without a start, so they stray again and the text comes back unchanged.
    QTest::newRow("two stray bytes brought together into a character: UTF-8")
        << QString(lone) + MemoCodec::strayByte(0xA0) << "\xEF\xBB\xBF\x82\xA0"_ba
        << QString(lone) + MemoCodec::strayByte(0xA0);
    // UTF-8 keeps the stray bytes' bytes; a trail byte below 0x80 then reads
    // back as its ASCII character.
    QTest::newRow("an emoji typed into a CP932 memo with stray bytes: UTF-8")
        << QString(lead) + trail + u"あ"_s + lone + u"\n😀"_s
        << "\xEF\xBB\xBF\x85\x40\xE3\x81\x82\x82\r\n\xF0\x9F\x98\x80"_ba
        << QString(lead) + u"@あ"_s + lone + u"\n😀"_s;
}

void TestMemoCodec::strayBytesBesideTypedText() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    QCOMPARE(MemoCodec::encode(text), bytes);
    QCOMPARE(MemoCodec::decode(bytes), readBack);
}

// A file keeps its encoding where that can hold the memo.
void TestMemoCodec::encodingOfTheFileIsKept_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    const int cp932 = int(MemoCodec::Encoding::Cp932);
    const int utf8 = int(MemoCodec::Encoding::Utf8WithByteOrderMark);

    QTest::newRow("CP932 stays CP932") << u"あ\n"_s << cp932 << "\x82\xA0\r\n"_ba;
    // The whole memo changes its encoding, not just the emoji: あ goes from 0x82 0xA0 to E3 81 82,
    // as a file has one encoding throughout.
    QTest::newRow("CP932 that cannot hold an emoji becomes UTF-8")
        << u"あ😀"_s << cp932 << "\xEF\xBB\xBF\xE3\x81\x82\xF0\x9F\x98\x80"_ba;
    // The text is that of the first row, so the encoding passed in is what makes the difference,
    // not the characters.
    QTest::newRow("UTF-8 stays UTF-8 without an emoji")
        << u"あ\n"_s << utf8 << "\xEF\xBB\xBF\xE3\x81\x82\r\n"_ba;
    // An empty text gives no hint of its encoding. Here the three bytes of the mark are written,
    // while the empty file in lineBreaks() stays empty.
    QTest::newRow("an empty UTF-8 memo keeps its mark") << QString() << utf8 << "\xEF\xBB\xBF"_ba;
}

void TestMemoCodec::encodingOfTheFileIsKept() {
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MemoCodec::encode(text, MemoCodec::Encoding(encoding)), bytes);
    QCOMPARE(MemoCodec::decode(bytes), text);
}

// The text knows one kind of line break, the line feed, and the file is written with CR LF. The
// rows with a lone LF and a lone CR are therefore the two where savedAgain differs from file.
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
    // U+FFFD here is a character of the memo itself. It has to be kept like the others and not be
    // taken for a sign of a failed conversion.
    QTest::newRow("replacement character") << u"a\uFFFDb"_s;
}

void TestMemoCodec::outsideCp932FallsBackToUtf8() {
    QFETCH(QString, memo);
    QVERIFY(!MemoCodec::encodeCp932(memo));
    const QByteArray bytes = MemoCodec::encode(memo);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // A converter that loses characters puts a question mark in their place. None of the memos
    // contains one, so a question mark in the bytes would mean a lost character.
    QVERIFY(!bytes.contains('?'));
    // This says something only for a memo with a line break, which is the emoji row: the fallback
    // to UTF-8 must write CR LF too.
    QVERIFY(!bytes.contains("\n") || bytes.contains("\r\n"));
    QCOMPARE(MemoCodec::decode(bytes), memo);
}

void TestMemoCodec::utf8WithByteOrderMark() {
    QCOMPARE(MemoCodec::decode("\xEF\xBB\xBF\xE3\x81\x82\r\nb"_ba), u"あ\nb"_s);
    // A second mark belongs to the text and survives a save.
    QCOMPARE(MemoCodec::decode("\xEF\xBB\xBF\xEF\xBB\xBF"
                               "a"_ba),
             u"\uFEFFa"_s);
    // CP932 has no U+FEFF, so this is written as UTF-8 without being asked for. The file's own
    // mark comes first and the one from the text after it.
    QCOMPARE(MemoCodec::encode(u"\uFEFFa"_s), "\xEF\xBB\xBF\xEF\xBB\xBF"
                                              "a"_ba);
}

void TestMemoCodec::lossless_data() {
    QTest::addColumn<QByteArray>("file");
    // Holds 194 of the 256 byte values in rising order. The lead bytes 0x81 to 0x9F and 0xE0 to
    // 0xFC are left out because they would join the byte after them, and CR and LF because a lone
    // one is saved as CR LF.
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

namespace {

// Gives the two bytes of a code, lead byte first: 0xED40 becomes ED 40. A code below 0x100 would
// get a NUL in front, so single-byte codes do not belong here.
QByteArray code(uint16_t code) {
    return QByteArray({char(code >> 8), char(code & 0xFF)});
}

// What a file's bytes read as and how they are saved again, as Save does.
struct ReadAndSaved {
    QString memo;
    // Filled in by decode() and handed to encode() when the memo is saved. It belongs to the file
    // this memo was read from.
    MemoCodec::TwinForms forms;
};
ReadAndSaved read(QByteArrayView file) {
    ReadAndSaved r;
    r.memo = MemoCodec::decode(file, &r.forms);
    return r;
}

// Every CP932 code that reads as a character which Windows writes with
// another code, and that code.
std::vector<std::pair<uint16_t, QByteArray>> codesWithATwin() {
    std::vector<std::pair<uint16_t, QByteArray>> twins;
    // Runs through every number in the range, including those that are no CP932 pair. 0xB141, for
    // instance, reads as a halfwidth katakana and an A, two characters, and is passed over.
    for (int c = 0x8140; c <= 0xFCFC; ++c) {
        const QString text = MemoCodec::decode(code(c));
        if (text.size() != 1 || MemoCodec::isStrayByte(text[0]))
            continue;
        // A code is a twin if its character is written with other bytes: 0x8790 reads as U+2252,
        // which encode() writes as 81 E0, so it is listed. 0x8160 comes back as itself and is not.
        if (const QByteArray usual = MemoCodec::encode(text); usual != code(c))
            twins.emplace_back(uint16_t(c), usual);
    }
    return twins;
}

} // namespace

// Each code whose character has another code, among other text, is read and
// saved again as the same bytes; the same text without the file's forms
// takes the code Windows writes.
void TestMemoCodec::twinsKeepTheirCode_data() {
    QTest::addColumn<QByteArray>("twin");
    QTest::addColumn<QByteArray>("usual");

    // The codes in these four rows are written out, so they do not depend on the codec's own
    // answers, as the rows drawn from codesWithATwin() below do.
    QTest::newRow("NEC-selected IBM extension ED40") << "\xED\x40"_ba
                                                     << "\xFA\x5C"_ba;
    QTest::newRow("NEC-selected not sign EEF9") << "\xEE\xF9"_ba
                                                << "\x81\xCA"_ba;
    QTest::newRow("NEC row 13 nearly equal to 8790") << "\x87\x90"_ba
                                                     << "\x81\xE0"_ba;
    QTest::newRow("IBM extension not sign FA54") << "\xFA\x54"_ba
                                                 << "\x81\xCA"_ba;
    for (const auto &[twin, usual] : codesWithATwin())
        QTest::addRow("%04X", twin) << code(twin) << usual;
}

void TestMemoCodec::twinsKeepTheirCode() {
    QFETCH(QByteArray, twin);
    QFETCH(QByteArray, usual);
    const QByteArray file = "a" + twin + "\r\n\x82\xA0" + twin;
    const ReadAndSaved r = read(file);
    // Twin and usual code must read as the same character, so the editor's text cannot show which
    // one the file had. That is why the forms travel beside the text.
    QCOMPARE(r.memo, MemoCodec::decode("a" + usual + "\r\n\x82\xA0" + usual));
    QCOMPARE(MemoCodec::encode(r.memo, MemoCodec::Encoding::Cp932, r.forms), file);
    QCOMPARE(MemoCodec::encode(r.memo), "a" + usual + "\r\n\x82\xA0" + usual);
}

// A character typed into a memo takes the form its file gave it; one that
// the file holds only in its usual code, or not at all, the usual code.
void TestMemoCodec::typedCharacterTakesTheFilesForm_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("not sign, IBM's in the file")
        << "\xFA\x54"_ba << u"\uFFE2"_s << "\xFA\x54\xFA\x54"_ba;
    // Two steps meet here: the typed JIS form U+00AC first counts as U+FFE2, and then takes the
    // code 0xEEF9 that the file uses for it.
    QTest::newRow("not sign, NEC's selection in the file")
        << "\xEE\xF9"_ba << u"\u00AC"_s << "\xEE\xF9\xEE\xF9"_ba;
    QTest::newRow("nearly equal to, the usual code in the file")
        << "\x81\xE0"_ba << u"\u2252"_s << "\x81\xE0\x81\xE0"_ba;
    // Forms are kept for each character on its own. The file's 0x8790 settles U+2252, but says
    // nothing of U+2261, which is written with its usual code 0x81DF.
    QTest::newRow("nearly equal to, not in a file with NEC's row 13")
        << "\x87\x90"_ba << u"\u2252\u2261"_s << "\x87\x90\x87\x90\x81\xDF"_ba;
}

void TestMemoCodec::typedCharacterTakesTheFilesForm() {
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    const ReadAndSaved r = read(file);
    QCOMPARE(MemoCodec::encode(r.memo + typed, MemoCodec::Encoding::Cp932, r.forms), written);
}

// A file that holds one character in more than one form is written with
// one of them throughout: the one it holds most often, the usual code on a
// tie, and of twins held equally often the first.
void TestMemoCodec::characterInSeveralFormsTakesTheCommonest_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("written");
    const QByteArray usualNot = "\x81\xCA"_ba, necNot = "\xEE\xF9"_ba, ibmNot = "\xFA\x54"_ba;

    QTest::newRow("the usual code more often")
        << usualNot + ibmNot + "x" + usualNot << usualNot + usualNot + "x" + usualNot;
    QTest::newRow("a twin more often")
        << ibmNot + usualNot + "x" + ibmNot << ibmNot + ibmNot + "x" + ibmNot;
    QTest::newRow("a tie keeps the usual code") << ibmNot + usualNot << usualNot + usualNot;
    // Twins are counted separately: IBM's form twice, NEC's twice, the usual code once. Both twins
    // beat the usual code, and IBM's wins because it comes first in the file.
    QTest::newRow("two twins tied, the first in the file")
        << ibmNot + necNot + usualNot + necNot + ibmNot
        << ibmNot + ibmNot + ibmNot + ibmNot + ibmNot;
    // The not sign has IBM's form twice against one usual code, the other character 0x879A twice
    // against one 0x81E6. Each count is settled without regard to the other.
    QTest::newRow("each character on its own")
        << ibmNot + "\x87\x9A\x81\xE6\x87\x9A"_ba + usualNot + ibmNot
        << ibmNot + "\x87\x9A\x87\x9A\x87\x9A"_ba + ibmNot + ibmNot;
}

void TestMemoCodec::characterInSeveralFormsTakesTheCommonest() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, written);
    const ReadAndSaved r = read(file);
    QCOMPARE(MemoCodec::encode(r.memo, MemoCodec::Encoding::Cp932, r.forms), written);
    // What was written is read and written again as it is.
    const ReadAndSaved again = read(written);
    QCOMPARE(again.memo, r.memo);
    QCOMPARE(MemoCodec::encode(again.memo, MemoCodec::Encoding::Cp932, again.forms), written);
}

// Text typed into the middle of a memo of twins, with a line break, leaves
// every byte before and after it as the file had it.
void TestMemoCodec::editKeepsTheBytesAroundIt() {
    const QByteArray before = "\xED\x40\x87\x90\x82\xA0\r\n\xFA\x4A"_ba;
    const QByteArray after = "\xEE\xEF\xFA\x54\r\nz\xED\x40"_ba;
    const ReadAndSaved r = read(before + after);
    // The place in the text is found by decoding the first part alone: five characters for its ten
    // bytes, as CR LF counts as one. This holds only while that part ends at a whole character.
    const qsizetype middle = MemoCodec::decode(before).size();
    // Both typed characters occur in the file as twins, so they are expected as 87 90 and ED 40
    // and not in their usual codes. The typed line feed becomes CR LF.
    const QString edited = r.memo.left(middle) + u"\u2252\n\u7E8A"_s + r.memo.mid(middle);
    QCOMPARE(MemoCodec::encode(edited, MemoCodec::Encoding::Cp932, r.forms),
             before + "\x87\x90\r\n\xED\x40"_ba + after);
}

// This main makes no application object, as the codec is called directly. The include below it
// brings in the moc output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_APPLESS_MAIN(TestMemoCodec)
#include "tst_memocodec.moc"

#include "storage/cp932tables.h"
#include "storage/memocodec.h"

#include <QTest>
#include <cerrno>
#include <iconv.h>
#include <optional>

// The CP932 tables that both builds carry were made from glibc's converter;
// each entry must still be its answer, or a memo would change characters on
// one build and not on the other.
class TestCp932Glibc : public QObject {
    Q_OBJECT
private slots:
    void singleBytesAndLeadBytes();
    void everyPair();
    void everyUtf16Unit();
    void codecReadsAndWritesAsGlibc();
};

namespace {

struct Answer {
    std::optional<QByteArray> out; // what glibc wrote, where it converted all
    bool incomplete = false;       // the input ended inside a character
};

Answer glibc(const char *to, const char *from, QByteArrayView in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        qFatal("glibc has no converter from %s to %s", from, to);
    char buffer[2];
    char *src = const_cast<char *>(in.data());
    size_t inLeft = in.size();
    char *out = buffer;
    size_t outLeft = sizeof buffer;
    const bool converted = iconv(cd, &src, &inLeft, &out, &outLeft) != size_t(-1);
    const bool incomplete = !converted && errno == EINVAL;
    iconv_close(cd);
    if (!converted || inLeft != 0)
        return {std::nullopt, incomplete};
    return {QByteArray(buffer, out - buffer), false};
}

// glibc's character for CP932 bytes, or noCharacter.
char16_t glibcCharacter(QByteArrayView bytes) {
    const Answer answer = glibc("UTF-16LE", "CP932", bytes);
    if (!answer.out || answer.out->size() != 2)
        return Cp932Tables::noCharacter;
    return char16_t(uchar(answer.out->at(0)) | uchar(answer.out->at(1)) << 8);
}

// glibc's CP932 for a UTF-16 unit, in the tables' form.
uint16_t glibcCode(char16_t unit) {
    const Answer answer =
        glibc("CP932", "UTF-16LE", QByteArrayView(reinterpret_cast<const char *>(&unit), 2));
    if (!answer.out || answer.out->isEmpty())
        return Cp932Tables::noCode;
    if (answer.out->size() == 1)
        return 0x0100 | uchar(answer.out->at(0));
    return uchar(answer.out->at(0)) << 8 | uchar(answer.out->at(1));
}

// What a failure names.
QByteArray hex(QByteArrayView bytes) {
    return bytes.toByteArray().toHex(' ');
}

} // namespace

void TestCp932Glibc::singleBytesAndLeadBytes() {
    int leads = 0;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QByteArrayView bytes(&byte, 1);
        QVERIFY2(Cp932Tables::singleByteUnits[b] == glibcCharacter(bytes), hex(bytes).constData());
        const bool lead = glibc("UTF-16LE", "CP932", bytes).incomplete;
        QVERIFY2(Cp932Tables::isLeadByte(b) == lead, hex(bytes).constData());
        leads += lead;
    }
    QCOMPARE(leads, Cp932Tables::leadByteCount);
}

// Every byte after every lead byte, trail bytes or not.
void TestCp932Glibc::everyPair() {
    for (int lead = 0; lead < 256; ++lead) {
        if (!Cp932Tables::isLeadByte(lead))
            continue;
        for (int trail = 0; trail < 256; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            QVERIFY2(Cp932Tables::pair(lead, trail) == glibcCharacter(QByteArrayView(bytes, 2)),
                     hex(QByteArrayView(bytes, 2)).constData());
        }
    }
}

void TestCp932Glibc::everyUtf16Unit() {
    const uint16_t *codes = Cp932Tables::unitCodes();
    for (int unit = 0; unit < 0x10000; ++unit) {
        if (QChar::isSurrogate(char32_t(unit)))
            continue;
        QVERIFY2(
            codes[unit] == glibcCode(char16_t(unit)),
            QByteArray(QByteArray::number(unit, 16) + " is " + QByteArray::number(codes[unit], 16))
                .constData());
    }
}

// The codec's own lookups over the tables, for every character glibc knows.
void TestCp932Glibc::codecReadsAndWritesAsGlibc() {
    for (int pair = 0x8100; pair <= 0xFCFF; ++pair) {
        const char bytes[2] = {char(pair >> 8), char(pair & 0xFF)};
        const char16_t unit = glibcCharacter(QByteArrayView(bytes, 2));
        if (unit == Cp932Tables::noCharacter || bytes[1] == '\r' || bytes[1] == '\n')
            continue;
        QCOMPARE(MemoCodec::decode(QByteArrayView(bytes, 2)), QString(QChar(unit)));
    }
    for (int unit = 0; unit < 0x10000; ++unit) {
        if (QChar::isSurrogate(char32_t(unit)) || unit == '\n')
            continue;
        const char16_t c = char16_t(unit);
        const auto bytes = glibc("CP932", "UTF-16LE",
                                 QByteArrayView(reinterpret_cast<const char *>(&c), sizeof c));
        if (bytes.out)
            QCOMPARE(MemoCodec::encodeCp932(QStringView(&c, 1)), bytes.out);
    }
}

QTEST_APPLESS_MAIN(TestCp932Glibc)
#include "tst_cp932glibc.moc"

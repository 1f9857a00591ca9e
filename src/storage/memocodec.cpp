#include "storage/memocodec.h"

#include "storage/cp932tables.h"

#include <cstdint>

namespace {

using MemoCodec::isStrayByte;
using MemoCodec::strayByte;

constexpr QByteArrayView utf8Bom("\xEF\xBB\xBF");

// The conversion is glibc's CP932, from tables carried in the program
// (storage/cp932tables.h), so that every build converts alike and at memory
// speed; Windows' extras go on top.

// Single bytes that Windows maps to code points of their own but glibc's
// CP932 table leaves undefined.
struct SingleByteExtra {
    unsigned char byte;
    char16_t unicode;
};
constexpr SingleByteExtra singleByteExtras[] = {
    {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3},
};

std::optional<char16_t> extraForByte(unsigned char byte) {
    for (const auto &extra : singleByteExtras)
        if (extra.byte == byte)
            return extra.unicode;
    return std::nullopt;
}

std::optional<unsigned char> extraForUnicode(char16_t unicode) {
    for (const auto &extra : singleByteExtras)
        if (extra.unicode == unicode)
            return extra.byte;
    return std::nullopt;
}

bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Each byte alone: glibc's character, else the Windows extra, else a stray
// byte; and whether glibc reads it as the first of a pair.
struct SingleBytes {
    char16_t unit[256];
    bool lead[256];
};

const SingleBytes &singleBytes() {
    static const SingleBytes bytes = [] {
        SingleBytes s{};
        for (int b = 0; b < 256; ++b) {
            const char16_t unit = Cp932Tables::singleByteUnits[b];
            s.unit[b] = unit != Cp932Tables::noCharacter
                            ? unit
                            : extraForByte(b).value_or(strayByte(b).unicode());
            s.lead[b] = Cp932Tables::isLeadByte(b);
        }
        return s;
    }();
    return bytes;
}

QString decodeCp932(QByteArrayView bytes) {
    const SingleBytes &single = singleBytes();
    // Every byte yields at most one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = in + bytes.size();
    while (in != end) {
        const unsigned char b = *in++;
        if (b == '\r') {
            *out++ = u'\n';
            if (in != end && *in == '\n')
                ++in;
            continue;
        }
        if (single.lead[b] && in != end) {
            const char16_t unit = Cp932Tables::pair(b, *in);
            if (unit != Cp932Tables::noCharacter) {
                *out++ = unit;
                ++in;
                continue;
            }
        }
        *out++ = single.unit[b];
        // A lead byte with a trail byte that forms no character strays with
        // it, so the trail byte does not show as an ASCII character.
        if (isStrayByte(QChar(single.unit[b])) && isLeadByte(b) && in != end && isTrailByte(*in))
            *out++ = strayByte(*in++).unicode();
    }
    text.truncate(out - reinterpret_cast<const char16_t *>(text.constData()));
    return text;
}

// A UTF-16 unit as CP932: 0x01bb for the single byte bb, the two bytes
// themselves (a lead byte is 0x81 or more) for a pair, or noCode.
uint16_t encodeUnit(const uint16_t *codes, char16_t unit) {
    const uint16_t code = codes[unit];
    if (code != Cp932Tables::noCode)
        return code;
    const auto extra = extraForUnicode(unit);
    return extra ? 0x0100 | *extra : Cp932Tables::noCode;
}

// The UTF-8 scalar value that starts at in, and its length; 0 where the
// bytes there are no such value (a stray or cut short sequence, an overlong
// form, a surrogate, a value beyond U+10FFFF).
struct Utf8Scalar {
    char32_t value;
    int length;
};
Utf8Scalar utf8ScalarAt(const unsigned char *in, const unsigned char *end) {
    const unsigned char b = *in;
    const int length = b >= 0xC2 && b <= 0xDF   ? 2
                       : b >= 0xE0 && b <= 0xEF ? 3
                       : b >= 0xF0 && b <= 0xF4 ? 4
                                                : 0;
    if (length == 0 || end - in < length)
        return {0, 0};
    char32_t value = b & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((in[i] & 0xC0) != 0x80)
            return {0, 0};
        value = value << 6 | (in[i] & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {0, 0};
    return {value, length};
}

// The bytes after the byte order mark.
QString decodeUtf8(QByteArrayView bytes) {
    // Every byte yields at most one UTF-16 unit, four bytes two.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = in + bytes.size();
    while (in != end) {
        const unsigned char b = *in;
        if (b < 0x80) {
            ++in;
            if (b == '\r') {
                *out++ = u'\n';
                if (in != end && *in == '\n')
                    ++in;
            } else {
                *out++ = b;
            }
            continue;
        }
        const Utf8Scalar scalar = utf8ScalarAt(in, end);
        if (scalar.length == 0) {
            *out++ = strayByte(b).unicode();
            ++in;
        } else if (QChar::requiresSurrogates(scalar.value)) {
            *out++ = QChar::highSurrogate(scalar.value);
            *out++ = QChar::lowSurrogate(scalar.value);
            in += scalar.length;
        } else {
            *out++ = char16_t(scalar.value);
            in += scalar.length;
        }
    }
    text.truncate(out - reinterpret_cast<const char16_t *>(text.constData()));
    return text;
}

QByteArray encodeUtf8(QStringView text) {
    // Each UTF-16 unit yields at most three bytes, a surrogate pair four.
    QByteArray bytes(utf8Bom.size() + text.size() * 3, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    for (const char c : utf8Bom)
        *out++ = c;
    const char16_t *in = text.utf16();
    const char16_t *end = in + text.size();
    while (in != end) {
        char32_t value = *in++;
        if (value == u'\n') {
            *out++ = '\r';
            *out++ = '\n';
            continue;
        }
        if (isStrayByte(QChar(char16_t(value)))) {
            *out++ = value & 0xFF;
            continue;
        }
        if (QChar::isHighSurrogate(value) && in != end && QChar::isLowSurrogate(*in))
            value = QChar::surrogateToUcs4(char16_t(value), *in++);
        else if (QChar::isSurrogate(value))
            value = QChar::ReplacementCharacter; // half of a character, not from a file
        if (value < 0x80) {
            *out++ = value;
        } else if (value < 0x800) {
            *out++ = 0xC0 | value >> 6;
            *out++ = 0x80 | (value & 0x3F);
        } else if (value < 0x10000) {
            *out++ = 0xE0 | value >> 12;
            *out++ = 0x80 | (value >> 6 & 0x3F);
            *out++ = 0x80 | (value & 0x3F);
        } else {
            *out++ = 0xF0 | value >> 18;
            *out++ = 0x80 | (value >> 12 & 0x3F);
            *out++ = 0x80 | (value >> 6 & 0x3F);
            *out++ = 0x80 | (value & 0x3F);
        }
    }
    bytes.truncate(reinterpret_cast<char *>(out) - bytes.data());
    return bytes;
}

} // namespace

namespace MemoCodec {

Encoding encodingOf(QByteArrayView bytes) {
    return bytes.startsWith(utf8Bom) ? Encoding::Utf8WithByteOrderMark : Encoding::Cp932;
}

QString decode(QByteArrayView bytes) {
    // Only the file's own byte order mark is dropped; a second one is text.
    if (encodingOf(bytes) == Encoding::Utf8WithByteOrderMark)
        return decodeUtf8(bytes.sliced(utf8Bom.size()));
    return decodeCp932(bytes);
}

std::optional<QByteArray> encodeCp932(QStringView text) {
    const uint16_t *codes = Cp932Tables::unitCodes();
    // Each UTF-16 unit yields at most two bytes, '\n' included (CR LF).
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char *out = bytes.data();
    bool hasStrayBytes = false;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\n') {
            *out++ = '\r';
            *out++ = '\n';
            continue;
        }
        if (isStrayByte(c)) {
            *out++ = char(unit & 0xFF);
            hasStrayBytes = true;
            continue;
        }
        // Any other surrogate is half of a character that CP932 cannot hold.
        const uint16_t code =
            QChar::isSurrogate(unit) ? Cp932Tables::noCode : encodeUnit(codes, unit);
        if (code == Cp932Tables::noCode)
            return std::nullopt;
        if (code >> 8 != 0x01)
            *out++ = char(code >> 8);
        *out++ = char(code & 0xFF);
    }
    bytes.truncate(out - bytes.data());
    // Characters alone always read back as they were; a stray byte may take
    // a neighbour into a pair, or be taken into one.
    if (hasStrayBytes && decodeCp932(bytes) != text)
        return std::nullopt;
    return bytes;
}

QByteArray encode(QStringView text, Encoding encoding) {
    if (encoding == Encoding::Cp932)
        if (auto cp932 = encodeCp932(text))
            return *std::move(cp932);
    return encodeUtf8(text);
}

} // namespace MemoCodec

#include "storage/memocodec.h"

#include "storage/cp932tables.h"

#include <algorithm>
#include <cstdint>
#include <memory>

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
// byte; and where glibc reads it as the first of a pair, its row of pairs
// (else -1).
struct SingleBytes {
    char16_t unit[256];
    int8_t leadRow[256];
};

const SingleBytes &singleBytes() {
    static const SingleBytes bytes = [] {
        SingleBytes s{};
        for (int b = 0; b < 256; ++b) {
            const char16_t unit = Cp932Tables::singleByteUnits[b];
            s.unit[b] = unit != Cp932Tables::noCharacter
                            ? unit
                            : extraForByte(b).value_or(strayByte(b).unicode());
            s.leadRow[b] = Cp932Tables::leadRows[b];
        }
        return s;
    }();
    return bytes;
}

// The codes of characters with twins that a decode met: how often each,
// and where in the text the first stands.
class TwinsMet {
public:
    struct Met {
        qsizetype count = 0;
        qsizetype first = 0;
    };
    void met(int code, qsizetype at) {
        // Most files hold none.
        if (m_byCode.empty())
            m_byCode.resize(Cp932Twins::table().codes.size());
        Met &m = m_byCode[code];
        if (m.count++ == 0)
            m.first = at;
    }
    // Empty where none was met, else a Met for each code of the table.
    const std::vector<Met> &byCode() const { return m_byCode; }

private:
    std::vector<Met> m_byCode;
};

// Counts, for decodeCp932(), the codes of characters with twins.
class TwinCounter {
public:
    TwinCounter(TwinsMet &met, const char16_t *text)
        : m_met(met)
        , m_text(text) {}
    // Cp932Tables::pairUnits with noCharacter for each of those codes.
    const char16_t *pairs() const { return m_table.pairUnitsOfOneCode.data(); }
    // The character of a pair that pairs() left out, counted with at, the
    // place in the text where it goes; else noCharacter. Out of the loop,
    // which keeps fewer values at hand for it.
    [[gnu::noinline]] char16_t take(int row, unsigned char trail, const char16_t *at) {
        if (!(m_table.rowsWithTwins >> row & 1))
            return Cp932Tables::noCharacter;
        const int code = m_table.codeAt(row, trail);
        if (code < 0)
            return Cp932Tables::noCharacter;
        m_met.met(code, at - m_text);
        return m_table.codes[code].twin.unit;
    }

private:
    const Cp932Twins::Table &m_table = Cp932Twins::table();
    TwinsMet &m_met;
    const char16_t *m_text;
};

// With twins, also counts the codes of characters with twins. That costs
// the common path nothing: the pairs are looked up in a table without those
// codes, so each takes the way of a pair that reads as nothing, and is told
// apart there.
template <bool countTwins> QString decodeCp932(QByteArrayView bytes, TwinsMet *twins = nullptr) {
    const SingleBytes &single = singleBytes();
    // Every byte yields at most one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    std::optional<TwinCounter> counter;
    if constexpr (countTwins)
        counter.emplace(*twins, out);
    const char16_t *pairs = countTwins ? counter->pairs() : Cp932Tables::pairUnits;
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
        // Cp932Tables::pair() with the row that the byte's entry holds.
        if (const int row = single.leadRow[b]; row >= 0 && in != end) {
            const unsigned trail = unsigned(*in) - Cp932Tables::firstTrailByte;
            if (trail < unsigned(Cp932Tables::trailByteCount)) {
                char16_t unit = pairs[row * Cp932Tables::trailByteCount + int(trail)];
                if constexpr (countTwins)
                    if (unit == Cp932Tables::noCharacter)
                        unit = counter->take(row, *in, out);
                if (unit != Cp932Tables::noCharacter) {
                    *out++ = unit;
                    ++in;
                    continue;
                }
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

// The forms to keep of the characters with twins that a decode met: for
// each, the code it was met in most often, its usual code on a tie, and of
// twins met equally often the first.
MemoCodec::TwinForms formsOf(const TwinsMet &met) {
    MemoCodec::TwinForms forms;
    if (met.byCode().empty())
        return forms;
    const std::vector<Cp932Twins::Table::Code> &codes = Cp932Twins::table().codes;
    // The codes met, by character.
    std::vector<int> metCodes;
    for (int c = 0; c < int(codes.size()); ++c)
        if (met.byCode()[c].count > 0)
            metCodes.push_back(c);
    std::stable_sort(metCodes.begin(), metCodes.end(),
                     [&](int a, int b) { return codes[a].twin.unit < codes[b].twin.unit; });
    for (auto c = metCodes.begin(); c != metCodes.end();) {
        const char16_t unit = codes[*c].twin.unit;
        qsizetype usual = 0;
        const TwinsMet::Met *best = nullptr;
        int bestCode = -1;
        for (; c != metCodes.end() && codes[*c].twin.unit == unit; ++c) {
            const TwinsMet::Met &m = met.byCode()[*c];
            if (codes[*c].usual)
                usual = m.count;
            else if (!best || m.count > best->count ||
                     (m.count == best->count && m.first < best->first)) {
                best = &m;
                bestCode = *c;
            }
        }
        if (best && best->count > usual)
            forms.twins.push_back(codes[bestCode].twin);
    }
    return forms;
}

// The code of each UTF-16 unit, with its twin where forms keeps one.
std::unique_ptr<uint16_t[]> codesWith(const MemoCodec::TwinForms &forms) {
    const uint16_t *codes = Cp932Tables::unitCodes();
    auto own = std::make_unique_for_overwrite<uint16_t[]>(0x10000);
    std::copy(codes, codes + 0x10000, own.get());
    for (const Cp932Twins::Twin &twin : forms.twins) {
        // Only a code that reads as its character: forms may come from
        // anywhere.
        if (Cp932Tables::pair(twin.code >> 8, twin.code & 0xFF) != twin.unit)
            continue;
        const uint16_t usual = codes[twin.unit];
        own[twin.unit] = twin.code;
        // A unit written with the same code, which reads as this character
        // (U+00AC, the not sign that input methods type, is written as ￢),
        // takes its form too. Only the exceptions are written with a code
        // that reads as another unit.
        for (int i = 0; i < Cp932Tables::encodeExceptionCount; ++i)
            if (const char16_t unit = Cp932Tables::encodeExceptions[2 * i];
                Cp932Tables::encodeExceptions[2 * i + 1] == usual && unit != twin.unit)
                own[unit] = twin.code;
    }
    return own;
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

// encodeCp932() with the code of each UTF-16 unit.
std::optional<QByteArray> encodeCp932With(QStringView text, const uint16_t *codes) {
    // Each UTF-16 unit yields at most two bytes, '\n' included (CR LF).
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char *out = bytes.data();
    bool hasStrayBytes = false;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Most units are in the table; the rest are looked at apart.
        uint16_t code = codes[unit];
        if (code == Cp932Tables::noCode) {
            if (isStrayByte(c)) {
                *out++ = char(unit & 0xFF);
                hasStrayBytes = true;
                continue;
            }
            // Any other surrogate is half of a character that CP932 cannot
            // hold.
            const auto extra = QChar::isSurrogate(unit) ? std::nullopt : extraForUnicode(unit);
            if (!extra)
                return std::nullopt;
            code = 0x0100 | *extra;
        }
        // 0x01bb for the single byte bb, else the two bytes of a pair; a
        // line break, whose single byte is LF, is written as CR LF.
        if (code >> 8 == 0x01) {
            if (unit == u'\n')
                *out++ = '\r';
            *out++ = char(code & 0xFF);
        } else {
            *out++ = char(code >> 8);
            *out++ = char(code & 0xFF);
        }
    }
    bytes.truncate(out - bytes.data());
    // Characters alone always read back as they were; a stray byte may take
    // a neighbour into a pair, or be taken into one.
    if (hasStrayBytes && decodeCp932<false>(bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace

namespace MemoCodec {

Encoding encodingOf(QByteArrayView bytes) {
    return bytes.startsWith(utf8Bom) ? Encoding::Utf8WithByteOrderMark : Encoding::Cp932;
}

QString decode(QByteArrayView bytes, TwinForms *forms) {
    if (forms)
        *forms = {};
    // Only the file's own byte order mark is dropped; a second one is text.
    if (encodingOf(bytes) == Encoding::Utf8WithByteOrderMark)
        return decodeUtf8(bytes.sliced(utf8Bom.size()));
    if (!forms)
        return decodeCp932<false>(bytes);
    TwinsMet twins;
    QString text = decodeCp932<true>(bytes, &twins);
    *forms = formsOf(twins);
    return text;
}

std::optional<QByteArray> encodeCp932(QStringView text, const TwinForms &forms) {
    if (forms.twins.empty())
        return encodeCp932With(text, Cp932Tables::unitCodes());
    return encodeCp932With(text, codesWith(forms).get());
}

QByteArray encode(QStringView text, Encoding encoding, const TwinForms &forms) {
    if (encoding == Encoding::Cp932)
        if (auto cp932 = encodeCp932(text, forms))
            return *std::move(cp932);
    return encodeUtf8(text);
}

} // namespace MemoCodec

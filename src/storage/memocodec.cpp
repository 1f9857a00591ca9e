#include "storage/memocodec.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace {

constexpr char16_t replacementChar = 0xFFFD;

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

class Iconv {
public:
    Iconv(const char *to, const char *from)
        : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (valid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; returns false with errno set where it stopped.
    bool convert(const char *&in, size_t &inLeft, char *&out, size_t &outLeft) {
        auto *src = const_cast<char *>(in);
        const size_t rc = iconv(m_cd, &src, &inLeft, &out, &outLeft);
        in = src;
        return rc != static_cast<size_t>(-1);
    }
    // Forgets a sequence that a failed conversion left half read.
    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

// '\r\n', '\r' and '\n' to '\n', in place.
void unifyLineBreaks(QString &text) {
    if (!text.contains(u'\r'))
        return;
    QChar *out = text.data();
    const QChar *in = out;
    const QChar *end = in + text.size();
    while (in != end) {
        if (*in == u'\r') {
            *out++ = u'\n';
            ++in;
            if (in != end && *in == u'\n')
                ++in;
        } else {
            *out++ = *in++;
        }
    }
    text.truncate(out - text.constData());
}

// glibc's CP932 converter is slower than reading the memo file, and a call
// for each line of a large memo slower still. So it is asked once per byte,
// byte pair and UTF-16 unit, and the answers are kept for the life of the
// process: the mapping stays glibc's while a memo converts at memory speed.

// Each byte alone: glibc's character, else the Windows extra, else U+FFFD;
// and whether glibc reads it as the first of a pair.
struct SingleBytes {
    char16_t unit[256];
    bool lead[256];
};

const SingleBytes &singleBytes() {
    static const SingleBytes bytes = [] {
        SingleBytes s{};
        Iconv cd("UTF-16LE", "CP932");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const char *in = &byte;
            size_t inLeft = 1;
            char16_t unit = 0;
            char *out = reinterpret_cast<char *>(&unit);
            size_t outLeft = sizeof unit;
            const bool converted = cd.valid() && cd.convert(in, inLeft, out, outLeft);
            if (converted && outLeft == 0) {
                s.unit[b] = unit;
            } else {
                s.lead[b] = !converted && errno == EINVAL;
                s.unit[b] = extraForByte(b).value_or(replacementChar);
                cd.reset();
            }
        }
        return s;
    }();
    return bytes;
}

// An answer of glibc kept in a table indexed by 16 bits. 0 is "not asked
// yet"; the tables are atomic so that threads may share them.
constexpr uint16_t notAsked = 0;
constexpr uint16_t noAnswer = 0xFFFF;
std::atomic<uint16_t> pairUnits[1 << 16]; // (lead << 8 | trail) to a UTF-16 unit
std::atomic<uint16_t> unitCodes[1 << 16]; // UTF-16 unit to CP932, see encodeUnit()

char16_t decodePair(Iconv &cd, unsigned char lead, unsigned char trail) {
    std::atomic<uint16_t> &kept = pairUnits[lead << 8 | trail];
    uint16_t unit = kept.load(std::memory_order_relaxed);
    if (unit == notAsked) {
        const char pair[2] = {char(lead), char(trail)};
        const char *in = pair;
        size_t inLeft = 2;
        char16_t converted = 0;
        char *out = reinterpret_cast<char *>(&converted);
        size_t outLeft = sizeof converted;
        unit = cd.convert(in, inLeft, out, outLeft) && outLeft == 0 ? converted : noAnswer;
        if (unit == noAnswer)
            cd.reset();
        kept.store(unit, std::memory_order_relaxed);
    }
    return unit;
}

QString decodeCp932(QByteArrayView bytes) {
    const SingleBytes &single = singleBytes();
    Iconv cd("UTF-16LE", "CP932");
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
        if (single.lead[b] && in != end && cd.valid()) {
            const char16_t unit = decodePair(cd, b, *in);
            if (unit != noAnswer) {
                *out++ = unit;
                ++in;
                continue;
            }
        }
        *out++ = single.unit[b];
        // A lead byte with a trail byte that forms no character drops both,
        // so the trail byte does not come back as a stray ASCII character.
        if (single.unit[b] == replacementChar && isLeadByte(b) && in != end && isTrailByte(*in))
            ++in;
    }
    text.truncate(out - reinterpret_cast<const char16_t *>(text.constData()));
    return text;
}

// A UTF-16 unit as CP932: 0x01bb for the single byte bb, the two bytes
// themselves (a lead byte is 0x81 or more) for a pair, or noAnswer.
uint16_t encodeUnit(Iconv &cd, char16_t unit) {
    std::atomic<uint16_t> &kept = unitCodes[unit];
    uint16_t code = kept.load(std::memory_order_relaxed);
    if (code == notAsked) {
        const char *in = reinterpret_cast<const char *>(&unit);
        size_t inLeft = sizeof unit;
        unsigned char bytes[2] = {};
        char *out = reinterpret_cast<char *>(bytes);
        size_t outLeft = sizeof bytes;
        if (cd.convert(in, inLeft, out, outLeft) && outLeft < sizeof bytes) {
            code = outLeft == 1 ? 0x0100 | bytes[0] : uint16_t(bytes[0] << 8 | bytes[1]);
        } else {
            cd.reset();
            const auto extra = extraForUnicode(unit);
            code = extra ? 0x0100 | *extra : noAnswer;
        }
        kept.store(code, std::memory_order_relaxed);
    }
    return code;
}

} // namespace

namespace MemoCodec {

QString decode(QByteArrayView bytes) {
    static constexpr QByteArrayView utf8Bom("\xEF\xBB\xBF");
    if (!bytes.startsWith(utf8Bom))
        return decodeCp932(bytes); // which unifies line breaks as it goes
    // fromUtf8() drops one byte order mark at the start: the file's own.
    QString text = QString::fromUtf8(bytes);
    unifyLineBreaks(text);
    return text;
}

std::optional<QByteArray> encodeCp932(QStringView text) {
    Iconv cd("CP932", "UTF-16LE");
    if (!cd.valid())
        return std::nullopt;
    // Each UTF-16 unit yields at most two bytes, '\n' included (CR LF).
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\n') {
            *out++ = '\r';
            *out++ = '\n';
            continue;
        }
        // A surrogate is half of a character that CP932 cannot hold.
        const uint16_t code = QChar::isSurrogate(unit) ? noAnswer : encodeUnit(cd, unit);
        if (code == noAnswer)
            return std::nullopt;
        if (code >> 8 != 0x01)
            *out++ = char(code >> 8);
        *out++ = char(code & 0xFF);
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QByteArray encode(QStringView text) {
    if (auto cp932 = encodeCp932(text))
        return *std::move(cp932);
    QString withCrLf = text.toString();
    withCrLf.replace(u'\n', QStringLiteral("\r\n"));
    return QByteArray("\xEF\xBB\xBF") + withCrLf.toUtf8();
}

} // namespace MemoCodec

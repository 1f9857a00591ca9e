#include "storage/memocodec.h"

#include <cerrno>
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

QString decodeCp932(QByteArrayView bytes) {
    // Every byte yields at most one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    Iconv cd("UTF-16LE", "CP932");
    const char *in = bytes.data();
    size_t inLeft = bytes.size();
    char *out = reinterpret_cast<char *>(text.data());
    size_t outLeft = text.size() * sizeof(char16_t);
    auto put = [&](char16_t unit) {
        *reinterpret_cast<char16_t *>(out) = unit;
        out += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
    };
    while (inLeft > 0) {
        if (cd.valid() && cd.convert(in, inLeft, out, outLeft))
            break;
        const auto b = static_cast<unsigned char>(*in);
        size_t skip = 1;
        if (auto extra = extraForByte(b)) {
            put(*extra);
        } else {
            // A lead byte with a trail byte that forms no character drops both,
            // so the trail byte does not come back as a stray ASCII character.
            if (isLeadByte(b) && inLeft > 1 && isTrailByte(static_cast<unsigned char>(in[1])))
                skip = 2;
            put(replacementChar);
        }
        in += skip;
        inLeft -= skip;
    }
    text.truncate((out - reinterpret_cast<char *>(text.data())) / sizeof(char16_t));
    return text;
}

} // namespace

namespace MemoCodec {

QString decode(QByteArrayView bytes) {
    static constexpr QByteArrayView utf8Bom("\xEF\xBB\xBF");
    // fromUtf8() drops one byte order mark at the start: the file's own.
    QString text = bytes.startsWith(utf8Bom) ? QString::fromUtf8(bytes) : decodeCp932(bytes);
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
    size_t outLeft = bytes.size();
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', pos);
        if (lineEnd < 0)
            lineEnd = text.size();
        const char *in = reinterpret_cast<const char *>(text.data() + pos);
        size_t inLeft = (lineEnd - pos) * sizeof(char16_t);
        while (!cd.convert(in, inLeft, out, outLeft)) {
            const auto extra = extraForUnicode(*reinterpret_cast<const char16_t *>(in));
            if (errno != EILSEQ || !extra)
                return std::nullopt;
            *out++ = static_cast<char>(*extra);
            --outLeft;
            in += sizeof(char16_t);
            inLeft -= sizeof(char16_t);
        }
        if (lineEnd < text.size()) {
            *out++ = '\r';
            *out++ = '\n';
            outLeft -= 2;
        }
        pos = lineEnd + 1;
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

#include "memoproperties.h"

#include "storage/memocodec.h"
#include "storage/memofile.h"

#include <QByteArray>
#include <QSet>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char *property) {
    std::fprintf(stderr, "memo property broken: %s\n", property);
    std::abort();
}

QByteArray withCrLf(QByteArrayView bytes) {
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out.append("\r\n");
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

// NEC row 13 and the IBM extensions (rows 89 to 92 and 115 to 119) repeat
// characters that have another code too; like Windows, the codec writes each
// character with one code of its own, so such a file comes back with the
// twin code. The characters that two codes decode to, found by decoding every
// byte and byte pair.
const QSet<QChar> &charactersWithTwoCodes() {
    static const QSet<QChar> twins = [] {
        QSet<QChar> seen;
        QSet<QChar> twice;
        auto see = [&](QByteArrayView code) {
            const QString decoded = MemoCodec::decode(code);
            // CR and LF both load as a line break: withCrLf() covers them.
            if (decoded.size() != 1 || decoded[0] == u'\n' || decoded[0] == QChar(0xFFFD))
                return;
            if (seen.contains(decoded[0]))
                twice.insert(decoded[0]);
            seen.insert(decoded[0]);
        };
        for (int code = 0; code < 0x10000; ++code) {
            const char bytes[2] = {char(code >> 8), char(code & 0xFF)};
            see(code < 0x100 ? QByteArrayView(bytes + 1, 1) : QByteArrayView(bytes, 2));
        }
        return twice;
    }();
    return twins;
}

bool hasCharacterWithTwoCodes(const QString &memo) {
    const QSet<QChar> &twins = charactersWithTwoCodes();
    return std::any_of(memo.begin(), memo.end(), [&](QChar c) { return twins.contains(c); });
}

bool hasUnpairedSurrogate(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return true;
            ++i;
        } else if (text[i].isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

} // namespace

void checkMemoBytes(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString memo = MemoCodec::decode(bytes);
    if (memo.contains(u'\r'))
        broken("a loaded memo holds no CR");
    if (hasUnpairedSurrogate(memo) && !bytes.startsWith("\xEF\xBB\xBF"))
        broken("CP932 decodes to whole characters");
    const QByteArray saved = MemoCodec::encode(memo);
    if (MemoCodec::decode(saved) != memo)
        broken("a saved memo loads as it was");
    if (MemoCodec::encode(MemoCodec::decode(saved)) != saved)
        broken("saving a saved memo again changes nothing");
    if (!bytes.startsWith("\xEF\xBB\xBF") && !memo.contains(QChar(0xFFFD)) &&
        !hasCharacterWithTwoCodes(memo) && saved != withCrLf(bytes))
        broken("a clean CP932 file is written back byte for byte");

    QTemporaryFile file;
    if (!file.open() || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        broken("the fuzzer can write its temporary file");
    const MemoFile::Loaded loaded = MemoFile::load(file.fileName());
    if (!loaded.failure.isEmpty() || loaded.text != memo)
        broken("the memo file loads what the codec decodes");
}

#include "memoproperties.h"

#include "storage/memocodec.h"
#include "storage/memofile.h"

#include <QByteArray>
#include <QTemporaryFile>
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

// Rows 13 (NEC) and 89 to 92 and 115 to 119 (IBM) repeat characters that
// have another code too; like Windows, the codec writes each character with
// one code of its own, so such bytes come back as their twins.
bool hasDuplicateCodeRows(QByteArrayView bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0x87 || b == 0xED || b == 0xEE || (b >= 0xFA && b <= 0xFC))
            return true;
    }
    return false;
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
        !hasDuplicateCodeRows(bytes) && saved != withCrLf(bytes))
        broken("a clean CP932 file is written back byte for byte");

    QTemporaryFile file;
    if (!file.open() || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        broken("the fuzzer can write its temporary file");
    const MemoFile::Loaded loaded = MemoFile::load(file.fileName());
    if (!loaded.failure.isEmpty() || loaded.text != memo)
        broken("the memo file loads what the codec decodes");
}

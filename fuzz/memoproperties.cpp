#include "memoproperties.h"

#include "storage/memocodec.h"
#include "storage/memofile.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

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
            if (decoded.size() != 1 || decoded[0] == u'\n' || MemoCodec::isStrayByte(decoded[0]))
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

// Every surrogate is a stray byte or half of a whole character.
bool hasHalfCharacter(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return true;
            ++i;
        } else if (text[i].isLowSurrogate() && !MemoCodec::isStrayByte(text[i])) {
            return true;
        }
    }
    return false;
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        broken("the fuzzer can read its temporary file");
    return file.readAll();
}

// A character typed at the start or the end of a loaded memo comes back
// where it was typed; where the file keeps its encoding, every other byte of
// it stays as it was; and a CP932 file becomes UTF-8 only for a character
// that CP932 cannot hold or one typed after a stray byte.
void checkTypedCharacter(QByteArrayView bytes, const QString &memo, const QString &typed,
                         bool atEnd) {
    const MemoCodec::Encoding encoding = MemoCodec::encodingOf(bytes);
    const QString edited = atEnd ? memo + typed : typed + memo;
    const QByteArray saved = MemoCodec::encode(edited, encoding);
    const QString loaded = MemoCodec::decode(saved);
    if (atEnd ? !loaded.endsWith(typed) : !loaded.startsWith(typed))
        broken("a typed character is never lost");
    const bool utf8 = encoding == MemoCodec::Encoding::Utf8WithByteOrderMark;
    if (MemoCodec::encodingOf(saved) == encoding) {
        const QByteArray typedBytes = utf8 ? typed.toUtf8() : *MemoCodec::encodeCp932(typed);
        QByteArray expected = withCrLf(bytes);
        expected.insert(atEnd ? expected.size() : utf8 ? 3 : 0, typedBytes);
        if (!hasCharacterWithTwoCodes(memo) && saved != expected)
            broken("typing a character changes no other byte of the file");
    } else if (utf8) {
        broken("a UTF-8 file stays UTF-8");
    } else if (MemoCodec::encodeCp932(typed) &&
               !(atEnd && !memo.isEmpty() && MemoCodec::isStrayByte(memo.back()))) {
        broken("a CP932 file stays CP932 where it can");
    }
}

} // namespace

void checkMemoBytes(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const MemoCodec::Encoding encoding = MemoCodec::encodingOf(bytes);
    const QString memo = MemoCodec::decode(bytes);
    if (memo.contains(u'\r'))
        broken("a loaded memo holds no CR");
    if (hasHalfCharacter(memo))
        broken("decoding gives whole characters and stray bytes");
    const QByteArray saved = MemoCodec::encode(memo, encoding);
    if (MemoCodec::decode(saved) != memo)
        broken("a saved memo loads as it was");
    if (MemoCodec::encode(MemoCodec::decode(saved), MemoCodec::encodingOf(saved)) != saved)
        broken("saving a saved memo again changes nothing");
    // Stray bytes included; line ends become CR LF.
    const bool byteForByte =
        encoding == MemoCodec::Encoding::Utf8WithByteOrderMark || !hasCharacterWithTwoCodes(memo);
    if (byteForByte && saved != withCrLf(bytes))
        broken("a file is written back byte for byte");
    for (const QString &typed : {u"x"_s, u"\u3042"_s, u"\U0001F600"_s})
        for (const bool atEnd : {false, true})
            checkTypedCharacter(bytes, memo, typed, atEnd);

    // A memo file made by a plain write, as the user's are: one that
    // QTemporaryFile made cannot be replaced under Wine ("Access denied").
    static const QTemporaryDir dir;
    QFile file(dir.filePath(u"_vl.txt"_s));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        broken("the fuzzer can write its temporary file");
    file.close();
    const MemoFile::Loaded loaded = MemoFile::load(file.fileName());
    if (!loaded.failure.isEmpty() || loaded.text != memo)
        broken("the memo file loads what the codec decodes");
    if (!MemoFile::save(file.fileName(), loaded.text).succeeded() ||
        readFile(file.fileName()) != saved)
        broken("the memo file is saved in its own encoding");
}

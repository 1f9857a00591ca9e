#include "memoproperties.h"

#include "storage/cp932tables.h"
#include "storage/memocodec.h"
#include "storage/memofile.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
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

// Whether bytes, read as CP932, hold some character in more than one form:
// NEC's row 13 and the IBM extensions repeat characters of other codes, and
// a file made elsewhere may use either. Read here on its own, from the
// tables, the way the codec pairs bytes: a lead byte and the next one form a
// pair where they form a character, else a lead byte takes a trail byte
// with it as stray bytes.
bool holdsACharacterInTwoForms(QByteArrayView bytes) {
    if (MemoCodec::encodingOf(bytes) != MemoCodec::Encoding::Cp932)
        return false;
    QHash<char16_t, uint16_t> formOf;
    auto isTrail = [](unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; };
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char b = bytes[i];
        const bool hasNext = i + 1 < bytes.size();
        const unsigned char next = hasNext ? bytes[i + 1] : 0;
        char16_t unit = Cp932Tables::singleByteUnits[b];
        uint16_t code = 0x0100 | b;
        if (Cp932Tables::isLeadByte(b) && hasNext) {
            if (const char16_t pair = Cp932Tables::pair(b, next);
                pair != Cp932Tables::noCharacter) {
                unit = pair;
                code = uint16_t(b << 8 | next);
            } else if (isTrail(next)) {
                i += 2;
                continue;
            }
        }
        i += code > 0x01FF ? 2 : 1;
        if (unit == Cp932Tables::noCharacter || unit == u'\r' || unit == u'\n')
            continue;
        if (const auto seen = formOf.constFind(unit); seen != formOf.cend() && *seen != code)
            return true;
        formOf.insert(unit, code);
    }
    return false;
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
void checkTypedCharacter(QByteArrayView bytes, const QString &memo,
                         const MemoCodec::TwinForms &forms, const QString &typed, bool atEnd) {
    const MemoCodec::Encoding encoding = MemoCodec::encodingOf(bytes);
    const QString edited = atEnd ? memo + typed : typed + memo;
    const QByteArray saved = MemoCodec::encode(edited, encoding, forms);
    const QString loaded = MemoCodec::decode(saved);
    if (atEnd ? !loaded.endsWith(typed) : !loaded.startsWith(typed))
        broken("a typed character is never lost");
    const bool utf8 = encoding == MemoCodec::Encoding::Utf8WithByteOrderMark;
    if (MemoCodec::encodingOf(saved) == encoding) {
        const QByteArray typedBytes = utf8 ? typed.toUtf8() : *MemoCodec::encodeCp932(typed);
        QByteArray expected = withCrLf(bytes);
        expected.insert(atEnd ? expected.size() : utf8 ? 3 : 0, typedBytes);
        if (!holdsACharacterInTwoForms(bytes) && saved != expected)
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
    MemoCodec::TwinForms forms;
    const QString memo = MemoCodec::decode(bytes, &forms);
    if (memo != MemoCodec::decode(bytes))
        broken("the forms a file holds change nothing of its text");
    if (memo.contains(u'\r'))
        broken("a loaded memo holds no CR");
    if (hasHalfCharacter(memo))
        broken("decoding gives whole characters and stray bytes");
    const QByteArray saved = MemoCodec::encode(memo, encoding, forms);
    if (MemoCodec::decode(saved) != memo)
        broken("a saved memo loads as it was");
    MemoCodec::TwinForms savedForms;
    const QString savedMemo = MemoCodec::decode(saved, &savedForms);
    if (MemoCodec::encode(savedMemo, MemoCodec::encodingOf(saved), savedForms) != saved)
        broken("saving a saved memo again changes nothing");
    // Stray bytes and the forms of characters with several codes included;
    // line ends become CR LF. A character that the file holds in more than
    // one form is written in one.
    if (!holdsACharacterInTwoForms(bytes) && saved != withCrLf(bytes))
        broken("a file is written back byte for byte");
    if (holdsACharacterInTwoForms(saved))
        broken("a character is written in one form throughout");
    for (const QString &typed : {u"x"_s, u"\u3042"_s, u"\U0001F600"_s})
        for (const bool atEnd : {false, true})
            checkTypedCharacter(bytes, memo, forms, typed, atEnd);

    // A memo file made by a plain write, as the user's are: one that
    // QTemporaryFile made cannot be replaced under Wine ("Access denied").
    static const QTemporaryDir dir;
    QFile file(dir.filePath(u"_vl.txt"_s));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        broken("the fuzzer can write its temporary file");
    file.close();
    const MemoFile::Loaded loaded = MemoFile::load(file.fileName());
    if (!loaded.failure.isEmpty() || loaded.text != memo || loaded.twinForms != forms)
        broken("the memo file loads what the codec decodes");
    if (!MemoFile::save(file.fileName(), loaded.text, loaded.twinForms).succeeded() ||
        readFile(file.fileName()) != saved)
        broken("the memo file is saved in its own encoding");
}

#pragma once

#include "storage/cp932twins.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// The memo file's bytes and the memo's text. The file is CP932 as Windows
// converts it, with CR LF between lines; the memo holds '\n' line breaks.
// A memo that CP932 cannot hold is stored as UTF-8 behind a byte order mark,
// and a file that starts with that mark is read as UTF-8.
//
// A byte that decodes to no character (a lone lead byte, a pair of an
// unassigned row, a broken UTF-8 sequence) becomes a stray byte: the lone
// surrogate U+DC00 + byte, a character of its own that Qt draws as the
// replacement mark and that is written back as that byte. A file read and
// written again is so the same bytes, whatever it holds. A lone surrogate
// because nothing else yields one: no file decodes to it otherwise, and
// neither typing nor a paste from another program puts one into the memo
// (Qt takes text from outside as UTF-8, which has none). A private-use code
// point could be typed, and CP932 holds some of them (U+E000 to U+E757, the
// user-defined rows), so it could not tell a stray byte from a character.
// When a CP932 memo with stray bytes must become UTF-8 (an emoji was typed),
// the stray bytes are still written as themselves; one below 0x80, the
// second byte of an unassigned pair, then reads back as its ASCII character.
namespace MemoCodec {

enum class Encoding { Cp932, Utf8WithByteOrderMark };

// The encoding that decode() reads the bytes in.
Encoding encodingOf(QByteArrayView bytes);

constexpr char16_t strayByteBase = 0xDC00;
constexpr bool isStrayByte(QChar c) {
    return c.unicode() >> 8 == strayByteBase >> 8;
}
constexpr QChar strayByte(unsigned char byte) {
    return QChar(char16_t(strayByteBase | byte));
}

// How a CP932 file wrote its characters of more than one code
// (storage/cp932twins.h), so that a save writes them as the file had them:
// each such character that is written with a twin rather than its usual
// code, and that twin, in the order of the characters. Where the file holds
// a character in more than one form, the form it holds most often is kept
// for all of it: the usual code where that is among them, else the twin
// that comes first in the file.
struct TwinForms {
    std::vector<Cp932Twins::Twin> twins;
    friend bool operator==(const TwinForms &, const TwinForms &) = default;
};

// File bytes to memo text. Never fails: bytes that decode to nothing become
// stray bytes, and CR LF, lone CR and lone LF all become '\n'. Where forms
// is given, it is told how a CP932 file wrote its characters of more than
// one code (nothing for UTF-8).
QString decode(QByteArrayView bytes, TwinForms *forms = nullptr);

// Memo text to file bytes. A memo file of encoding Cp932 stays CP932 where
// that holds the text, else it becomes UTF-8 with a byte order mark; a UTF-8
// one stays UTF-8. Each '\n' is written as CR LF and each stray byte as
// itself; nothing is added after the text. In CP932 a character is written
// with its twin in forms wherever it stands (also where it was typed), and
// with its usual code elsewhere, as Windows writes it.
QByteArray encode(QStringView text, Encoding encoding = Encoding::Cp932,
                  const TwinForms &forms = {});

// The CP932 half of encode(): nullopt where CP932 cannot hold the text, that
// is where a character has no CP932 form or the bytes would read back as
// other text (a stray lead byte pairs with a character typed after it).
std::optional<QByteArray> encodeCp932(QStringView text, const TwinForms &forms = {});

} // namespace MemoCodec

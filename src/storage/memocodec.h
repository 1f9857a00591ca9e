#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The memo file's bytes and the memo's text. The file is CP932 as Windows
// converts it, with CR LF between lines; the memo holds '\n' line breaks.
// A memo that CP932 cannot hold is stored as UTF-8 behind a byte order mark,
// and a file that starts with that mark is read as UTF-8.
namespace MemoCodec {

// File bytes to memo text. Never fails: bytes that decode to nothing become
// U+FFFD, and CR LF, lone CR and lone LF all become '\n'.
QString decode(QByteArrayView bytes);

// Memo text to file bytes: CP932 where it can hold every character, else
// UTF-8 with a byte order mark. Each '\n' is written as CR LF; nothing is
// added after the text.
QByteArray encode(QStringView text);

// The CP932 half of encode(): nullopt where a character has no CP932 form.
std::optional<QByteArray> encodeCp932(QStringView text);

} // namespace MemoCodec

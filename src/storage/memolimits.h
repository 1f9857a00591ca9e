#pragma once

#include <QString>
#include <QStringView>

// The largest memo the memo pad reads or writes: what Qt's plain text editor
// holds with room to edit. Measured with Qt 6.4 in the memo window (from the
// start to idle, and the resident set then): the editor takes about two
// bytes for each character, about 450 bytes and 2.5 µs for each line
// wherever it lies, and about 40 bytes and 0.7 µs for each character of a
// line on screen, which it lays out whole. A 100 MB memo of lines of 111
// bytes loaded in 2.5 s into 580 MB; one of lines of 31 bytes (3.4 million
// lines) in 9 s into 1.7 GB; 10 MB of empty lines in 9 s into 2.3 GB; a line
// of 40 MB in 28 s into 1.7 GB; a file of 1 GiB ended the start with
// std::bad_alloc within 8 GiB of address space. At the limits below, 128 MB
// in lines of 64 bytes load in 6 s into 1.3 GB (a key then paints in 2 ms;
// the recovery copy adds 0.5 GB while it is written) and a line of 16 M
// characters, the longest, in 12 s into 0.7 GB.
namespace MemoLimits {

// The memo file's size, judged before a byte is read.
constexpr qint64 fileBytes = qint64(128) << 20;
// The editor's lines (its blocks: '\n', U+2029 and the frame marks start a
// new one), and the longest of them in UTF-16 units, judged on the text.
constexpr qsizetype lines = qsizetype(2) << 20;
constexpr qsizetype lineLength = qsizetype(16) << 20;

// Why a file of size bytes cannot be read; empty when it may be.
QString fileTooLarge(qint64 size);
// Why a memo encoded as size bytes cannot be written; empty when it may be.
QString textTooLarge(qint64 size);
// Why text has more lines, or a longer one, than the editor holds; empty
// when it has not.
QString linesBeyondLimits(QStringView text);

} // namespace MemoLimits

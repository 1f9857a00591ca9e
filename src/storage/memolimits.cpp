#include "storage/memolimits.h"

#include "storage/texts.h"

#include <QLocale>

namespace {

// Numbers as a Japanese reader writes them, with thousands separators,
// whatever the system's language.
QString number(qint64 n) {
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(n);
}

// Megabytes of 2^20 bytes, rounded up: a file just above the limit is never
// said to be of the limit's size.
qint64 megabytes(qint64 bytes) {
    return (bytes + (qint64(1) << 20) - 1) >> 20;
}

// Where size is over the limit, why, as tooLarge says it with both sizes.
QString sizeOver(qint64 size, QString (*tooLarge)(const QString &, const QString &)) {
    if (size <= MemoLimits::fileBytes)
        return {};
    return tooLarge(number(megabytes(size)), number(megabytes(MemoLimits::fileBytes)));
}

// Where the editor starts a new line, as QTextCursor::insertText() does; a
// memo's text holds no CR, which the codec and the editor make '\n'.
constexpr bool startsLine(char16_t c) {
    return c == u'\n' || c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1';
}

} // namespace

namespace MemoLimits {

QString fileTooLarge(qint64 size) {
    return sizeOver(size, Texts::fileTooLarge);
}

QString textTooLarge(qint64 size) {
    return sizeOver(size, Texts::textTooLarge);
}

QString linesBeyondLimits(QStringView text) {
    // Fewer characters than lines allowed hold neither too many lines nor
    // too long a one: most memos are not looked through at all.
    static_assert(lines < lineLength);
    if (text.size() < lines)
        return {};
    qsizetype count = 1;
    qsizetype longest = 0;
    const char16_t *start = text.utf16();
    const char16_t *const end = start + text.size();
    for (const char16_t *c = start; c != end; ++c) {
        if (!startsLine(*c))
            continue;
        ++count;
        longest = qMax(longest, c - start);
        start = c + 1;
    }
    longest = qMax(longest, end - start);
    if (count > lines)
        return Texts::tooManyLines(number(count), number(lines));
    if (longest > lineLength)
        return Texts::lineTooLong(number(longest), number(lineLength));
    return {};
}

} // namespace MemoLimits

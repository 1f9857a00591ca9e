#include "storage/memolimits.h"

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

QString sizeOver(const QString &what, qint64 size) {
    if (size <= MemoLimits::fileBytes)
        return {};
    return QStringLiteral("%1が大きすぎます（%2 MB、上限 %3 MB）")
        .arg(what, number(megabytes(size)), number(megabytes(MemoLimits::fileBytes)));
}

// Where the editor starts a new line, as QTextCursor::insertText() does; a
// memo's text holds no CR, which the codec and the editor make '\n'.
constexpr bool startsLine(char16_t c) {
    return c == u'\n' || c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1';
}

} // namespace

namespace MemoLimits {

QString fileTooLarge(qint64 size) {
    return sizeOver(QStringLiteral("ファイル"), size);
}

QString textTooLarge(qint64 size) {
    return sizeOver(QStringLiteral("テキスト"), size);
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
        return QStringLiteral("行が多すぎます（%1 行、上限 %2 行）")
            .arg(number(count), number(lines));
    if (longest > lineLength)
        return QStringLiteral("長すぎる行があります（%1 文字、上限 %2 文字）")
            .arg(number(longest), number(lineLength));
    return {};
}

} // namespace MemoLimits

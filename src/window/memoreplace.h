#pragma once

#include <QString>

class QPlainTextEdit;

// Puts texts into a memo in place of all it holds, each as one step that
// undo takes back, with the caret, the selection and the view where they
// were as far as the new text reaches. The undo history before a
// replacement is kept while what the earlier replacements took away holds
// little memory together; beyond that bound it is let go, so that a memo
// that follows a file all day holds the version shown, the one that Ctrl+Z
// brings back and older ones only within the bound, not every version.
class MemoReplacer {
public:
    explicit MemoReplacer(QPlainTextEdit *memo)
        : m_memo(memo) {}

    void replace(const QString &text);

    // The memory that the undo history of earlier replacements may hold.
    // Measured with Qt 6.4: a replacement keeps the text it took away (two
    // bytes a character) and about 130 bytes of undo records a line. A 2 MB
    // memo of lines of 111 bytes held 4.7 MB more at each replacement, one
    // of lines of 8 bytes 36 MB more; replaced 40 times, they grew from 47
    // to 234 MB and from 160 MB to 1.6 GB. A memo of a few hundred
    // kilobytes keeps dozens of steps within this bound.
    static constexpr qint64 historyBytes = qint64(16) << 20;

private:
    QPlainTextEdit *m_memo;
    // What the replacements in the undo history took away, as estimated.
    qint64 m_held = 0;
};

#include "window/memoreplace.h"

#include "window/memotext.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// What the undo history keeps of a text that a replacement takes away.
constexpr qint64 bytesPerCharacter = 2;
constexpr qint64 bytesPerLine = 130;

} // namespace

void MemoReplacer::replace(const QString &text) {
    // Numbers, not a cursor: a cursor would move with the edit.
    const int anchor = m_memo->textCursor().anchor();
    const int position = m_memo->textCursor().position();
    const int vertical = m_memo->verticalScrollBar()->value();
    const int horizontal = m_memo->horizontalScrollBar()->value();

    QTextDocument *document = m_memo->document();
    // A history emptied since (the memo set anew) holds nothing.
    if (!document->isUndoAvailable() && !document->isRedoAvailable())
        m_held = 0;
    // The text that a step takes away stays in the document as long as the
    // document has a history, and turning its undo off does not reliably
    // drop it: only a document set anew starts from its text alone.
    if (m_held > historyBytes) {
        setMemoText(m_memo, memoText(m_memo));
        m_held = 0;
    }
    m_held +=
        bytesPerCharacter * document->characterCount() + bytesPerLine * document->blockCount();

    QTextCursor all(document);
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(text);
    all.endEditBlock();

    const int end = document->characterCount() - 1;
    QTextCursor caret(document);
    caret.setPosition(qMin(anchor, end));
    caret.setPosition(qMin(position, end), QTextCursor::KeepAnchor);
    m_memo->setTextCursor(caret);
    m_memo->verticalScrollBar()->setValue(vertical);
    m_memo->horizontalScrollBar()->setValue(horizontal);
}

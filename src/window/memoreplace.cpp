#include "window/memoreplace.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

void replaceMemoText(QPlainTextEdit *memo, const QString &text) {
    // Numbers, not a cursor: a cursor would move with the edit.
    const int anchor = memo->textCursor().anchor();
    const int position = memo->textCursor().position();
    const int vertical = memo->verticalScrollBar()->value();
    const int horizontal = memo->horizontalScrollBar()->value();

    QTextCursor all(memo->document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(text);
    all.endEditBlock();

    const int end = memo->document()->characterCount() - 1;
    QTextCursor caret(memo->document());
    caret.setPosition(qMin(anchor, end));
    caret.setPosition(qMin(position, end), QTextCursor::KeepAnchor);
    memo->setTextCursor(caret);
    memo->verticalScrollBar()->setValue(vertical);
    memo->horizontalScrollBar()->setValue(horizontal);
}

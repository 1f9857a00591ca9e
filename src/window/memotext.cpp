#include "window/memotext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString memoText(const QPlainTextEdit *memo) {
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void setMemoText(QPlainTextEdit *memo, const QString &text) {
    memo->setPlainText(text);
}

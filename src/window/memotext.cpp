#include "window/memotext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString memoText(const QPlainTextEdit *memo) {
    return memoTextFromRaw(memoRawText(memo));
}

QString memoRawText(const QPlainTextEdit *memo) {
    return memo->document()->toRawText();
}

QString memoTextFromRaw(QString raw) {
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

void setMemoText(QPlainTextEdit *memo, const QString &text) {
    memo->setPlainText(text);
}

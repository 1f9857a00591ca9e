#pragma once

#include <QString>

class QPlainTextEdit;

// A memo's text exactly as typed: toPlainText() would turn U+00A0 into a
// space and U+2028 into a line break. Lines are separated by '\n'.
QString memoText(const QPlainTextEdit *memo);
// memoText() in two steps: the document's raw text, which only the GUI
// thread may take, and the memo's text made of it, which any thread may.
QString memoRawText(const QPlainTextEdit *memo);
QString memoTextFromRaw(QString raw);
void setMemoText(QPlainTextEdit *memo, const QString &text);
